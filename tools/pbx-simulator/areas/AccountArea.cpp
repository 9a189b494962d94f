/*
 * Answers a client's requests about its own account from values held in memory. cases() names the
 * message kinds handled here, and answer() returns one reply for each of them, either changing the
 * stored settings or reading them back. The two ways of setting a redirection write the same
 * fields, so GetRedirectNumberRequest reports whichever came last.
 */
#include "areas/AccountArea.h"

#include <QLoggingCategory>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcAccountArea, "pbxsim.AccountArea")

QList<SimulatorArea::ClientMessage::MsgCase> AccountArea::cases() const
{
    // This list and the switch in answer() belong together: a kind listed here without a case
    // there would get an empty list, which means no reply.
    return { ClientMessage::kChangePasswordRequest, ClientMessage::kGetPinRequest,
        ClientMessage::kGetRedirectNumberRequest, ClientMessage::kSetRedirectNumberRequest,
        ClientMessage::kModifyOwn };
}

QList<SimulatorArea::ServerMessage> AccountArea::answer(const ClientMessage& message, int)
{
    ServerMessage reply;
    // The reply carries the request's id, which ties it to the request it answers.
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kChangePasswordRequest: {
        const QString password = QString::fromStdString(message.change_password_request().password());
        // Both limits are inclusive: 8 and 49 pass, 7 and 50 are refused. The size counts UTF-16
        // units, so a character outside the basic plane counts as two. A refusal leaves the stored
        // password as it was.
        if (password.size() < 8 || password.size() > 49) {
            qCInfo(lcAccountArea) << "Refused a new password of" << password.size() << "characters";
            reply.mutable_failure()->set_message("password does not meet the requirements");
            return { reply };
        }
        m_password = password;
        // Calling the mutable accessor is what selects the response in the message; it has no
        // fields to fill in.
        reply.mutable_change_password_response();
        return { reply };
    }
    case ClientMessage::kGetPinRequest:
        reply.mutable_getpinresponse()->set_pin(m_pin.toStdString());
        return { reply };
    case ClientMessage::kGetRedirectNumberRequest: {
        auto* response = reply.mutable_getredirectnumberresponse();
        // Only a redirection that was never set answers OUTCOME_EMPTY. One that was switched off
        // answers OUTCOME_SUCCESS with enabled false and its stored target.
        if (!m_redirectionSet) {
            response->set_outcome(qv::proto::call::GetRedirectNumberResponse::OUTCOME_EMPTY);
            return { reply };
        }
        response->set_outcome(qv::proto::call::GetRedirectNumberResponse::OUTCOME_SUCCESS);
        response->set_enabled(m_enabled);
        response->set_target(m_target.toStdString());
        response->set_type(m_type);
        return { reply };
    }
    case ClientMessage::kSetRedirectNumberRequest: {
        const auto& request = message.setredirectnumberrequest();
        // Stored as sent, without a check of the target, and also when the request disables the
        // redirection.
        m_redirectionSet = true;
        m_enabled = request.enabled();
        m_target = QString::fromStdString(request.target());
        m_type = request.type();
        auto* response = reply.mutable_setredirectnumberresponse();
        response->set_outcome(qv::proto::call::SetRedirectNumberResponse::OUTCOME_SUCCESS);
        response->set_target(request.target());
        return { reply };
    }
    case ClientMessage::kModifyOwn: {
        // The legacy form: an "always" redirection to the target, or none for an empty target.
        m_modifyOwnTargets.append(QString::fromStdString(message.modifyown().target()));
        // An empty target counts as set too, so a later read gives OUTCOME_SUCCESS with enabled
        // false, not OUTCOME_EMPTY.
        m_redirectionSet = true;
        m_target = m_modifyOwnTargets.last();
        m_enabled = !m_target.isEmpty();
        m_type = qv::proto::call::REDIRECT_TYPE_ALWAYS;
        reply.mutable_success();
        return { reply };
    }
    default:
        return {};
    }
}

} // namespace pbxsim
