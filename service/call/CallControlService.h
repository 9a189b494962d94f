#pragma once

#include "data/call/Phonecall.h"
#include "service/store/registry/AbstractService.h"

namespace service {

// What the user's call keys do, one rule set for all of them: a headset's hook, hold and mute
// buttons, the smart off-hook shortcut and a call notification's answer and hang-up.
//
// The hook and the smart off-hook act on the active call (the ringing one before the connected one
// before the held one): a ringing incoming call is answered, a ringing outgoing one is ended, a
// connected one is ended, and a conference whose calls are all within reach ends as a whole. They
// differ in reach and in what is left over. A headset is the softphone's: it only ever touches
// calls on the softphone, never one on the desk phone or one no device has taken yet, and its hook
// also ends a held call (the headset shows a held call off hook). The shortcut is the keyboard's:
// it reaches the user's calls on every device, and where there is nothing to answer or end (a held
// call, a call being set up, no call) it asks for the call view. A notification's answer takes its
// call only while that call still rings in; its hang-up ends its call.
class CallControlService : public AbstractService
{
    Q_OBJECT

public:
    enum class Press {
        HeadsetHook,
        HeadsetHold,
        HeadsetMute,
        SmartOffHook,
        NotificationAccept,
        NotificationHangup,
        NotificationEndConference,
    };
    Q_ENUM(Press)

    enum class Outcome {
        Nothing,
        Accepted,
        HungUp,
        ConferenceEnded,
        Held,
        Resumed,
        Muted,
        Unmuted,
        // The caller shows the call view.
        ShowCallView,
    };
    Q_ENUM(Outcome)

    explicit CallControlService(QObject* parent = nullptr);

    // Carries out the press on the account's calls; `call` is the notification's call.
    Outcome press(Press press, const data::call::PhonecallPtr& call = {});

    // The call the headset's buttons and lights are about: the softphone's active call.
    data::call::PhonecallPtr headsetCall() const;

private:
    Outcome hook(bool headset);
    Outcome accept(const data::call::PhonecallPtr& call);
    Outcome hangup(const data::call::PhonecallPtr& call);
};

} // namespace service
