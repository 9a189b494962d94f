#pragma once

#include "SimulatorArea.h"

#include <QStringList>

namespace pbxsim {

class ContactArea;

// Groups and participants: creations, changes of title, avatar and type, participant additions,
// mutes and deletions are answered with success and recorded with their field masks; an addition,
// a mute and a deletion are also pushed as the participant events the server sends, stamped with
// their time (a new group's maker joins it first, with the contact list confirming). With the contact list
// confirming (setConfirmThroughContacts), the changes also reach the contact area as the PBX
// makes them known: a new group comes as the changed list (its folder) and its details, a new
// title as a contact change, an added participant joins the group's folder, a removed one leaves
// it, and the user's own leave marks the group deleted and takes its folder out of the list.
class GroupArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("group"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_record.clear(); }

    // One line per request, in order: "create <title> type=<n> avatar=<bytes>",
    // "update <group> mask=<paths> ...", "add <parent> <contact> muted=<n>",
    // "mute <participant> mask=<paths> muted=<n> until=<seconds>", "delete <participant>".
    QStringList record() const { return m_record; }
    // The number of the next group made.
    void setNextGroupNumber(int number) { m_nextGroup = number; }
    void setConfirmThroughContacts(bool confirm) { m_confirmThroughContacts = confirm; }

    // A participant ("users/user-4") starts a call in a group ("groups/group-2"): every connection
    // gets the group call event, and the group's conference shows running to those watching the
    // group. The end is the same with the ended event, the conference idle again. Each returns
    // how many connections got the event.
    int startGroupCall(const QString& group, const QString& user, const QString& userDisplayName);
    int endGroupCall(const QString& group);

private:
    ContactArea* confirmingContacts() const;
    void setConferenceState(const QString& group, int state);

    QStringList m_record;
    int m_nextGroup = 100;
    bool m_confirmThroughContacts = false;
};

} // namespace pbxsim
