#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace data {

// The telephone state of a user or doorbell.
class PhoneState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PhoneStateTypeEnum type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString redirection READ redirection NOTIFY redirectionChanged FINAL)

public:
    enum PhoneStateTypeEnum : int {
        Offline = 0,
        Available = 1,
        Ringing = 2,
        Busy = 3,
        Hold = 4,
    };
    Q_ENUM(PhoneStateTypeEnum)

    static QSharedPointer<PhoneState> newShared();
    ~PhoneState() override;

    PhoneStateTypeEnum type() const { return m_type; }
    void setType(PhoneStateTypeEnum type);

    QString redirection() const { return m_redirection; }
    void setRedirection(const QString& redirection);

signals:
    void typeChanged();
    void redirectionChanged();

private:
    PhoneState();

    PhoneStateTypeEnum m_type = Offline;
    QString m_redirection;
};

// Hands the object to QML as a copyable value; the views reach it through `item`. The value does
// not own the object: a copy held by a script lives until the script engine collects it, and an
// object let go there would die in the middle of the collection, with the views' bindings on it
// evaluated while the engine frees its values. Its owner keeps it; once replaced, it goes at once.
class PhoneStateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::PhoneState* item READ item CONSTANT FINAL)

public:
    PhoneStateQmlProxy() = default;
    explicit PhoneStateQmlProxy(const QSharedPointer<PhoneState>& object)
        : m_object(object.data())
    { }
    PhoneState* item() const { return m_object.data(); }

private:
    QPointer<PhoneState> m_object;
};

} // namespace data

Q_DECLARE_METATYPE(data::PhoneStateQmlProxy)
