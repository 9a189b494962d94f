/*
 * Plays the PBX side of WhatsApp conversations, building customers' entries on demand and echoing
 * what the user sends. Texts and templated messages are recorded and echoed while they are
 * answered. A file takes two steps: answer() hands out an upload address and parks the request in
 * m_pendingUploads, and onUploadReceived() records and echoes it once the bytes have arrived.
 * Conversations are keyed by the cleaned number, and m_numbers leads back to the written form.
 */
#include "areas/WhatsappArea.h"

#include "PbxSimulator.h"
#include "areas/AssetArea.h"
#include "areas/EventArea.h"

#include <utility>

namespace pbxsim {

namespace {

using Entry = qv::proto::whatsapp::WhatsappEntry;

// Gives the form used in conversation targets and as hash key. A leading plus becomes 00 and other
// characters that are not digits are dropped: "+49 170-12" and "0049 17012" both give "004917012".
QString digitsOf(const QString& number)
{
    QString result = number.startsWith(QLatin1Char('+')) ? QStringLiteral("00") : QString();
    for (const QChar c : number) {
        if (c.isDigit())
            result += c;
    }
    return result;
}

// Splits milliseconds into the two timestamp fields: 1500 ms becomes 1 second and 500000000
// nanoseconds.
void setTime(qv::proto::event::Event& event, const QDateTime& time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    event.mutable_update_time()->set_seconds(ms / 1000);
    event.mutable_update_time()->set_nanos(int(ms % 1000) * 1000000);
}

// The part shared by customers' entries; the caller adds the text or file. The message id is made
// of number and time, so two entries of one number need different milliseconds to get different
// ids.
qv::proto::event::Event customerEvent(
    const QString& team, const QString& number, const QString& displayName, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source((team + QStringLiteral("/whatsapp")).toStdString());
    event.set_target(team.toStdString());
    setTime(event, time);
    Entry* entry = event.mutable_payload()->mutable_whatsapp_whatsappentry();
    entry->set_wamid(
        QStringLiteral("wamid.%1.%2").arg(digitsOf(number)).arg(time.toMSecsSinceEpoch()).toStdString());
    entry->set_number(number.toStdString());
    if (!displayName.isEmpty())
        entry->set_display_name(displayName.toStdString());
    return event;
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> WhatsappArea::cases() const
{
    return { ClientMessage::kSendTemplatedMessageRequest, ClientMessage::kGetTemplatesRequest };
}

// These two message kinds are absent from cases(), because only their target tells whether they
// belong to a conversation.
bool WhatsappArea::claims(const ClientMessage& message) const
{
    if (message.has_sendmessagerequest())
        return QString::fromStdString(message.sendmessagerequest().target())
            .contains(QLatin1String("/whatsapp/tel-"));
    if (message.has_createassetrequest())
        return QString::fromStdString(message.createassetrequest().parent())
            .contains(QLatin1String("/whatsapp/tel-"));
    return false;
}

// Pending uploads, known numbers and the asset counter stay, so a file requested before the
// clearing can still be completed and recorded after it.
void WhatsappArea::clearRecord()
{
    m_sent.clear();
    m_templateRequests = 0;
}

qv::proto::event::Event WhatsappArea::customerText(const QString& team, const QString& number,
    const QString& displayName, const QString& text, const QDateTime& time)
{
    qv::proto::event::Event event = customerEvent(team, number, displayName, time);
    event.mutable_payload()->mutable_whatsapp_whatsappentry()->mutable_text_message()->set_message(
        text.toStdString());
    return event;
}

// Only describes the file: the size is taken as given, and no content is registered for download
// here.
qv::proto::event::Event WhatsappArea::customerFile(const QString& team, const QString& number,
    const QString& displayName, const QString& fileName, qint64 size, const QByteArray& preview,
    const QString& description, const QDateTime& time)
{
    qv::proto::event::Event event = customerEvent(team, number, displayName, time);
    auto* asset = event.mutable_payload()->mutable_whatsapp_whatsappentry()->mutable_file_asset();
    asset->set_object_name(
        QStringLiteral("%1/whatsapp/tel-%2/assets/%3").arg(team, digitsOf(number), fileName).toStdString());
    asset->set_display_name(fileName.toStdString());
    asset->set_size(size);
    if (!preview.isEmpty())
        asset->set_preview(preview.toStdString());
    if (!description.isEmpty())
        asset->set_description(description.toStdString());
    return event;
}

// Runs opposite to a customer's entry: the source is the agent and the target the conversation.
// Only the last part of the agent's name is used, so "users/user-7" in "teams/a" gives
// "teams/a/agents/user-7".
qv::proto::event::Event WhatsappArea::agentText(const QString& team, const QString& agent,
    const QString& number, const QString& text, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(
        QStringLiteral("%1/agents/%2").arg(team, agent.section(QLatin1Char('/'), -1)).toStdString());
    event.set_target(QStringLiteral("%1/whatsapp/tel-%2").arg(team, digitsOf(number)).toStdString());
    setTime(event, time);
    Entry* entry = event.mutable_payload()->mutable_whatsapp_whatsappentry();
    entry->set_wamid(QStringLiteral("wamid.out.%1").arg(time.toMSecsSinceEpoch()).toStdString());
    entry->set_number(number.toStdString());
    entry->mutable_text_message()->set_message(text.toStdString());
    return event;
}

void WhatsappArea::add(const qv::proto::event::Event& event, bool push)
{
    const QString number = QString::fromStdString(event.payload().whatsapp_whatsappentry().number());
    // Remembers how the number was written, since echo() knows just the digits from its target. A
    // later spelling with the same digits replaces the earlier one.
    if (!number.isEmpty())
        m_numbers.insert(digitsOf(number), number);
    if (push)
        simulator()->pushEvent(event);
    else
        simulator()->appendEvent(event);
}

// The PBX's echo of what the user sent: an entry from the team's agent into the conversation.
void WhatsappArea::echo(const QString& target, const std::function<void(Entry*)>& fill)
{
    // For "teams/a/whatsapp/tel-004917012" the team is "teams/a" and the digits are "004917012";
    // anything after a further slash is cut off.
    const QString team = target.section(QLatin1Char('/'), 0, 1);
    const QString digits = target.section(QLatin1String("/whatsapp/tel-"), 1).section(QLatin1Char('/'), 0, 0);
    qv::proto::event::Event event;
    event.set_source(
        QStringLiteral("%1/agents/%2").arg(team, m_agentName.section(QLatin1Char('/'), -1)).toStdString());
    event.set_target(QStringLiteral("%1/whatsapp/tel-%2").arg(team, digits).toStdString());
    setTime(event, QDateTime::currentDateTimeUtc());
    Entry* entry = event.mutable_payload()->mutable_whatsapp_whatsappentry();
    // Callers append to m_sent before they call echo(), so the first message gets number 1.
    entry->set_wamid(QStringLiteral("wamid.out.%1").arg(m_sent.size()).toStdString());
    // The conversation's number as the customer's entries carry it.
    QString number = m_numbers.value(digits);
    if (number.isEmpty()) {
        // Events that did not come through add() are missing from m_numbers, so the log is
        // searched from the newest back. This needs an EventArea in the simulator.
        const QList<qv::proto::event::Event> log = simulator()->area<EventArea>()->events();
        for (auto it = log.crbegin(); it != log.crend() && number.isEmpty(); ++it) {
            const QString known = QString::fromStdString(it->payload().whatsapp_whatsappentry().number());
            if (!known.isEmpty() && digitsOf(known) == digits)
                number = known;
        }
    }
    // With no earlier entry to copy from, the bare digits serve as the number.
    entry->set_number((number.isEmpty() ? digits : number).toStdString());
    // The entry must be filled before the push, as the event goes out right after.
    fill(entry);
    simulator()->pushEvent(event);
}

QList<SimulatorArea::ServerMessage> WhatsappArea::answer(const ClientMessage& message, int)
{
    // Connects at the first message, which comes before any upload address is handed out. The flag
    // keeps it to one connection; a second would run the handler twice for each upload.
    if (!m_listening) {
        m_listening = true;
        QObject::connect(simulator(), &PbxSimulator::uploadReceived, simulator(),
            [this](const QString& id) { onUploadReceived(id); });
    }
    ServerMessage reply;
    reply.set_id(message.id());
    if (message.has_gettemplatesrequest()) {
        ++m_templateRequests;
        auto* response = reply.mutable_gettemplatesresponse();
        response->set_outcome(qv::proto::whatsapp::GetTemplatesResponse::OUTCOME_SUCCESS);
        for (const auto& item : std::as_const(m_templates))
            *response->add_templates() = item;
        return { reply };
    }
    if (message.has_sendmessagerequest()) {
        const auto& request = message.sendmessagerequest();
        Sent sent;
        sent.target = QString::fromStdString(request.target());
        sent.text = QString::fromStdString(request.textmessage().message());
        m_sent.append(sent);
        reply.mutable_sendmessageresponse();
        echo(sent.target,
            [&sent](Entry* entry) { entry->mutable_text_message()->set_message(sent.text.toStdString()); });
        return { reply };
    }
    if (message.has_sendtemplatedmessagerequest()) {
        const auto& request = message.sendtemplatedmessagerequest();
        Sent sent;
        sent.target = QString::fromStdString(request.target());
        sent.templateId = QString::fromStdString(request.template_id());
        for (const auto& value : request.placeholder_values())
            sent.values.append(
                { QString::fromStdString(value.key()), QString::fromStdString(value.value()) });
        // Recorded before the outcome is chosen, so a message that is made to fail still appears
        // in sent(), though it is not echoed.
        m_sent.append(sent);
        using Response = qv::proto::whatsapp::SendTemplatedMessageResponse;
        // Reading the flag clears it, so the following templated message succeeds again.
        if (std::exchange(m_failTemplate, false)) {
            reply.mutable_sendtemplatedmessageresponse()->set_outcome(Response::OUTCOME_ERROR);
            return { reply };
        }
        reply.mutable_sendtemplatedmessageresponse()->set_outcome(Response::OUTCOME_SUCCESS);
        QString body;
        // An unknown template id leaves the body empty; the message is still answered with success
        // and echoed.
        for (const auto& item : std::as_const(m_templates)) {
            if (item.id() == request.template_id())
                body = QString::fromStdString(item.body());
        }
        // Capturing by reference works because echo() calls the function before it returns.
        echo(sent.target, [&](Entry* entry) {
            auto* templated = entry->mutable_templated_message();
            templated->set_template_body(body.toStdString());
            *templated->mutable_placeholder_values() = request.placeholder_values();
        });
        return { reply };
    }
    // An asset of a conversation: its upload address now, the echo once the bytes are there.
    const auto& request = message.createassetrequest();
    Sent sent;
    sent.target = QString::fromStdString(request.parent());
    // Cuts the 7 characters of "/assets", so that the target names the conversation as it does for
    // texts.
    if (sent.target.endsWith(QLatin1String("/assets")))
        sent.target.chop(7);
    sent.text = QString::fromStdString(request.fileasset().description());
    sent.fileName = QString::fromStdString(request.fileasset().display_name());
    sent.preview = QByteArray::fromStdString(request.fileasset().preview());
    // An address set by hand is used up here, and the next asset gets one from the simulator
    // again.
    const QUrl url
        = m_nextUploadUrl.isValid() ? std::exchange(m_nextUploadUrl, QUrl()) : simulator()->uploadUrl();
    // The last part of the path is the upload id, "42" for a path "/upload/42", and has to equal
    // the id that uploadReceived carries. The request enters m_sent only with its bytes.
    m_pendingUploads.insert(url.path().section(QLatin1Char('/'), -1), sent);
    reply.mutable_createassetresponse()->set_url(url.toString().toStdString());
    return { reply };
}

void WhatsappArea::onUploadReceived(const QString& id)
{
    // Ids that were not handed out here are ignored.
    const auto pending = m_pendingUploads.constFind(id);
    if (pending == m_pendingUploads.constEnd())
        return;
    // Copied before the removal, which invalidates the iterator.
    Sent sent = *pending;
    m_pendingUploads.remove(id);
    // Takes the newest recorded upload to be the one just signalled.
    const PbxSimulator::Upload upload = simulator()->uploads().last();
    const QList<PbxSimulator::UploadPart> parts
        = PbxSimulator::multipartParts(upload.contentType, upload.body);
    // A body without exactly one part is dropped without record or echo; its pending entry is
    // already gone, so the same id cannot be used again.
    if (parts.size() != 1)
        return;
    sent.content = parts.first().body;
    m_sent.append(sent);
    const QString objectName = QStringLiteral("%1/assets/asset-%2").arg(sent.target).arg(++m_assets);
    // The echo has to come before the asset is registered below, because the registration uses the
    // name of the last event. The size is that of the bytes received, not one announced in the
    // request.
    echo(sent.target, [&](Entry* entry) {
        auto* asset = entry->mutable_file_asset();
        asset->set_object_name(objectName.toStdString());
        asset->set_display_name(sent.fileName.toStdString());
        asset->set_size(sent.content.size());
        asset->set_description(sent.text.toStdString());
        if (!sent.preview.isEmpty())
            asset->set_preview(sent.preview.toStdString());
    });
    // A download asks for the file by the name of its entry.
    if (auto* assets = simulator()->area<AssetArea>())
        assets->setAsset(simulator()->lastEventName(), simulator()->serveFile(sent.content, sent.fileName));
}

} // namespace pbxsim
