#include "service/connection/FailureText.h"

#include "base.pb.h"

#include <QRegularExpression>

namespace service {

QString FailureText::forReason(int reason, const QString& message)
{
    using Failure = qv::proto::base::Failure;
    switch (reason) {
    case Failure::FAILURE_INVALID_GROUP_ID:
        return tr("This group does not exist any more.");
    case Failure::FAILURE_AUTH_FAILED:
        return tr("The PBX refused the sign-in.");
    case Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR:
        return tr("The PBX could not save the profile. Please try again.");
    case Failure::FAILURE_PROFILE_CRUD_PERMISSIONS:
        return tr("You are not allowed to create, change or delete profiles.");
    case Failure::FAILURE_PROFILE_CRUD_USER_NOT_OWNER:
        return tr("This profile belongs to another user.");
    case Failure::FAILURE_PROFILE_CRUD_ACTIVE:
        return tr("The profile is active and cannot be deleted.");
    case Failure::FAILURE_PROFILE_TIMEZONE_INVALID:
        return tr("The PBX cannot use the profile's time zone.");
    case Failure::FAILURE_FORBIDDEN:
        return tr("You are not allowed to do this.");
    case Failure::FAILURE_BAD_REQUEST:
        return tr("The PBX did not accept the request.");
    case Failure::FAILURE_NOT_FOUND:
        return tr("The PBX does not know what the request names.");
    case Failure::FAILURE_UNSUPPORTED_CLIENT_VERSION:
        return tr("The PBX no longer supports this version of the client. Please update it.");
    case Failure::FAILURE_VOICEMAILBOX_ACCESS:
        return tr("You have no access to this voicemail box.");
    case Failure::FAILURE_VOICEMAILENTRY_ACCESS:
        return tr("You have no access to this voicemail.");
    case Failure::FAILURE_PREPARE_DIAL_UNKNOWN_USER:
        return tr("The call could not be placed: the PBX does not know the user.");
    case Failure::FAILURE_PREPARE_DIAL_UNKNOWN_DEVICE:
        return tr("The call could not be placed: the PBX does not know the device.");
    case Failure::FAILURE_PREPARE_DIAL_DEVICE_NOT_PAIRED:
        return tr("The call could not be placed: the mobile phone is not paired.");
    case Failure::FAILURE_PREPARE_DIAL_NO_GSM_NUMBER:
        return tr("The call could not be placed: the mobile phone has no mobile number.");
    case Failure::FAILURE_PREPARE_DIAL_UNEXPECTED_RESPONSE:
        return tr("The call could not be placed: the PBX gave an unexpected answer.");
    case Failure::FAILURE_PREPARE_DIAL_MOBILE_HUB_NUMBER:
        return tr("The call could not be placed through the mobile hub number.");
    case Failure::FAILURE_PREPARE_DIAL_CALL_NOT_ESTABLISHED:
        return tr("The call could not be established.");
    case Failure::FAILURE_START_PAIRING_UNKNOWN_DEVICE:
        return tr("The pairing could not be started: the PBX does not know the device.");
    case Failure::FAILURE_START_PAIRING_DEVICE_NOT_ASSIGNED:
        return tr("The pairing could not be started: the device is not assigned to you.");
    case Failure::FAILURE_START_PAIRING_CREDENTIALS:
        return tr("The pairing could not be started: the device's credentials are not valid.");
    case Failure::FAILURE_START_PAIRING_NO_EXTERNAL_IP:
        return tr("The pairing could not be started: the PBX has no external address.");
    case Failure::FAILURE_START_PAIRING_PERMISSION_DENIED:
        return tr("You are not allowed to pair a mobile phone.");
    case Failure::FAILURE_START_PAIRING_UNKNOWN_PROBLEM:
        return tr("The pairing could not be started.");
    default:
        break;
    }
    // A code ("FAILURE_UNKNOWN", "E_BUSY") says nothing to the user.
    static const QRegularExpression code(QStringLiteral("^[A-Z0-9_.:-]*$"));
    if (!code.match(message.trimmed()).hasMatch())
        return message;
    return tr("The PBX could not carry out the request.");
}

QString FailureText::unexpectedAnswer()
{
    return tr("The PBX gave an answer that the client does not understand.");
}

} // namespace service
