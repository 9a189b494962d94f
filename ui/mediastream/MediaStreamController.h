#pragma once

#include "data/chat/MediaStream.h"
#include "ui/controller/AbstractController.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace data::call {
class Phonecall;
}

namespace service {
class MediaStreamService;
class PhonecallService;
class VidoraService;
} // namespace service

namespace ui {
class MainFormController;
class VideoFormController;
} // namespace ui

namespace ui::mediastream {

// The client's side of the video in calls and group calls. It asks the PBX to create and delete
// media (the user's camera and screen, and subscriptions to the publications of others), keeps one
// MediaStream per media it learns of, relays offers, answers and ICE candidates between the PBX and
// the video page, and tells the page which media to show. The phone-call service and the roster
// attach the streams it announces to calls and group participants.
class MediaStreamController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(data::ui::MediaStream* cameraPreview READ cameraPreview NOTIFY cameraPreviewChanged)

public:
    using StreamType = data::ui::MediaStream::StreamType;

    explicit MediaStreamController(QObject* parent = nullptr);
    ~MediaStreamController() override;

    void initController() override;
    void stop() override;

    data::ui::MediaStream* cameraPreview() const { return m_cameraPreview.data(); }
    data::ui::MediaStream* screenPreview() const { return m_screenPreview.data(); }
    bool hasStreams() const { return !m_streams.isEmpty(); }
    QList<data::MediaStreamPtr> streams() const { return m_streams; }

    Q_INVOKABLE void sendVideo();
    Q_INVOKABLE void sendScreen();
    Q_INVOKABLE void stopCamera();
    Q_INVOKABLE void stopScreen();
    Q_INVOKABLE void switchCamera();
    Q_INVOKABLE void mute();
    Q_INVOKABLE void unmute();
    Q_INVOKABLE void hangupAllCalls();
    Q_INVOKABLE void quitVideoConference();
    Q_INVOKABLE void setOrientationToPortrait() { Q_EMIT lockToPortrait(); }
    Q_INVOKABLE void setOrientationToLandscape() { Q_EMIT lockToLandscape(); }
    Q_INVOKABLE data::ui::MediaStream* mediaStreamByName(const QString& mediaName) const;
    Q_INVOKABLE bool contains(const QString& participantName) const;

    data::MediaStreamPtr findStreamByMediaName(const QString& name) const;
    QList<data::MediaStreamPtr> findStreamsByParent(const QString& parent) const;
    void addMediaStream(const data::MediaStreamPtr& stream);
    void removeMediaStream(const QString& name);
    void startRequestMedia(const data::MediaStreamPtr& stream);
    void cleanupMediaContext(const QString& name, StreamType filter, bool remoteInitiated);

    QString identifierForPhonecall(const QSharedPointer<data::call::Phonecall>& call) const;
    QString identifierForMediaName(const QString& name) const;
    QString participantUriForPhonecall(const QSharedPointer<data::call::Phonecall>& call) const;

    // Media the server reports connected, as the media service hands them on.
    void onMediaConnected(const QList<data::MediaStreamPtr>& reported);

public Q_SLOTS:
    void sendOffer(data::MediaStreamPtr context, const QString& sdp);
    void sendAnswer(data::MediaStreamPtr context, const QString& sdp);
    void onVidoraReady();
    void onNewPhonecallInitialized(QSharedPointer<data::call::Phonecall> call);
    void onAllVideoStreamsRemoved();
    void onHangupMediaStream(data::MediaStreamPtr stream);
    void onDisconnect();

Q_SIGNALS:
    void cameraPreviewChanged();
    void allVideoStreamsRemoved();
    void lockToPortrait();
    void lockToLandscape();
    void streamAdded(data::MediaStreamPtr stream);
    void streamRemoved(data::MediaStreamPtr stream);

private:
    void sendMedia(StreamType type);
    void sendDeleteMediaRequest(const QString& name);
    void sendAddMedia(const data::MediaStreamPtr& stream);
    void sendAudioParticipant(const QSharedPointer<data::Contact>& contact);
    void onStopView();
    void onCallFinished(const QString& parent);
    void setCameraPreview(const data::MediaStreamPtr& stream);
    QByteArray defaultAvatar() const;

    QSharedPointer<service::MediaStreamService> m_media;
    QSharedPointer<service::PhonecallService> m_phonecalls;
    QSharedPointer<service::VidoraService> m_vidora;
    QSharedPointer<ui::MainFormController> m_mainForm;
    QSharedPointer<ui::VideoFormController> m_videoForm;
    data::MediaStreamPtr m_cameraPreview;
    data::MediaStreamPtr m_screenPreview;
    QList<data::MediaStreamPtr> m_streams;
    QMetaObject::Connection m_switchWatch;
};

} // namespace ui::mediastream
