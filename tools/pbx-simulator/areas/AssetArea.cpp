/*
 * Handles the creation, download and deletion of files attached to chats. Creating takes two
 * steps: the request is answered with an upload address and remembered in m_pendingUploads, and
 * when the simulator reports that upload, onUploadReceived() pushes a file event into the chat and
 * serves the content. From then on the name of that event is the key for GetAssetRequest and
 * DeleteAssetRequest. Requests that create a fax job go to the fax area instead.
 */
#include "areas/AssetArea.h"

#include "PbxSimulator.h"
#include "areas/EventArea.h"
#include "areas/FaxArea.h"

#include <QDateTime>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> AssetArea::cases() const
{
    return { ClientMessage::kCreateAssetRequest, ClientMessage::kGetAssetRequest,
        ClientMessage::kDeleteAssetRequest };
}

// Clears only the lists of received requests. Files on offer, their chats and uploads still
// awaited stay, so a test can reset its record midway.
void AssetArea::clearRecord()
{
    m_created.clear();
    m_requested.clear();
    m_deleted.clear();
}

QList<SimulatorArea::ServerMessage> AssetArea::answer(const ClientMessage& message, int connection)
{
    // Connected on the first request and only once. An upload can matter here only after a create
    // request, which has passed through this point.
    if (!m_listening) {
        m_listening = true;
        QObject::connect(simulator(), &PbxSimulator::uploadReceived, simulator(),
            [this](const QString& id) { onUploadReceived(id); });
    }
    ServerMessage reply;
    reply.set_id(message.id());
    if (message.msg_case() == ClientMessage::kCreateAssetRequest) {
        const auto& request = message.createassetrequest();
        const Created created { QString::fromStdString(request.parent()),
            QString::fromStdString(request.fileasset().display_name()),
            QByteArray::fromStdString(request.fileasset().preview()),
            QByteArray::fromStdString(request.fileasset().thumbnail()) };
        // Noted before the failure check, so refused requests are in the record as well.
        m_created.append(created);
        // Each queued failure is used up by one request. The three kinds of request share the
        // queue, so with one failure queued the next request of whichever kind fails and the one
        // after it succeeds.
        if (!m_failures.isEmpty()) {
            reply.mutable_failure()->set_message(m_failures.takeFirst().toStdString());
            return { reply };
        }
        // A fax to send: the fax server keeps it as a waiting job.
        if (created.parent.startsWith(QLatin1String("faxserver/waiting/")))
            return { simulator()->area<FaxArea>()->createJob(message) };
        const QUrl url = simulator()->uploadUrl();
        // The last segment of the upload path is the key: a path ending in "/abc" is stored under
        // "abc". onUploadReceived() looks up the id it is given in the same table, so the two must
        // agree.
        m_pendingUploads.insert(url.path().section(QLatin1Char('/'), -1), created);
        reply.mutable_createassetresponse()->set_url(url.toString().toStdString());
        return { reply };
    }
    if (message.msg_case() == ClientMessage::kDeleteAssetRequest) {
        // The file goes, and the chat learns it from an event.
        const QString name = QString::fromStdString(message.deleteassetrequest().name());
        m_deleted.append(name);
        // A refused deletion returns before anything changes: the file stays available and no
        // event is sent.
        if (!m_failures.isEmpty()) {
            reply.mutable_failure()->set_message(m_failures.takeFirst().toStdString());
            return { reply };
        }
        m_assets.remove(name);
        qv::proto::event::Event event;
        const QString user = simulator()->resourceOf(connection);
        // The user of the requesting connection is named as the source; m_userName stands in when
        // the connection has none.
        event.set_source((user.isEmpty() ? m_userName : user).toStdString());
        event.set_target(m_targets.value(name).toStdString());
        event.mutable_payload()->mutable_asset_fileassetdeleted()->set_deleted_asset(name.toStdString());
        // The event is pushed before the reply is returned. A name that is not in m_assets is
        // treated the same way and also succeeds.
        simulator()->pushEvent(event);
        reply.mutable_deleteassetresponse();
        return { reply };
    }
    // The other two kinds have returned by now, so what remains of cases() is GetAssetRequest.
    const QString name = QString::fromStdString(message.getassetrequest().name());
    m_requested.append(name);
    if (!m_failures.isEmpty()) {
        reply.mutable_failure()->set_message(m_failures.takeFirst().toStdString());
        return { reply };
    }
    const auto found = m_assets.constFind(name);
    if (found == m_assets.constEnd()) {
        reply.mutable_failure()->set_reason(qv::proto::base::Failure::FAILURE_BAD_REQUEST);
        reply.mutable_failure()->set_message("not found");
        return { reply };
    }
    // The answer holds an address only; the client fetches the content from there in a separate
    // step.
    reply.mutable_getassetresponse()->set_url(found->toString().toStdString());
    return { reply };
}

void AssetArea::onUploadReceived(const QString& id)
{
    // Ids that were not handed out for an asset, or were already dealt with, are ignored.
    const auto pending = m_pendingUploads.constFind(id);
    if (pending == m_pendingUploads.constEnd())
        return;
    // Copied before the removal, which invalidates the iterator.
    const Created created = *pending;
    m_pendingUploads.remove(id);
    // Relies on the upload just reported being the last one in the simulator's list.
    const PbxSimulator::Upload upload = simulator()->uploads().last();
    const QList<PbxSimulator::UploadPart> parts
        = PbxSimulator::multipartParts(upload.contentType, upload.body);
    // An upload must consist of exactly one part. Otherwise no event is sent, and as its pending
    // entry is already gone, the client has to start with a new create request.
    if (parts.size() != 1)
        return;

    qv::proto::event::Event event;
    event.set_source(m_userName.toStdString());
    // The request's parent is the chat's name followed by "/assets/", which is 8 characters long:
    // "x/7/assets/" becomes "x/7". A parent without that ending is used unchanged.
    QString target = created.parent;
    if (target.endsWith(QLatin1String("/assets/")))
        target.chop(8);
    event.set_target(target.toStdString());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Splits milliseconds into whole seconds and nanoseconds: 1234567 ms becomes 1234 s and
    // 567000000 ns.
    event.mutable_update_time()->set_seconds(now / 1000);
    event.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    auto* asset = event.mutable_payload()->mutable_asset_fileasset();
    asset->set_display_name(created.displayName.toStdString());
    // The size is that of the content received, not a figure from the create request.
    asset->set_size(parts.first().body.size());
    if (!created.preview.isEmpty())
        asset->set_preview(created.preview.toStdString());
    if (!created.thumbnail.isEmpty())
        asset->set_thumbnail(created.thumbnail.toStdString());
    // Has to come before the next line, which reads the name of the newest event from the event
    // area; that name does not come from this method.
    simulator()->pushEvent(event);
    const QString eventName = simulator()->area<EventArea>()->events().last().name().c_str();
    // Both tables use the event's name: m_assets finds the download address, and m_targets finds
    // the chat to tell when the file is deleted.
    m_assets.insert(eventName, simulator()->serveFile(parts.first().body, created.displayName));
    m_targets.insert(eventName, target);
}

} // namespace pbxsim
