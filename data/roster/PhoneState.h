#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// The telephone state of a user or doorbell.
class PhoneState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PhoneStateTypeEnum type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString redirection READ redirection NOTIFY redirectionChanged)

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

// Hands the object to QML as a copyable value; the views reach it through `item`.
class PhoneStateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::PhoneState* item READ item CONSTANT)

public:
    PhoneStateQmlProxy() = default;
    explicit PhoneStateQmlProxy(const QSharedPointer<PhoneState>& object)
        : m_object(object)
    { }
    PhoneState* item() const { return m_object.data(); }

private:
    QSharedPointer<PhoneState> m_object;
};

} // namespace data

Q_DECLARE_METATYPE(data::PhoneStateQmlProxy)
