#pragma once

#include <QString>

namespace service {

// What the user sees of the client, as far as it decides whether an event notifies: given to the
// notification service by the views' side.
class NotificationViewState
{
public:
    virtual ~NotificationViewState() = default;

    // The main window is the active one.
    virtual bool mainFormActive() const = 0;
    // The main window is active, or shown on the screen (not minimised, not in the tray).
    virtual bool mainWindowShown() const = 0;
    // The user shares the screen.
    virtual bool screenShared() const = 0;
    // The WhatsApp conversation with the number is open and follows its newest messages.
    virtual bool whatsappConversationFollowed(const QString& number) const = 0;
};

} // namespace service
