#include "areas/FaxArea.h"

#include "PbxSimulator.h"
#include "areas/AssetArea.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace pbxsim {

namespace {
Q_LOGGING_CATEGORY(lcFaxArea, "pbxsim.fax")
const QString kWaiting = QStringLiteral("faxserver/waiting/");
} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> FaxArea::cases() const
{
    return { ClientMessage::kNewJobInfo, ClientMessage::kCancelJob };
}

void FaxArea::clearRecord()
{
    m_releases.clear();
    m_cancellations.clear();
}

SimulatorArea::ServerMessage FaxArea::createJob(const ClientMessage& request)
{
    if (!m_listening) {
        m_listening = true;
        QObject::connect(simulator(), &PbxSimulator::uploadReceived, simulator(),
            [this](const QString& id) { onUploadReceived(id); });
    }
    const QString id = QString::number(m_nextJob++);
    m_jobs.insert(id, Job { id, {}, {}, {} });
    const QUrl url = simulator()->uploadUrl();
    m_uploads.insert(url.path().section(QLatin1Char('/'), -1), id);
    ServerMessage reply;
    reply.set_id(request.id());
    auto* response = reply.mutable_createassetresponse();
    response->set_url(url.toString().toStdString());
    response->mutable_fileasset()->set_object_name((kWaiting + id).toStdString());
    qCInfo(lcFaxArea).noquote() << "Waiting fax job" << id;
    return reply;
}

void FaxArea::onUploadReceived(const QString& uploadId)
{
    const QString id = m_uploads.take(uploadId);
    if (id.isEmpty() || !m_jobs.contains(id))
        return;
    const PbxSimulator::Upload upload = simulator()->uploads().last();
    const QList<PbxSimulator::UploadPart> parts
        = PbxSimulator::multipartParts(upload.contentType, upload.body);
    Job& job = m_jobs[id];
    job.contentType = upload.contentType;
    if (parts.size() == 1) {
        job.document = parts.first().body;
        job.disposition = parts.first().disposition;
    }
    qCInfo(lcFaxArea).noquote() << "Fax job" << id << "document of" << job.document.size() << "bytes";
}

SimulatorArea::ServerMessage FaxArea::decide(const ClientMessage& message, Next& next, bool known)
{
    ServerMessage reply;
    reply.set_id(message.id());
    const Next now = next;
    next = Next::Answer;
    if (now == Next::Refuse || !known) {
        reply.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_BAD_REQUEST);
        reply.mutable_failure()->set_message(known ? "fax server refused" : "unknown fax job");
        return reply;
    }
    reply.mutable_success();
    return reply;
}

QList<SimulatorArea::ServerMessage> FaxArea::answer(const ClientMessage& message, int connection)
{
    Q_UNUSED(connection)
    Next* next = nullptr;
    bool known = false;
    if (message.msg_case() == ClientMessage::kNewJobInfo) {
        const auto& wire = message.newjobinfo();
        const Release release { QString::fromStdString(wire.id()), QString::fromStdString(wire.fax()),
            QString::fromStdString(wire.tag()), QString::fromStdString(wire.prefix()) };
        m_releases.append(release);
        // Only an uploaded job can go out.
        known = m_jobs.contains(release.id) && !m_jobs.value(release.id).document.isEmpty();
        next = &m_nextRelease;
        qCInfo(lcFaxArea).noquote() << "Release of fax job" << release.id << "titled" << release.tag;
    } else {
        const QString id = QString::fromStdString(message.canceljob().id());
        m_cancellations.append(id);
        known = m_jobs.contains(id);
        next = &m_nextCancel;
        qCInfo(lcFaxArea).noquote() << "Withdrawal of fax job" << id;
    }
    if (*next == Next::Silent) {
        *next = Next::Answer;
        return {};
    }
    const ServerMessage reply = decide(message, *next, known);
    if (reply.has_success() && message.msg_case() == ClientMessage::kCancelJob)
        m_jobs.remove(QString::fromStdString(message.canceljob().id()));
    return { reply };
}

QString FaxArea::receiveFax(const QString& user, const QString& fromName, const QString& fromNumber,
    const QString& chainId, const QByteArray& document)
{
    if (AssetArea* assets = simulator()->area<AssetArea>())
        assets->setAsset(QStringLiteral("faxserver/received/%1.pdf").arg(chainId),
            simulator()->serveFile(document, chainId + QStringLiteral(".pdf"), "application/pdf"));
    qv::proto::event::Event event;
    event.set_source("trunks/trunk-1");
    event.set_target((user + QStringLiteral("/faxdevices/faxdevice-1")).toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    qv::proto::call::JournalEntry* entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(true);
    entry->set_display_name(fromName.toStdString());
    entry->set_number(fromNumber.toStdString());
    entry->set_result(qv::proto::call::RESULT_HANGUP);
    entry->set_duration(40);
    entry->set_connected(40);
    entry->set_record(QStringLiteral("pcrs/%1/1").arg(chainId).toStdString());
    entry->set_annotatable(true);
    entry->set_via(qv::proto::call::VIA_FAX);
    simulator()->pushEvent(event);
    return simulator()->lastEventName();
}

} // namespace pbxsim
