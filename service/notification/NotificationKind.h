#pragma once

namespace service {

// What a notification tells. The client's windows show each kind in a view of its own; the
// desktop's notification service shows the same kinds as a summary, a body and buttons.
enum class NotificationKind {
    Call,
    Doorbell,
    ConferenceCall,
    MissedCall,
    Pickup,
    Callback,
    GroupCall,
    SingleChat,
    GroupChat,
    Generic,
    FaxReceived,
    PdfJob,
    Whatsapp,
};

} // namespace service
