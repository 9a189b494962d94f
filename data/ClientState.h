#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

// Where and how a user or guest is signed in.
// Minimal until the contacts subsystem lands: the state type only.
class ClientState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ClientStateTypeEnum type READ type NOTIFY typeChanged)

public:
    enum ClientStateTypeEnum {
        Offline = 0,
        Standby = 1,
        Abandoned = 2,
        AvailableOnDesktop = 3,
        AvailableOnMobile = 4,
        AvailableOnWeb = 5,
    };
    Q_ENUM(ClientStateTypeEnum)

    static QSharedPointer<ClientState> newShared();
    ~ClientState() override;

    ClientStateTypeEnum type() const { return m_type; }
    void setType(ClientStateTypeEnum type);

signals:
    void typeChanged();

private:
    ClientState();

    ClientStateTypeEnum m_type = Offline;
};

} // namespace data
