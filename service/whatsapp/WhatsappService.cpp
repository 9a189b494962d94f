#include "service/whatsapp/WhatsappService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "message.pb.h"
#include "service/chat/ServerHttpsUrl.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/journal/JournalService.h"
#include "service/session/EventService.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace service {

Q_LOGGING_CATEGORY(lcWhatsappService, "service.WhatsappService")

namespace {

using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

// The body of a templated message: each "{{key}}" of the values replaced in one pass, so that a
// value holding a marker stays as it came; a marker without a value stays as it is.
QString fillTemplate(const QString& body, const qv::proto::whatsapp::TemplatedMessage& message)
{
    QHash<QString, QString> values;
    for (const auto& value : message.placeholder_values()) {
        const QString key = str(value.key());
        if (!values.contains(key))
            values.insert(key, str(value.value()));
    }
    QString filled;
    qsizetype from = 0;
    while (from < body.size()) {
        const qsizetype open = body.indexOf(QLatin1String("{{"), from);
        const qsizetype close = open < 0 ? -1 : body.indexOf(QLatin1String("}}"), open + 2);
        if (close < 0) {
            filled += QStringView(body).mid(from);
            break;
        }
        const auto value = values.constFind(body.mid(open + 2, close - open - 2));
        if (value == values.constEnd()) {
            filled += QStringView(body).mid(from, open + 2 - from);
            from = open + 2;
            continue;
        }
        filled += QStringView(body).mid(from, open - from);
        filled += *value;
        from = close + 2;
    }
    return filled;
}

// The template text from the PBX as styled text: escaped, its line breaks as <br>.
QString styledBody(const std::string& body)
{
    return str(body).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

WhatsappService::WhatsappService() = default;

WhatsappService::~WhatsappService() = default;

void WhatsappService::init()
{
    Registry* registry = getRegistry();
    m_connection = registry->get<ConnectionService>();
    m_store = registry->get<store::WhatsappStore>();
    if (registry->has<JournalService>())
        m_journal = registry->get<JournalService>();
    if (registry->has<ToastService>())
        m_toasts = registry->get<ToastService>();
    m_network = new QNetworkAccessManager(this);
    m_events = registry->get<EventService>();
    m_events->subscribe(
        this, &WhatsappService::onWhatsappEvents, EventService::GroupedPayload::WhatsappEntry);
}

// ---- Incoming entries

QString WhatsappService::errorText(int code)
{
    switch (code) {
    case 0:
        return QObject::tr("Message failed. We were unable to authenticate the app user.");
    case 130429:
        return QObject::tr("Message failed. Cloud API message throughput has been reached.");
    case 130472:
        return QObject::tr("Message was not sent as part of an experiment.");
    case 131000:
        return QObject::tr("Message failed to send due to an unknown error.");
    case 131005:
        return QObject::tr("Message failed. Permission is either not granted or has been removed.");
    case 131008:
        return QObject::tr("Message failed. The request is missing a required parameter.");
    case 131009:
        return QObject::tr("Message failed. One or more parameter values are invalid.");
    case 131016:
        return QObject::tr("Message failed. A WhatsApp service is temporarily unavailable.");
    case 131026:
        return QObject::tr("Unable to deliver message.");
    case 131042:
        return QObject::tr("Message failed. There was an error related to your payment method.");
    case 131047:
        return QObject::tr(
            "Message failed to send because more than 24 hours have passed since the recipient last "
            "replied to the sender number. Please use a [template](do:openTemplateEditor) to start "
            "a new conversation.");
    case 131048:
        return QObject::tr(
            "Message failed to send because there are restrictions on how many messages can be sent "
            "from this phone number.");
    case 131049:
        return QObject::tr("This message was not delivered to maintain healthy ecosystem engagement.");
    case 131051:
        return QObject::tr("Message failed. Unsupported message type.");
    case 131052:
        return QObject::tr("Unable to download the media sent by the user.");
    case 131053:
        return QObject::tr("Unable to upload the media used in the message.");
    case 131056:
        return QObject::tr("Message failed. Too many messages sent from the sender phone number to the same "
                           "recipient phone number in a short period of time.");
    case 133004:
        return QObject::tr("Message failed. Server is temporarily unavailable.");
    case 135000:
        return QObject::tr(
            "Message failed to send because of an unknown error with your request parameters.");
    default:
        return QObject::tr("Message failed to send. Something went wrong, please contact your admin.");
    }
}

data::WhatsappEntryPtr WhatsappService::entryFromEvent(
    const qv::proto::event::Event& event, data::Account* account)
{
    if (!event.payload().has_whatsapp_whatsappentry())
        return {};
    const qv::proto::whatsapp::WhatsappEntry& payload = event.payload().whatsapp_whatsappentry();
    if (payload.has_reaction())
        return {};
    auto entry = data::WhatsappEntry::newShared();
    const QString source = str(event.source());
    entry->setName(str(event.name()));
    entry->setSource(source);
    entry->setTarget(str(event.target()));
    entry->setTime(QDateTime::fromSecsSinceEpoch(event.update_time().seconds()));
    entry->setTimeNanos(event.update_time().nanos());
    entry->setWamid(str(payload.wamid()));
    entry->setNumber(str(payload.number()));
    entry->setDisplayName(str(payload.display_name()));
    // What an agent sent counts as handled when it was sent.
    if (source.contains(QLatin1String("agents")))
        entry->setHandled(int(event.update_time().seconds()));

    QString msg;
    QJsonObject content;
    switch (payload.msg_case()) {
    case qv::proto::whatsapp::WhatsappEntry::kTextMessage:
        msg = str(payload.text_message().message());
        content.insert(QStringLiteral("msg"), msg);
        break;
    case qv::proto::whatsapp::WhatsappEntry::kTemplatedMessage:
        msg = fillTemplate(str(payload.templated_message().template_body()), payload.templated_message());
        content.insert(QStringLiteral("msg"), msg);
        break;
    case qv::proto::whatsapp::WhatsappEntry::kFileAsset: {
        const auto& asset = payload.file_asset();
        msg = str(asset.description());
        data::WhatsappFile file;
        file.objectName = str(asset.object_name());
        file.displayName = str(asset.display_name());
        file.fileSize = int(asset.size());
        file.preview = QString::fromLatin1(QByteArray::fromStdString(asset.preview()).toBase64());
        content.insert(QStringLiteral("file"),
            QJsonObject { { QStringLiteral("objectName"), file.objectName },
                { QStringLiteral("displayName"), file.displayName },
                { QStringLiteral("fileSize"), QString::number(asset.size()) },
                { QStringLiteral("preview"), file.preview }, { QStringLiteral("description"), msg } });
        content.insert(QStringLiteral("msg"), msg);
        entry->setWhatsappFile(file);
        break;
    }
    case qv::proto::whatsapp::WhatsappEntry::kErrorStatusMessage:
        msg = errorText(payload.error_status_message().whatsapp_code());
        content.insert(QStringLiteral("msg"), msg);
        content.insert(QStringLiteral("isErrorMsg"), 1);
        entry->setWhatsappEntryType(data::WhatsappEntry::Error);
        if (account && account->roster())
            entry->setSender(account->roster()->findItemOrDefault(QStringLiteral("meta/system"), QString()));
        break;
    case qv::proto::whatsapp::WhatsappEntry::kUnknownMessage:
        msg = tr("Unknown message type: '%1'").arg(str(payload.unknown_message().message_type()));
        content.insert(QStringLiteral("msg"), msg);
        break;
    default:
        break;
    }
    entry->setBody(QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented)));
    entry->setMsg(msg);
    return entry;
}

void WhatsappService::onWhatsappEvents(const EventList& events)
{
    if (events.isEmpty())
        return;
    QList<data::WhatsappEntryPtr> entries;
    QStringList numbers;
    for (const qv::proto::event::Event& event : events) {
        const data::WhatsappEntryPtr entry = entryFromEvent(event, account());
        if (!entry)
            continue;
        entries << entry;
        if (!numbers.contains(entry->number()))
            numbers << entry->number();
    }
    // Announced once the batch's transaction has committed, and only what it inserted: a batch
    // that rolls back is fetched again, and an entry the table refused is no news.
    QPointer<WhatsappService> self(this);
    const bool written = m_store->writeWhatsappEntries(
        entries, [self](bool committed, const QList<data::WhatsappEntryPtr>& inserted) {
            if (!self)
                return;
            if (!committed) {
                qCWarning(lcWhatsappService) << "WhatsApp entries of the batch not stored";
                return;
            }
            data::Account* account = self->account();
            if (!account || account->connectionState() != data::Account::ConnectionFastForward)
                return;
            if (self->m_journal)
                self->m_journal->refreshJournal(false);
            Q_EMIT self->newWhatsappMessages(inserted);
        });
    if (!written)
        qCWarning(lcWhatsappService) << "Writing the WhatsApp entries of the batch failed";
    Q_EMIT conversationsChanged(numbers);
}

// ---- Sending

QString WhatsappService::cleanupNumber(const QString& number)
{
    QString result;
    qsizetype i = 0;
    if (number.startsWith(QLatin1Char('+'))) {
        result += QStringLiteral("00");
        i = 1;
    }
    for (; i < number.size(); ++i) {
        if (number.at(i).isDigit())
            result += number.at(i);
    }
    return result;
}

QString WhatsappService::conversationTarget(const QString& team, const QString& number)
{
    return QStringLiteral("%1/whatsapp/tel-%2")
        .arg(data::NameUtils::queueWhatsappToQueue(team), cleanupNumber(number));
}

void WhatsappService::warn(const QString& text, const QString& tag)
{
    if (m_toasts)
        Q_EMIT m_toasts->warning(lcWhatsappService(), text, tag, toastMs);
}

void WhatsappService::sendMessage(const QString& queue, const QString& number, const QString& message)
{
    if (number.isEmpty() || message.isEmpty()) {
        qCDebug(lcWhatsappService) << "Number or message is empty, can not send whatsapp message";
        return;
    }
    ClientMessage request;
    auto* send = request.mutable_sendmessagerequest();
    send->set_target(conversationTarget(queue, number).toStdString());
    send->mutable_textmessage()->set_message(message.toStdString());
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<qv::proto::chat::SendMessageResponse>(
        ServerMessage::kSendMessageResponse, [](const qv::proto::chat::SendMessageResponse&) {});
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this](const qv::proto::base::Failure& failure) {
            qCDebug(lcWhatsappService) << "Sending whatsapp message failed" << str(failure.message());
            warn(tr("Can't send whatsapp message"), QStringLiteral("sendMessageFailed"));
        });
    dispatcher->sendMessage(request);
}

void WhatsappService::sendFiles(const QString& eventId, const QString& queue, const QString& number,
    const QString& message, const QList<util::FileTransferInfo>& files)
{
    for (const util::FileTransferInfo& info : files) {
        const bool pasted = info.localFilePath.isEmpty();
        if (pasted ? (info.previewImage.isEmpty() || info.scaledAndCompressedImage.isEmpty())
                   : !QFileInfo(info.localFilePath).isFile()) {
            warn(tr("Can't send file, it's not a regular file"), QString());
            continue;
        }
        if (info.fileSize > maxFileSize) {
            warn(tr("Can't send file, it's too large"), QString());
            continue;
        }
        auto content = QSharedPointer<QByteArray>::create();
        if (!info.scaledAndCompressedImage.isEmpty()) {
            *content = info.scaledAndCompressedImage;
        } else {
            QFile file(info.localFilePath);
            if (!file.open(QIODevice::ReadOnly)) {
                // Never sent empty: a file that cannot be read is refused.
                qCWarning(lcWhatsappService) << "Can't read the file to send:" << file.error();
                warn(tr("Can't send file, it can't be read"), QStringLiteral("sendFileFailed"));
                continue;
            }
            *content = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                qCWarning(lcWhatsappService) << "Can't read the file to send:" << file.error();
                warn(tr("Can't send file, it can't be read"), QStringLiteral("sendFileFailed"));
                continue;
            }
        }
        ClientMessage request;
        auto* create = request.mutable_createassetrequest();
        create->set_parent(QStringLiteral("%1/assets").arg(conversationTarget(queue, number)).toStdString());
        create->mutable_fileasset()->set_display_name(info.sanitizedFileName.toStdString());
        create->mutable_fileasset()->set_preview(info.previewImage.toStdString());
        create->mutable_fileasset()->set_description(message.toStdString());
        auto* dispatcher = new ServerMessageDispatcher(m_connection);
        dispatcher->messageListener.addListener<qv::proto::asset::CreateAssetResponse>(
            ServerMessage::kCreateAssetResponse,
            [this, eventId, content](const qv::proto::asset::CreateAssetResponse& response) {
                const QString server = account() && account()->environment()
                    ? account()->environment()->loginDetailsServer()
                    : QString();
                upload(eventId, serverHttpsUrl(server, str(response.url())), content);
            });
        dispatcher->messageListener.addListener<qv::proto::base::Failure>(
            ServerMessage::kFailure, [this](const qv::proto::base::Failure& failure) {
                qCDebug(lcWhatsappService) << "Sending file failed" << str(failure.message());
                warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
            });
        dispatcher->sendMessage(request);
    }
}

void WhatsappService::upload(
    const QString& eventId, const QUrl& url, const QSharedPointer<QByteArray>& content)
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    auto* buffer = new QBuffer(multiPart);
    buffer->setData(*content);
    if (!buffer->open(QIODevice::ReadOnly)) {
        qCDebug(lcWhatsappService) << "I/O error" << buffer->errorString();
        warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
        delete multiPart;
        return;
    }
    part.setBodyDevice(buffer);
    multiPart->append(part);
    QNetworkReply* reply = m_network->post(QNetworkRequest(url), multiPart);
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [this, eventId](qint64 sent, qint64 total) {
        if (total > 0)
            Q_EMIT fileAssetTransferProgressChanged(eventId, float(double(sent) / double(total)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            qCDebug(lcWhatsappService) << "Sucessfully uploaded file";
            return;
        }
        // The error text holds the whole address: only the kind is logged.
        qCWarning(lcWhatsappService) << "File upload failed or canceled by user: " << reply->error();
        warn(reply->error() == QNetworkReply::OperationCanceledError ? tr("File transfer aborted")
                                                                     : tr("Can't send file"),
            QStringLiteral("sendFileFailed"));
    });
}

void WhatsappService::sendTemplate(
    const QString& team, const QString& number, const data::WhatsappTemplatePtr& selected)
{
    if (number.isEmpty()) {
        qCDebug(lcWhatsappService) << "No number given, can not send whatsapp template message";
        return;
    }
    if (!selected) {
        qCDebug(lcWhatsappService) << "No template selected, can not send whatsapp template message";
        return;
    }
    ClientMessage request;
    auto* send = request.mutable_sendtemplatedmessagerequest();
    send->set_target(QStringLiteral("%1/whatsapp/tel-%2").arg(team, cleanupNumber(number)).toStdString());
    send->set_template_id(selected->id().toStdString());
    for (const data::WhatsappTemplatePlaceholderPtr& placeholder : selected->placeholders()->placeholder()) {
        if (!placeholder)
            continue;
        auto* value = send->add_placeholder_values();
        value->set_key(placeholder->key().toStdString());
        value->set_value(placeholder->example().toStdString());
    }
    using Response = qv::proto::whatsapp::SendTemplatedMessageResponse;
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<Response>(
        ServerMessage::kSendTemplatedMessageResponse, [this](const Response& response) {
            if (response.outcome() != Response::OUTCOME_ERROR)
                return;
            qCDebug(lcWhatsappService) << "Sending templated whatsapp message failed";
            warn(tr("Can't send templated whatsapp message"), QStringLiteral("sendTemplatedMessageFailed"));
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this](const qv::proto::base::Failure& failure) {
            qCDebug(lcWhatsappService) << "Sending templated message failed" << str(failure.message());
            warn(tr("Can't send templated whatsapp message"), QStringLiteral("sendTemplatedMessageFailed"));
        });
    dispatcher->sendMessage(request);
}

void WhatsappService::sendGetTemplatesRequest()
{
    using Response = qv::proto::whatsapp::GetTemplatesResponse;
    auto* dispatcher = new ServerMessageDispatcher(m_connection);
    dispatcher->messageListener.addListener<Response>(
        ServerMessage::kGetTemplatesResponse, [this](const Response& response) {
            if (response.outcome() == Response::OUTCOME_ERROR) {
                qCWarning(lcWhatsappService) << "Could not get whatsapp templates from server";
                return;
            }
            if (response.outcome() != Response::OUTCOME_SUCCESS)
                return;
            QList<data::WhatsappTemplatePtr> templates;
            for (const qv::proto::whatsapp::Template& item : response.templates()) {
                QList<data::WhatsappTemplatePlaceholderPtr> placeholders;
                for (const auto& placeholder : item.placeholders())
                    placeholders << data::WhatsappTemplatePlaceholder::newShared(
                        str(placeholder.key()), str(placeholder.example()));
                const int state = int(item.state());
                const int category = int(item.category());
                templates << data::WhatsappTemplate::newShared(str(item.id()), str(item.caption()),
                    styledBody(item.body()), str(item.language()), placeholders,
                    state >= 1 && state <= 3 ? data::WhatsappTemplate::TemplateState(state)
                                             : data::WhatsappTemplate::STATE_UNKNOWN,
                    category == 1 || category == 2 ? data::WhatsappTemplate::TemplateCategory(category)
                                                   : data::WhatsappTemplate::AUTHENTICATION);
            }
            Q_EMIT templatesReceived(templates);
        });
    ClientMessage request;
    request.mutable_gettemplatesrequest();
    dispatcher->sendMessage(request);
}

// ---- Handled state

void WhatsappService::markConversationHandled(const QString& number, const QString& team)
{
    if (number.isEmpty())
        return;
    for (const QString& name : m_store->findAllUnhandled(number, team))
        markHandledByEventId(name);
}

void WhatsappService::markHandledByEventId(const QString& eventId)
{
    if (eventId.isEmpty())
        return;
    const data::WhatsappEntryPtr stored = m_store->findWhatsappEntryByName(eventId);
    const int before = stored ? stored->handled() : -1;
    const int now = int(QDateTime::currentSecsSinceEpoch());
    m_store->updateHandledByEventId(eventId, now);
    Q_EMIT handledChanged(eventId, now);

    qv::proto::call::JournalAnnotation annotation;
    annotation.set_record(eventId.toStdString());
    annotation.set_handled(true);
    annotation.set_handled_type(qv::proto::call::JournalAnnotation::HANDLED);
    ClientMessage request;
    *request.mutable_updatejournalannotationrequest()->mutable_annotation() = annotation;
    auto* dispatcher = new ServerMessageDispatcher(m_connection, this);
    dispatcher->messageListener.addListener<qv::proto::call::UpdateJournalAnnotationResponse>(
        ServerMessage::kUpdateJournalAnnotationResponse,
        [](const qv::proto::call::UpdateJournalAnnotationResponse&) {});
    // A mark the PBX refused (or that never reached it) is not kept: the row gets its value back.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, eventId, before, now](QString, int code) {
            const data::WhatsappEntryPtr current = m_store->findWhatsappEntryByName(eventId);
            if (current && current->handled() == now) {
                m_store->updateHandledByEventId(eventId, before);
                Q_EMIT handledChanged(eventId, before);
            }
            qCWarning(lcWhatsappService) << "Marking a WhatsApp entry handled failed, code" << code;
            warn(tr("Can't mark the WhatsApp conversation as handled"), QStringLiteral("markHandledFailed"));
        });
    dispatcher->sendMessage(request);
}

void WhatsappService::updateLocalFile(const QString& name, const QString& localFile)
{
    if (!m_store->addLocalFileToFileJson(name, localFile))
        qCDebug(lcWhatsappService) << "Could not write localFile to DB";
}

} // namespace service
