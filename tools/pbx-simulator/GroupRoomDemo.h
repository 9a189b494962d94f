#pragma once

namespace pbxsim {

class PbxSimulator;

// The demo's video room: a call to the "Release planning" group (*42#2) joins its conference. Once
// the call is connected the room's audio legs come in (the user's own, two colleagues' and a guest
// who dialled in from outside), the colleagues take turns talking and the guest's link is slow for
// a moment; the user's camera and screen go out to whoever else joins. The legs end with the call.
void applyGroupRoomDemo(PbxSimulator& simulator);

} // namespace pbxsim
