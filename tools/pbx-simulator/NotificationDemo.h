#pragma once

namespace pbxsim {

class PbxSimulator;

// What the demo's user is told about after the first client has caught up, each of which the
// client shows as a notification: a colleague's chat message, a missed call from outside, a
// received fax and a group call in "Release planning" that a colleague starts and ends a minute
// later. Besides, the colleague Lukas Fischer goes from one call to the next: on the phone at the
// start, free for a while, on the phone again, so that a callback asked for while he is on the
// phone is answered once he is free.
struct NotificationDemoTimeline
{
    // Once the client has settled after signing in, one after the other.
    int chatMs = 40000;
    int missedCallMs = 50000;
    int receivedFaxMs = 60000;
    int groupCallMs = 70000;
    int groupCallLengthMs = 60000;
    // Lukas Fischer's calls and the time between them, from the first catch-up on.
    int colleagueOnPhoneMs = 45000;
    int colleagueFreeMs = 20000;
};

void applyNotificationDemo(PbxSimulator& simulator, const NotificationDemoTimeline& timeline = {});

// The demo's names: the colleague who is often on the phone, the group and the colleague who starts
// its call, the received fax's call chain.
namespace notificationdemo {
inline constexpr const char* busyColleague = "contacts/user-13";
inline constexpr const char* group = "groups/group-2";
inline constexpr const char* groupCaller = "users/user-4";
inline constexpr const char* faxChain = "demo-fax-live";
} // namespace notificationdemo

} // namespace pbxsim
