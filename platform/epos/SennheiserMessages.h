#pragma once

#include <QJsonObject>
#include <QString>

// The JSON messages exchanged with the EPOS / Sennheiser application over its WebSocket: one
// object per text frame. The client sends requests; the application answers each with an
// acknowledgement that repeats the request's "Event", and reports what happens on the headset in
// notifications. The builders make the requests; the readers read one field of a received object.
namespace platform::epos {

inline const QString RequestType = QStringLiteral("Request");
inline const QString NotificationType = QStringLiteral("Notification");
inline const QString AcknowledgementType = QStringLiteral("Acknowledgement");
// What a missing or unreadable return code reads as: a failure.
constexpr int MissingReturnCode = -1024;

QJsonObject establishConnectionMsg(const QString& iconPath, const QString& name);
QJsonObject loggedInMsg();
QJsonObject loggedOutMsg();
QJsonObject terminateConnection();
QJsonObject newCallMsg(int callId, bool outgoing);
QJsonObject callAcceptedMsg(int callId, bool outgoing);
QJsonObject callRejectedMsg(int callId, bool outgoing);
QJsonObject activeCallEndedMsg(const int& callId);
QJsonObject callHoldMsg(int callId);
QJsonObject callResumeMsg(int callId);
QJsonObject muteMsg(bool muted);

// The text under key; a present value that is not a text reads as empty, an absent one as the default.
QString valueFromJson(const QJsonObject& object, const QString& key, const QString& defaultValue);
// The integer under key; a present value that is not an integral number reads as 0, an absent
// one as the default.
int valueFromJson(const QJsonObject& object, const QString& key, int defaultValue);

QString msgEvent(const QJsonObject& object);
QString msgEventType(const QJsonObject& object);
// The "ReturnCode": 0 is success. A code that is missing or not an integral number is a failure
// (MissingReturnCode), never read as success.
int msgErrorCode(const QJsonObject& object);

} // namespace platform::epos
