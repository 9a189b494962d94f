/*
 * Keeps the list of media streams (camera, screen and audio) that belong to calls, and carries
 * changes between the media server, the page that shows the streams, and the calls. Server reports
 * enter through onMediaConnected() and leave through cleanupMediaContext(); the user's own media
 * starts in sendMedia(), whose callback adds the published stream. Streams are tied to calls by a
 * parent identifier, so media may arrive before its call and be picked up by
 * onNewPhonecallInitialized(). The two previews point to the user's own camera and screen
 * publications. The services are fetched in initController(), which must run before the other
 * methods.
 */
#include "ui/mediastream/MediaStreamController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Group.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/NameUtils.h"
#include "data/roster/RosterList.h"
#include "service/call/PhonecallService.h"
#include "service/store/RosterStore.h"
#include "service/store/registry/Registry.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "ui/chat/ChatController.h"
#include "ui/main/MainFormController.h"
#include "ui/video/VideoFormController.h"

#include <QLoggingCategory>
#include <QPointer>

namespace ui::mediastream {

// The category name switches this output in Qt's filter rules, e.g.
// "controller.MediaStreamController.debug=true".
Q_LOGGING_CATEGORY(lcMediaStreams, "controller.MediaStreamController")

using data::MediaStreamPtr;
using data::call::PhonecallPtr;
using data::ui::MediaStream;

MediaStreamController::MediaStreamController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("MediaStreamController"));
    // The environment's sending flag is derived from the camera preview. Code that sets or resets
    // m_cameraPreview must therefore emit cameraPreviewChanged(), or onMediaConnected() would read
    // a stale flag.
    connect(this, &MediaStreamController::cameraPreviewChanged, this,
        [this] { account()->environment()->setSendingVideo(!m_cameraPreview.isNull()); });
}

MediaStreamController::~MediaStreamController() = default;

void MediaStreamController::initController()
{
    service::Registry* registry = getRegistry();
    m_media = registry->get<service::MediaStreamService>();
    m_phonecalls = registry->get<service::PhonecallService>();
    m_vidora = registry->get<service::VidoraService>();
    m_mainForm = registry->get<ui::MainFormController>();
    m_videoForm = registry->get<ui::VideoFormController>();

    // The service gets a question to ask, not a copy of the list: each call of the function
    // searches the streams held at that moment, under either of their names.
    m_media->setKnownMedia([this](const QString& name) { return !findStreamByMediaName(name).isNull(); });
    connect(m_media.data(), &service::MediaStreamService::mediaConnected, this,
        &MediaStreamController::onMediaConnected);
    // The server has already ended these media, so they are cleaned up as remotely initiated and
    // no delete request goes back.
    connect(m_media.data(), &service::MediaStreamService::mediaDisconnected, this,
        [this](const QStringList& names) {
            for (const QString& name : names)
                cleanupMediaContext(name, MediaStream::None, true);
        });

    data::Account* account = this->account();
    connect(account->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
        &MediaStreamController::onNewPhonecallInitialized);
    // The phonecall service follows the list through these two signals, so code that changes
    // m_streams has to emit them for every stream added or removed.
    connect(this, &MediaStreamController::streamAdded, m_phonecalls.data(),
        &service::PhonecallService::onStreamAdded);
    connect(this, &MediaStreamController::streamRemoved, m_phonecalls.data(),
        &service::PhonecallService::onStreamRemoved);
    connect(
        m_vidora.data(), &service::VidoraService::vidoraReady, this, &MediaStreamController::onVidoraReady);
    connect(m_vidora.data(), &service::VidoraService::stopView, this, &MediaStreamController::onStopView);
    // Roster entries that are not groups fail the cast and are ignored. The unique connection
    // keeps a group that is reported twice from sending two delete requests per hangup.
    connect(account->roster(), &data::roster::RosterList::groupAdded, this,
        [this](const QSharedPointer<data::RosterItem>& item) {
            if (const auto group = item.objectCast<data::Group>())
                connect(group.data(), &data::Group::doHangupMediaStream, this,
                    &MediaStreamController::onHangupMediaStream, Qt::UniqueConnection);
        });
    // These four states mean that the connection is gone, so the streams are dropped locally. The
    // other states leave the list as it is.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        switch (this->account()->connectionState().value()) {
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
        case data::Account::ConnectionLoss:
            onDisconnect();
            break;
        default:
            break;
        }
    });
    m_vidora->publishObject(QStringLiteral("MediaStreamController"), this);
    m_vidora->allowPageSignal(this, "lockToLandscape()");
    m_vidora->allowPageSignal(this, "lockToPortrait()");
}

void MediaStreamController::stop()
{
    // Cleaning up removes entries from m_streams, so the loop runs over a copy; iterating over the
    // member itself would invalidate the iterators.
    const QList<MediaStreamPtr> streams = m_streams;
    // The streams go before the base class stops, and as locally initiated, so that delete
    // requests can still be sent for camera and screen streams.
    for (const MediaStreamPtr& stream : streams)
        cleanupMediaContext(stream->anyMediaName(), MediaStream::None, false);
    AbstractController::stop();
}

// ---- names

QString MediaStreamController::identifierForPhonecall(const PhonecallPtr& call) const
{
    // Builds the key that is compared with a stream's parentId(). A call with id 7 gives
    // "phonecalls/phonecall-7/media"; a group call gives the group's name followed by "/media". A
    // group call whose participant is not a group falls through to the first form, and a null call
    // gives an empty string, which onMediaConnected() treats as no call.
    if (!call)
        return QString();
    if (call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>())
            return QStringLiteral("%1/media").arg(group->name());
    }
    return QStringLiteral("phonecalls/phonecall-%1/media").arg(call->id());
}

QString MediaStreamController::identifierForMediaName(const QString& name) const
{
    return service::MediaStreamService::parentOfMediaName(name);
}

QString MediaStreamController::participantUriForPhonecall(const PhonecallPtr& call) const
{
    // The name under which the user takes part in the call's media. In a group it is the
    // participant name from the roster store; without a store, a group or such a name, it is the
    // account's own name. onMediaConnected() compares with it to recognise the user's own
    // publications, so sendMedia() must publish under the same name.
    if (call && call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>()) {
            if (getRegistry()->has<service::store::RosterStore>()) {
                const QString participant
                    = getRegistry()->get<service::store::RosterStore>()->participantName(
                        group->name(), account()->name());
                if (!participant.isEmpty())
                    return participant;
            }
        }
    }
    return account()->name();
}

// ---- the list

MediaStreamPtr MediaStreamController::findStreamByMediaName(const QString& name) const
{
    // A stream can carry two names, its own here and that of the participant's publication, and
    // either one finds it.
    for (const MediaStreamPtr& stream : m_streams) {
        if (stream->mediaName() == name || stream->participantMediaName() == name)
            return stream;
    }
    return {};
}

QList<MediaStreamPtr> MediaStreamController::findStreamsByParent(const QString& parent) const
{
    // The result is a separate list, so callers may remove streams from m_streams while they walk
    // through it.
    QList<MediaStreamPtr> found;
    for (const MediaStreamPtr& stream : m_streams) {
        if (stream->parentId() == parent)
            found.append(stream);
    }
    return found;
}

void MediaStreamController::addMediaStream(const MediaStreamPtr& stream)
{
    // Names are unique in the list. A second stream with a known name is dropped without a signal,
    // so receivers of streamAdded() see one addition per entry.
    if (findStreamByMediaName(stream->anyMediaName())) {
        qCWarning(lcMediaStreams) << "stream with name" << stream->anyMediaName() << "already added";
        return;
    }
    m_streams.append(stream);
    qCDebug(lcMediaStreams).nospace() << "Added MediaStream " << m_streams.size() << ": "
                                      << stream->anyMediaName() << " " << stream->type();
    Q_EMIT streamAdded(stream);
}

void MediaStreamController::removeMediaStream(const QString& name)
{
    for (qsizetype i = 0; i < m_streams.size(); ++i) {
        // This copy of the shared pointer keeps the stream alive after removeAt(), for the log,
        // the disconnect and the signal.
        const MediaStreamPtr stream = m_streams.at(i);
        if (stream->mediaName() != name && stream->participantMediaName() != name)
            continue;
        m_streams.removeAt(i);
        qCDebug(lcMediaStreams) << "Removed MediaStream" << stream->anyMediaName() << ": " << stream->type();
        disconnect(stream.data(), nullptr, this, nullptr);
        // Emitted after the removal, so receivers that search the list no longer find the stream.
        Q_EMIT streamRemoved(stream);
        return;
    }
}

// The pointer is borrowed: the shared pointers keep the ownership, and the stream may be deleted
// once it leaves the list. Null when no stream has the name.
data::ui::MediaStream* MediaStreamController::mediaStreamByName(const QString& mediaName) const
{
    return findStreamByMediaName(mediaName).data();
}

bool MediaStreamController::contains(const QString& participantName) const
{
    for (const MediaStreamPtr& stream : m_streams) {
        if (data::NameUtils::mediaNameToGroupName(stream->anyMediaName()) == participantName)
            return true;
    }
    return false;
}

// ---- the page

QByteArray MediaStreamController::defaultAvatar() const
{
    return data::AvatarCache::findAvatar(QStringLiteral("dark-person-icon"));
}

void MediaStreamController::sendAddMedia(const MediaStreamPtr& stream)
{
    QByteArray avatar = stream->participantAvatar();
    if (avatar.isEmpty())
        avatar = defaultAvatar();
    m_media->showOnPage(stream, avatar);
}

void MediaStreamController::sendAudioParticipant(const QSharedPointer<data::Contact>& contact)
{
    QByteArray avatar = contact->avatar();
    if (avatar.isEmpty())
        avatar = defaultAvatar();
    m_media->showParticipantOnPage(contact->name(), contact->fullName(), avatar);
}

// Brings a newly ready page up to date with the active call. Audio that onMediaConnected() held
// back is shown now, and camera and screen publications are requested. In a call that is not a
// group call, both sides are also sent as audio participants, so that they appear without any
// video.
void MediaStreamController::onVidoraReady()
{
    qCDebug(lcMediaStreams) << "MediaStreamController::onVidoraReady";
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call)
        return;
    const QList<MediaStreamPtr> streams = findStreamsByParent(identifierForPhonecall(call));
    if (!call->isGroupCall()) {
        sendAudioParticipant(account()->sharedUser());
        if (call->participant())
            sendAudioParticipant(call->participant());
    }
    for (const MediaStreamPtr& stream : streams) {
        if (stream->type() == MediaStream::PublishCamera || stream->type() == MediaStream::PublishScreen)
            startRequestMedia(stream);
        else if (stream->type() == MediaStream::AsteriskAudio || stream->type() == MediaStream::PublishAudio)
            sendAddMedia(stream);
    }
}

void MediaStreamController::onStopView()
{
    // The previews come before the check for a call, so they are ended even when no call is
    // active.
    if (m_screenPreview)
        sendDeleteMediaRequest(m_screenPreview->mediaName());
    if (m_cameraPreview)
        sendDeleteMediaRequest(m_cameraPreview->mediaName());
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call)
        return;
    // Of the call's streams, only those subscribed to are ended; the other side's publications
    // stay in the list and can be requested again. This method only sends requests and leaves the
    // entries to the cleanup.
    for (const MediaStreamPtr& stream : findStreamsByParent(identifierForPhonecall(call))) {
        if (stream->isSubscriberStream())
            sendDeleteMediaRequest(stream->mediaName());
    }
}

// ---- requests to the server

void MediaStreamController::sendMedia(StreamType type)
{
    data::Account* account = this->account();
    if (!account->environment()->videoAvailable())
        return;
    qCDebug(lcMediaStreams) << "Entering sendVideo function";
    // Exactly one call is required: with none there is nothing to attach the video to, and with
    // two the request is refused as well.
    if (account->calls()->callsCount() != 1) {
        qCWarning(lcMediaStreams) << "One active phonecall is necessary to start video";
        return;
    }
    const PhonecallPtr call = account->calls()->activeCall(QString());
    if (!call)
        return;
    // A call in another state is only logged; publishing goes on.
    if (!call->internal() || !call->isBusy())
        qCWarning(lcMediaStreams) << "Active call has wrong state";
    const QString parent = identifierForPhonecall(call);
    const QString participant = participantUriForPhonecall(call);
    if (type != MediaStream::PublishScreen && type != MediaStream::PublishCamera) {
        qCWarning(lcMediaStreams) << "Only Screen or camera can be sent. Submitted type was" << type;
        return;
    }
    // The callback runs when the publication is there, and the call may have ended by then. The
    // weak pointer does not prolong the call's life and lets the callback drop the late stream.
    QWeakPointer<data::call::Phonecall> weakCall = call;
    m_media->publish(parent, participant, type, this, [this, type, weakCall](const MediaStreamPtr& stream) {
        if (!weakCall.toStrongRef()) {
            qCWarning(lcMediaStreams) << "Related phonecall has already ended";
            return;
        }
        // The stream is in the list before the preview is set, so receivers of
        // cameraPreviewChanged() can already find it by name.
        addMediaStream(stream);
        sendAddMedia(stream);
        if (type == MediaStream::PublishCamera)
            setCameraPreview(stream);
        else
            m_screenPreview = stream;
    });
}

void MediaStreamController::setCameraPreview(const MediaStreamPtr& stream)
{
    m_cameraPreview = stream;
    Q_EMIT cameraPreviewChanged();
}

void MediaStreamController::startRequestMedia(const MediaStreamPtr& stream)
{
    if (!account()->environment()->videoAvailable())
        return;
    // Only a publication not yet subscribed to can be requested. Audio is shown without a request,
    // and a subscriber stream already has its media.
    if (stream->isSubscriberStream() || stream->requestingMedia()
        || stream->type() == MediaStream::AsteriskAudio || stream->type() == MediaStream::PublishAudio) {
        qCWarning(lcMediaStreams).nospace()
            << "Cannot request media for " << stream->anyMediaName()
            << ". Type is not requestable or a request is already in progress.";
        return;
    }
    // Set before the request goes out, so that a second call for the same stream is refused while
    // this one is pending.
    stream->setRequestingMedia(true);
    m_media->subscribe(stream);
}

void MediaStreamController::sendDeleteMediaRequest(const QString& name)
{
    m_media->deleteMedia(name);
}

void MediaStreamController::sendOffer(MediaStreamPtr context, const QString& sdp)
{
    if (context)
        m_media->sendOffer(context->mediaName(), sdp);
}

void MediaStreamController::sendAnswer(MediaStreamPtr context, const QString& sdp)
{
    if (context)
        m_media->sendAnswer(context->mediaName(), sdp);
}

// ---- media of the server

void MediaStreamController::onMediaConnected(const QList<MediaStreamPtr>& reported)
{
    qCDebug(lcMediaStreams) << "Processing MediaConnectedEvent";
    data::Account* account = this->account();
    // Both names stay empty without a call. Then no report counts as the user's own and none is
    // requested; the streams are just added to the list.
    QString ownParticipant;
    QString callParent;
    if (account->calls()->callsCount() > 0) {
        const PhonecallPtr call = account->calls()->activeCall(QString());
        ownParticipant = participantUriForPhonecall(call);
        callParent = identifierForPhonecall(call);
    }
    for (const MediaStreamPtr& remote : reported) {
        const QString name = remote->participantMediaName();
        const QString parent = remote->parentId();
        const StreamType type = remote->type();
        if (!ownParticipant.isEmpty() && remote->participant() == ownParticipant) {
            // The user's own publication (from another of the user's clients).
            if (!findStreamByMediaName(name)) {
                const MediaStreamPtr stream = MediaStream::publisherStream(
                    remote->originalMedia(), parent, name, remote->participant(), type, account);
                addMediaStream(stream);
                // The flag follows the camera preview, so this stops the camera of this client
                // when the user publishes from another one.
                if (account->environment()->sendingVideo())
                    stopCamera();
                sendAddMedia(stream);
            }
            continue;
        }
        if (findStreamByMediaName(name)) {
            qCWarning(lcMediaStreams) << "stream with name" << name << "already added";
            continue;
        }
        // Added even when it belongs to no current call: onNewPhonecallInitialized() looks for it
        // by its parent once the call exists.
        addMediaStream(remote);
        if (parent != callParent || callParent.isEmpty())
            continue;
        if (type == MediaStream::PublishCamera || type == MediaStream::PublishScreen) {
            startRequestMedia(remote);
            // One shared screen at a time: the newcomer wins and the user's own share ends.
            if (type == MediaStream::PublishScreen && m_screenPreview) {
                qCDebug(lcMediaStreams) << "Stop screenshare as someone else started a screenshare session";
                stopScreen();
            }
            Q_EMIT m_videoForm->showVidora();
        } else if (m_vidora->wsStarted()) {
            sendAddMedia(remote);
        }
    }
}

// The common way out for a stream. The name may be either of its two names; a filter other than
// None leaves streams of another type untouched; remoteInitiated suppresses the delete request to
// the server. An unknown name is only logged, so a second cleanup of the same stream does no harm.
void MediaStreamController::cleanupMediaContext(const QString& name, StreamType filter, bool remoteInitiated)
{
    const MediaStreamPtr stream = findStreamByMediaName(name);
    if (!stream) {
        qCDebug(lcMediaStreams).nospace() << "Context for media name " << name << " not found";
        return;
    }
    if (filter != MediaStream::None && stream->type() != filter) {
        qCDebug(lcMediaStreams).nospace()
            << "Context " << name << " doesn't match type filter: " << stream->type() << "=" << filter;
        return;
    }
    qCDebug(lcMediaStreams).nospace()
        << "Cleaning up context for mediaName " << stream->anyMediaName() << " (searched for " << name << ")";
    // A subscriber stream is taken off the page under its own media name, even when the
    // participant's name was passed in.
    m_media->removeFromPage(stream->isSubscriberStream() ? stream->mediaName() : name);

    // Noted before toRemoteStream() or the removal, so that the preview checks at the end compare
    // the name the stream had on entry.
    const QString ownMediaName = stream->mediaName();
    // A participant's publication carries a participantMediaName; the user's own camera or screen
    // published from here has none.
    const bool ownPublication
        = (stream->type() == MediaStream::PublishCamera || stream->type() == MediaStream::PublishScreen)
        && stream->participantMediaName().isEmpty();
    if (stream->isSubscriberStream() || ownPublication) {
        // Tells the end of a subscription from the end of the publication. Take a subscriber
        // stream with own name "a" and participant name "b": cleaning up "a" turns it back into a
        // remote stream that stays listed and can be requested again, while "b" removes the entry.
        if (stream->mediaName() == name && !stream->participantMediaName().isEmpty())
            stream->toRemoteStream();
        else
            removeMediaStream(name);
        // The local pointer still holds the stream here, even if it has just left the list.
        if (!remoteInitiated && (stream->isCamera() || stream->isScreen()))
            sendDeleteMediaRequest(name);
    } else if (stream->isPublisherStream() && stream->participantMediaName() == name) {
        qCDebug(lcMediaStreams) << "Remote end stopped streaming, clean up MediaStream";
        removeMediaStream(name);
    } else if ((stream->type() == MediaStream::AsteriskAudio || stream->type() == MediaStream::PublishAudio)
        && !stream->mediaName().isEmpty() && stream->participantMediaName().isEmpty()) {
        qCDebug(lcMediaStreams) << "Remove local Asterisk Audio MediaStream";
        removeMediaStream(name);
    }
    // The preview is a second reference to the stream, so it must be released too. The signal also
    // clears the environment's sending flag.
    if (m_cameraPreview && m_cameraPreview->mediaName() == ownMediaName) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
    if (m_screenPreview && m_screenPreview->mediaName() == ownMediaName)
        m_screenPreview.reset();
    qCDebug(lcMediaStreams).nospace() << "Currently " << m_streams.size() << " media streams";
}

// ---- the views and the page

void MediaStreamController::sendVideo()
{
    if (!m_cameraPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishCamera);
}

void MediaStreamController::sendScreen()
{
    if (!m_screenPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishScreen);
}

void MediaStreamController::stopCamera()
{
    // The cleanup runs at once, so a listed stream is gone and the preview is empty when this
    // returns; switchCamera() relies on that.
    if (m_cameraPreview)
        cleanupMediaContext(m_cameraPreview->mediaName(), MediaStream::PublishCamera, false);
}

void MediaStreamController::stopScreen()
{
    if (m_screenPreview)
        cleanupMediaContext(m_screenPreview->mediaName(), MediaStream::PublishScreen, false);
}

void MediaStreamController::switchCamera()
{
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (!call || !m_cameraPreview)
        return;
    // The page opens the other camera and publishes it anew; the call must not report its video
    // gone meanwhile.
    call->blockSignals(true);
    const QString oldName = m_cameraPreview->mediaName();
    // Drops the watch of an earlier switch, so that at most one is connected.
    QObject::disconnect(m_switchWatch);
    QWeakPointer<data::call::Phonecall> weakCall = call;
    // Must be connected before stopCamera(), which emits streamRemoved() while it runs. The watch
    // ignores other streams, and once the old one is removed it lets the call's signals through
    // again and disconnects itself.
    m_switchWatch = connect(this, &MediaStreamController::streamRemoved, this,
        [this, oldName, weakCall](const MediaStreamPtr& stream) {
            if (!stream || stream->anyMediaName() != oldName)
                return;
            if (const auto call = weakCall.toStrongRef())
                call->blockSignals(false);
            QObject::disconnect(m_switchWatch);
        });
    // The old publication goes at once, so that the new one is not refused while it exists.
    stopCamera();
    if (!m_cameraPreview && account()->environment()->videoAvailable())
        sendMedia(MediaStream::PublishCamera);
}

void MediaStreamController::mute()
{
    Q_EMIT account()->calls()->doMute();
}

void MediaStreamController::unmute()
{
    Q_EMIT account()->calls()->doUnmute();
}

void MediaStreamController::hangupAllCalls()
{
    account()->calls()->hangupAllCalls();
    quitVideoConference();
}

void MediaStreamController::quitVideoConference()
{
    // Leaves the video view but ends no call: the main window comes up, with the conversation of
    // the active call's participant if there is one.
    Q_EMIT m_mainForm->showMainForm();
    const PhonecallPtr call = account()->calls()->activeCall(QString());
    if (call && call->participant() && getRegistry()->has<ui::ChatController>())
        getRegistry()->get<ui::ChatController>()->openConversation(call->participant()->name(), -1);
}

// ---- calls

void MediaStreamController::onNewPhonecallInitialized(PhonecallPtr call)
{
    if (!call || !account()->environment()->videoAvailable())
        return;
    const QString parent = identifierForPhonecall(call);
    bool subscribed = false;
    // Media may have been reported before this call existed; onMediaConnected() then only listed
    // it, and the request is made up for here.
    for (const MediaStreamPtr& stream : findStreamsByParent(parent)) {
        if (stream->isPublisherStream() && stream->type() != MediaStream::AsteriskAudio) {
            startRequestMedia(stream);
            subscribed = true;
        }
    }
    // Shown once after the loop, however many streams were requested.
    if (subscribed)
        Q_EMIT m_videoForm->showVidora();
    // The unique connections keep a call or group that comes by again from triggering the handler
    // twice. For a group call, both the call and its group can report that the video is gone.
    connect(call.data(), &data::call::Phonecall::allVideoStreamsRemoved, this,
        &MediaStreamController::onAllVideoStreamsRemoved, Qt::UniqueConnection);
    if (call->isGroupCall()) {
        if (const auto group = call->participant().objectCast<data::Group>())
            connect(group.data(), &data::Group::allVideoStreamsRemoved, this,
                &MediaStreamController::onAllVideoStreamsRemoved, Qt::UniqueConnection);
    }
    // The identifier is worked out now and captured by value, so the cleanup needs neither the
    // call nor its group when the call finishes.
    connect(call.data(), &data::call::Phonecall::finished, this, [this, parent] { onCallFinished(parent); });
}

void MediaStreamController::onCallFinished(const QString& parent)
{
    qCDebug(lcMediaStreams) << "Phonecall ended, clean up eventual video stream contexts";
    for (const MediaStreamPtr& stream : findStreamsByParent(parent))
        cleanupMediaContext(stream->anyMediaName(), MediaStream::None, false);
    stopCamera();
    // The cleanup returns early when the list no longer holds the stream, which leaves the preview
    // set. This releases it in that case and clears the sending flag.
    if (m_cameraPreview) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
    stopScreen();
    m_screenPreview.reset();
}

void MediaStreamController::onAllVideoStreamsRemoved()
{
    m_mainForm->openMainLayout(QString());
    Q_EMIT allVideoStreamsRemoved();
}

void MediaStreamController::onHangupMediaStream(MediaStreamPtr stream)
{
    // Only asks the server; the entry stays in the list at this point.
    if (stream)
        sendDeleteMediaRequest(stream->anyMediaName());
}

void MediaStreamController::onDisconnect()
{
    // The list is emptied before the first signal: with three streams, the receiver of the first
    // streamRemoved() already finds none. cleanupMediaContext() is not used here, as it would send
    // delete requests over a lost connection.
    const QList<MediaStreamPtr> streams = std::exchange(m_streams, {});
    for (const MediaStreamPtr& stream : streams) {
        disconnect(stream.data(), nullptr, this, nullptr);
        Q_EMIT streamRemoved(stream);
    }
    // The publications are gone with the connection: no preview, and the client sends no video.
    m_screenPreview.reset();
    if (m_cameraPreview) {
        m_cameraPreview.reset();
        Q_EMIT cameraPreviewChanged();
    }
}

} // namespace ui::mediastream
