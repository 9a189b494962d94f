#pragma once

#include <QString>

namespace pbxsim {

class DoorIntercom;
class PbxSimulator;
class UpdateServer;
class AnnouncementFeed;

// The size of the data set. The default is the demo as it is; larger numbers add colleagues,
// chat messages and history entries made from their index, so every run serves the same data.
struct DemoDataSetSize
{
    // Colleagues in the contact list's department folders, the first 300 being the demo's own
    // (fewer count as 300).
    static constexpr int demoContacts = 300;
    int contacts = demoContacts;
    // Chat messages between the user and colleagues in addition to the demo's chats, about a
    // hundred per chat, all older than the demo's chats.
    int chatMessages = 0;
    // Call history entries in addition to the demo's, older than the demo's.
    int historyEntries = 0;
};

// A company for the pbx-simulator program: the signed-in user with chat and profile
// rights, a few hundred colleagues in departments with presence and avatars, teams, groups, a
// doorbell, a few chats and a call history.
class DemoDataSet
{
public:
    // The phonebook entry of the demo's ringing caller (in the signed-in user's private book).
    static constexpr int callerPhonebookId = 9001;

    // The device ids of the demo user's desk phone and softphone.
    static constexpr int deskPhoneId = 11;
    static constexpr int softphoneId = 12;
    // The demo user's mobile telephone, not yet paired with the mobile application.
    static constexpr int mobileId = 13;
    // How long after the QR code is shown the demo's mobile application scans it.
    static constexpr int pairingDelayMs = 8000;

    // How long the far end of a call that the user dials rings before it answers.
    static constexpr int answerDelayMs = 4000;

    using Size = DemoDataSetSize;

    // Gives the simulator the data set and the login details that it accepts. With a SIP password,
    // the softphone device carries SIP peer credentials (user softphonePeerUser(), that password)
    // for the demo's SIP registrar.
    static void apply(PbxSimulator& simulator, const QString& userName, const QString& password,
        const QString& sipPassword = QString(), const Size& size = Size());
    // The SIP peer user of the demo user's softphone.
    static QString softphonePeerUser(const QString& userName);
    // Gives the front door's intercom the addresses of its camera's still and live view on the
    // intercom device.
    static void applyDoorbellImage(PbxSimulator& simulator, const DoorIntercom& intercom);
    // Gives the update server the descriptors of the default and the beta channel: the default one
    // offers the version of this build, so the client is up to date; the beta one offers the next
    // major version, whose image is not published yet, so that its download fails.
    static void applyUpdates(UpdateServer& updates);
    // Gives the announcement feed three announcements and one tagged as beta, which a client on
    // the default update channel leaves out.
    static void applyAnnouncements(AnnouncementFeed& feed);
};

} // namespace pbxsim
