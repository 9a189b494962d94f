#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace data::ui {

// One notice shown over the main window: its text, its kind, the view component that draws it and
// how long it stays. A tag groups toasts, so that a newer one can replace or remove the older ones.
class Toast : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int interval READ interval CONSTANT)
    Q_PROPERTY(ToastType type READ type CONSTANT)
    Q_PROPERTY(QVariantMap options READ options CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QString qmlPath READ qmlPath CONSTANT)
    Q_PROPERTY(bool persistent READ persistent CONSTANT)

public:
    enum ToastType { Success = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };
    Q_ENUM(ToastType)

    // interval is in milliseconds; -1 means the toast never times out.
    Toast(const QString& tag, const QString& text, int interval, ToastType type, const QVariantMap& options,
        const QString& qmlPath, bool persistent, QObject* parent = nullptr);
    ~Toast() override;

    QString tag() const { return m_tag; }
    QString text() const { return m_text; }
    int interval() const { return m_interval; }
    ToastType type() const { return m_type; }
    QVariantMap options() const { return m_options; }
    QColor color() const { return colorForType(m_type); }
    QString qmlPath() const { return m_qmlPath; }
    bool persistent() const { return m_persistent; }

    static QColor colorForType(ToastType type);

private:
    QString m_tag;
    QString m_text;
    int m_interval = -1;
    ToastType m_type = Info;
    QVariantMap m_options;
    QString m_qmlPath;
    bool m_persistent = false;
};

} // namespace data::ui
