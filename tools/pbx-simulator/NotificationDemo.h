#pragma once

namespace pbxsim {

class PbxSimulator;

// What the demo's user is told about a few seconds after the first client has caught up: a
// colleague's chat message and a missed call from outside, each of which the client shows as a
// notification.
void applyNotificationDemo(PbxSimulator& simulator);

} // namespace pbxsim
