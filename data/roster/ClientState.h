#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace data {

// Where and how a user or guest is signed in.
class ClientState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ClientStateTypeEnum type READ type NOTIFY typeChanged)

public:
    // Values outside the list can come from stored rows; they count as offline.
    enum ClientStateTypeEnum : int {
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
    // The presence rank of the type: 0 present, 1 away, 3 standby, 4 offline (also for unknown types).
    int presence() const;
    void setType(ClientStateTypeEnum type);

signals:
    void typeChanged();

private:
    ClientState();

    ClientStateTypeEnum m_type = Offline;
};

// Hands the object to QML as a copyable value; the views reach it through `item`. The value does
// not own the object: a copy held by a script lives until the script engine collects it, and an
// object let go there would die in the middle of the collection, with the views' bindings on it
// evaluated while the engine frees its values. Its owner keeps it; once replaced, it goes at once.
class ClientStateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ClientState* item READ item CONSTANT)

public:
    ClientStateQmlProxy() = default;
    explicit ClientStateQmlProxy(const QSharedPointer<ClientState>& object)
        : m_object(object.data())
    { }
    ClientState* item() const { return m_object.data(); }

private:
    QPointer<ClientState> m_object;
};

} // namespace data

Q_DECLARE_METATYPE(data::ClientStateQmlProxy)
