#pragma once

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantMap>

namespace data::ui {

// One short message for the user, shown as a strip in the main window. The toast controller
// creates it, sets its colour, view component and persistence, and keeps it in its model until
// something removes it (its close button, its timer in the view, its tag or the account's reset).
// A tag groups toasts: a new toast with a tag replaces the shown ones with that tag.
class Toast : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ getId CONSTANT FINAL)
    Q_PROPERTY(QString tag READ getTag CONSTANT FINAL)
    Q_PROPERTY(QString qmlPath READ getQmlPath CONSTANT FINAL)
    Q_PROPERTY(QString color READ getColor CONSTANT FINAL)
    Q_PROPERTY(QVariantMap options READ getOptions CONSTANT FINAL)
    Q_PROPERTY(QString message READ getMessage WRITE setMessage NOTIFY messageChanged FINAL)
    Q_PROPERTY(int interval READ getInterval WRITE setInterval NOTIFY intervalChanged FINAL)
    Q_PROPERTY(int type READ getType CONSTANT FINAL)
    Q_PROPERTY(bool persistent READ persistent CONSTANT FINAL)

public:
    enum ToastType { Success = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };
    Q_ENUM(ToastType)

    static constexpr int Permanent = -1;
    static constexpr int DefaultDuration = 5000;

    // Everything empty, the null id.
    explicit Toast(QObject* parent);
    // A new toast with a random id, drawn by "qvComponents/InfoToast.qml"; interval in
    // milliseconds, -1 for a toast that stays until it is closed.
    Toast(const QString& tag, const QString& message, int interval, ToastType type,
        const QVariantMap& options, QObject* parent);
    // A copy with the same parent and a new id.
    explicit Toast(const Toast* other);
    ~Toast() override;

    QUuid getId() const { return m_id; }
    QString getTag() const { return m_tag; }
    QString getMessage() const { return m_message; }
    QString getColor() const { return m_color; }
    int getType() const { return m_type; }
    QVariantMap getOptions() const { return m_options; }
    QString getQmlPath() const { return m_qmlPath; }
    int getInterval() const { return m_interval; }
    bool persistent() const { return m_persistent; }

    // Both emit their change signal, also for an unchanged value.
    void setMessage(const QString& message);
    void setInterval(int interval);
    // Set by the controller before the toast reaches its model; they emit nothing.
    void setColor(const QString& color);
    void setQmlPath(const QString& qmlPath);
    void setPersistent(bool persistent);

Q_SIGNALS:
    void messageChanged();
    void intervalChanged();

private:
    bool m_persistent = false;
    QUuid m_id;
    QString m_tag;
    QString m_message;
    QString m_color;
    int m_type = Info;
    QVariantMap m_options;
    QString m_qmlPath;
    int m_interval = DefaultDuration;
};

} // namespace data::ui
