/*
 * Builds the request objects and reads fields of received ones. The builders go through request(),
 * which sets the event and its type, and callRequest(), which adds the call id as a number. The
 * readers treat input as unreliable: a field of the wrong type gives a fixed value instead of an
 * error, and integral() decides what counts as an integer.
 */
#include "platform/epos/SennheiserMessages.h"

#include <QJsonValue>

#include <climits>
#include <cmath>
#include <optional>

namespace platform::epos {

namespace {

const QString kEventField = QStringLiteral("Event");
const QString kEventTypeField = QStringLiteral("EventType");
const QString kCallIdField = QStringLiteral("CallID");
const QString kReturnCodeField = QStringLiteral("ReturnCode");

QJsonObject request(const QString& event)
{
    // Some events, such as "CallHold", are both sent and received under the same name; the type
    // keeps an acknowledgement of our own request apart from a notification about the headset.
    return { { kEventField, event }, { kEventTypeField, RequestType } };
}

QJsonObject callRequest(const QString& event, int callId)
{
    QJsonObject object = request(event);
    object.insert(kCallIdField, callId);
    return object;
}

// The value as an int when it is an integral number that fits.
std::optional<int> integral(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 7.0 passes as 7, while 7.5 and 3000000000 are refused. Both int limits are exact as doubles,
    // and checking them first matters because converting a double outside the range of int is
    // undefined.
    if (std::trunc(number) != number || number < double(INT_MIN) || number > double(INT_MAX))
        return std::nullopt;
    return int(number);
}

} // namespace

QJsonObject establishConnectionMsg(const QString& iconPath, const QString& name)
{
    QJsonObject object = request(QStringLiteral("EstablishConnection"));
    object.insert(QStringLiteral("SPName"), name);
    object.insert(QStringLiteral("SPIconImage"), iconPath);
    // The support options are the texts "Yes" and "No", not JSON booleans.
    object.insert(QStringLiteral("RedialSupport"), QStringLiteral("No"));
    object.insert(QStringLiteral("OffHookSupport"), QStringLiteral("Yes"));
    object.insert(QStringLiteral("MuteSupport"), QStringLiteral("Yes"));
    object.insert(QStringLiteral("AudioDeviceChangesSupport"), QStringLiteral("Yes"));
    object.insert(QStringLiteral("DNDOption"), QStringLiteral("No"));
    return object;
}

QJsonObject loggedInMsg()
{
    return request(QStringLiteral("SPLoggedIn"));
}

QJsonObject loggedOutMsg()
{
    return request(QStringLiteral("SPLoggedOut"));
}

QJsonObject terminateConnection()
{
    return request(QStringLiteral("TerminateConnection"));
}

QJsonObject newCallMsg(int callId, bool outgoing)
{
    // The direction exists only in the event name; the object has no field for it. Accepting and
    // rejecting work the same way.
    return callRequest(outgoing ? QStringLiteral("OutgoingCall") : QStringLiteral("IncomingCall"), callId);
}

QJsonObject callAcceptedMsg(int callId, bool outgoing)
{
    return callRequest(
        outgoing ? QStringLiteral("OutCallAccepted") : QStringLiteral("InCallAccepted"), callId);
}

QJsonObject callRejectedMsg(int callId, bool outgoing)
{
    return callRequest(
        outgoing ? QStringLiteral("OutCallRejected") : QStringLiteral("InCallRejected"), callId);
}

QJsonObject activeCallEndedMsg(const int& callId)
{
    return callRequest(QStringLiteral("CallEnded"), callId);
}

QJsonObject callHoldMsg(int callId)
{
    return callRequest(QStringLiteral("CallHold"), callId);
}

QJsonObject callResumeMsg(int callId)
{
    return callRequest(QStringLiteral("HeldCallResumed"), callId);
}

QJsonObject muteMsg(bool muted)
{
    // Carries no call id. The names differ from the "MuteSoftphone" and "UnmuteSoftphone"
    // notifications that come in the other direction.
    return request(muted ? QStringLiteral("MuteHeadset") : QStringLiteral("UnmuteHeadset"));
}

QString valueFromJson(const QJsonObject& object, const QString& key, const QString& defaultValue)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return defaultValue;
    return it->isString() ? it->toString() : QString(QLatin1String(""));
}

int valueFromJson(const QJsonObject& object, const QString& key, int defaultValue)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return defaultValue;
    // With a default of -1, an object without the key gives -1, while a "CallID" holding the text
    // "7" gives 0. Callers can thus tell an absent field from an unreadable one, but not an
    // unreadable one from a real 0.
    return integral(*it).value_or(0);
}

QString msgEvent(const QJsonObject& object)
{
    return valueFromJson(object, kEventField, QString(QLatin1String("")));
}

QString msgEventType(const QJsonObject& object)
{
    return valueFromJson(object, kEventTypeField, QString(QLatin1String("")));
}

int msgErrorCode(const QJsonObject& object)
{
    // Uses integral() directly because valueFromJson() would turn an unreadable code into 0, which
    // means success. An absent key gives an undefined value, which is no number either and ends as
    // MissingReturnCode.
    return integral(object.value(kReturnCodeField)).value_or(MissingReturnCode);
}

} // namespace platform::epos
