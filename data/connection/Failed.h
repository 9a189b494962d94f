#pragma once

#include <QMetaType>
#include <QObject>

namespace data::transportstates {

// Why one connection attempt failed, and how long the server asks the client to wait before the
// next one. The authentication and the WebSocket transport report it; the transport state machine
// decides what follows.
class Failed
{
    Q_GADGET

public:
    enum class Outcome : qint32 {
        UnsupportedVersion = 1,
        RateLimit = 2,
        CredentialsInvalid = 3,
        NoCredentials = 4,
        UnspecifiedFailure = 5,
        NoSuchInstance = 6,
    };
    Q_ENUM(Outcome)

    Failed() = default;
    Failed(Outcome outcome, qint32 retryAfter = 0)
        : outcome(outcome)
        , retryAfter(retryAfter)
    { }

    // A failure that only the user can mend: retrying changes nothing.
    bool isPermanent() const;

    bool operator==(const Failed& other) const = default;

    Outcome outcome = Outcome::UnspecifiedFailure;
    // Seconds to wait before the next attempt; 0: no wait of the server's own.
    qint32 retryAfter = 0;
};

QDebug operator<<(QDebug debug, const Failed& failed);

} // namespace data::transportstates

Q_DECLARE_METATYPE(data::transportstates::Failed)
