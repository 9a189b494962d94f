#pragma once

#include "data/whatsapp/WhatsappEntry.h"
#include "data/whatsapp/WhatsappTemplate.h"
#include "event.pb.h"
#include "service/store/registry/AbstractService.h"
#include "util/file/FileTransferInfo.h"

#include <QList>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

namespace service {

// "service.WhatsappService": the service's lines and the WhatsApp views' toasts.
Q_DECLARE_LOGGING_CATEGORY(lcWhatsappService)

class ConnectionService;
class EventService;
class JournalService;
class ToastService;
namespace store {
class WhatsappStore;
}

// The WhatsApp conversations of the user's teams. Entries arrive as events of the WhatsApp group
// and are written into the whatsapp table, one transaction per batch inside the event service's;
// replies (texts, files, templated messages) go to the PBX and come back as events, so nothing
// sent is written here. Handled marks are written at once and sent; one the PBX refuses is rolled
// back. The controller above follows the signals: what was stored, which conversations changed,
// the templates and the upload progress.
class WhatsappService : public AbstractService
{
    Q_OBJECT

public:
    using EventList = QList<qv::proto::event::Event>;
    static constexpr int toastMs = 5000;
    static constexpr qint64 maxFileSize = 104857600;

    WhatsappService();
    ~WhatsappService() override;

    void init() override;

    void onWhatsappEvents(const EventList& events);

    // The entry of one event; null for an event that carries no WhatsApp entry or a reaction.
    static data::WhatsappEntryPtr entryFromEvent(
        const qv::proto::event::Event& event, data::Account* account);
    // The text of a delivery error by its WhatsApp Cloud API code.
    static QString errorText(int code);
    // "+49 30 1234" gives "0049301234": the digits, a leading plus as 00.
    static QString cleanupNumber(const QString& number);
    // "<team>/whatsapp/tel-<number>" of a team or any longer name that begins with the team.
    static QString conversationTarget(const QString& team, const QString& number);

    // queue: the open entry's target; the team is its leading team name.
    void sendMessage(const QString& queue, const QString& number, const QString& message);
    // Each file by itself; one refused does not stop the others.
    void sendFiles(const QString& eventId, const QString& queue, const QString& number,
        const QString& message, const QList<util::FileTransferInfo>& files);
    // team: a team resource name; the placeholders' values are sent in the template's order.
    void sendTemplate(const QString& team, const QString& number, const data::WhatsappTemplatePtr& selected);
    // Records where an entry's attachment was downloaded to.
    void updateLocalFile(const QString& name, const QString& localFile);

public Q_SLOTS:
    void sendGetTemplatesRequest();
    // Marks every unhandled entry of the conversation of number within team.
    void markConversationHandled(const QString& number, const QString& team);
    void markHandledByEventId(const QString& eventId);

Q_SIGNALS:
    // The entries a batch stored, in event order; only once the client has caught up.
    void newWhatsappMessages(const QList<data::WhatsappEntryPtr>& entries);
    void fileAssetTransferProgressChanged(const QString& eventId, float progress);
    // A batch touched these conversations (stored or not): an open one reads itself again.
    void conversationsChanged(const QStringList& numbers);
    void templatesReceived(const QList<data::WhatsappTemplatePtr>& templates);
    // The handled value of an entry changed here (a mark, or a refused mark rolled back).
    void handledChanged(const QString& eventId, int handled);

private:
    void upload(const QString& eventId, const QUrl& url, const QSharedPointer<QByteArray>& content);
    void warn(const QString& text, const QString& tag);

    QSharedPointer<ConnectionService> m_connection;
    QSharedPointer<EventService> m_events;
    QSharedPointer<store::WhatsappStore> m_store;
    QSharedPointer<JournalService> m_journal;
    QSharedPointer<ToastService> m_toasts;
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace service
