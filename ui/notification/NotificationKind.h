#pragma once

#include <QString>

namespace ui {

// What a notification tells. Each kind has a view of its own, which a window of the client's shows;
// the desktop's notification service shows the same kinds as a summary, a body and buttons.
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

// The view of a kind, relative to the views' root.
QString notificationViewPath(NotificationKind kind);

} // namespace ui
