#include "ui/notification/NotificationKind.h"

namespace ui {

QString notificationViewPath(NotificationKind kind)
{
    switch (kind) {
    case NotificationKind::Call:
        return QStringLiteral("call/CallNotification.qml");
    case NotificationKind::Doorbell:
        return QStringLiteral("call/DoorbellNotification.qml");
    case NotificationKind::ConferenceCall:
        return QStringLiteral("call/ConferenceCallNotification.qml");
    case NotificationKind::MissedCall:
        return QStringLiteral("call/MissedCallNotification.qml");
    case NotificationKind::Pickup:
        return QStringLiteral("call/PickupNotification.qml");
    case NotificationKind::Callback:
        return QStringLiteral("call/CallbackNotification.qml");
    case NotificationKind::GroupCall:
        return QStringLiteral("call/GroupCallNotification.qml");
    case NotificationKind::SingleChat:
        return QStringLiteral("mainContent/chat/SingleChatNotification.qml");
    case NotificationKind::GroupChat:
        return QStringLiteral("mainContent/chat/GroupChatNotification.qml");
    case NotificationKind::Generic:
        return QStringLiteral("qvComponents/GenericNotification.qml");
    case NotificationKind::FaxReceived:
        return QStringLiteral("mainContent/fax/FaxReceivedNotification.qml");
    case NotificationKind::PdfJob:
        return QStringLiteral("mainContent/fax/PdfJobNotification.qml");
    case NotificationKind::Whatsapp:
        return QStringLiteral("mainContent/journal/WhatsappNotification.qml");
    }
    return QString();
}

} // namespace ui
