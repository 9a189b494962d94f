#include "data/connection/Failed.h"

#include <QDebug>

namespace data::transportstates {

bool Failed::isPermanent() const
{
    switch (outcome) {
    case Outcome::UnsupportedVersion:
    case Outcome::CredentialsInvalid:
    case Outcome::NoCredentials:
    case Outcome::NoSuchInstance:
        return true;
    case Outcome::RateLimit:
    case Outcome::UnspecifiedFailure:
        return false;
    }
    return false;
}

QDebug operator<<(QDebug debug, const Failed& failed)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Failed(" << failed.outcome << ", retryAfter " << failed.retryAfter << ")";
    return debug;
}

} // namespace data::transportstates
