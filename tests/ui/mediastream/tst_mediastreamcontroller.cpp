// The media of calls and group rooms between the video page and the PBX, against the simulator on
// 127.0.0.196: what a page gets when it starts, what a new call and its end do to the streams of
// its media collection, what the view's stop deletes, the call control the page reaches, talking
// and slow-link notices, requests that are refused, time out or fail, and a group room whose
// streams reach its participants (the roster's models checked by QAbstractItemModelTester), and the
// PBX's negotiation reaching the page only for the media of streams the client holds. A scripted
// page (a WebSocket speaking the page protocol) stands in for the web view.
#include "../../service/connection/ConnectionFixture.h"
#include "areas/MediaArea.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/MediaStream.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "support/VideoPage.h"
#include "ui/chat/ChatController.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/roster/RosterController.h"
#include "ui/video/VideoFormController.h"

#include <QAbstractItemModelTester>
#include <QSet>

using data::MediaStreamPtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::ui::MediaStream;
using qv::proto::message::ClientMessage;
using testsupport::ClientToVidora;
using testsupport::VideoPage;
using ui::mediastream::MediaStreamController;

namespace {

constexpr int hostNumber = 196;
constexpr qint64 kCallId = 7;
const QString kCallParent = QStringLiteral("phonecalls/phonecall-7/media");
const QString kGroup = QStringLiteral("groups/group-5");
const QString kGroupParent = kGroup + QStringLiteral("/media");
const QString kCarol = QStringLiteral("users/user-9");

qv::proto::rtc::Media media(
    const QString& name, const QString& participant, qv::proto::rtc::Media::TypeCase type)
{
    qv::proto::rtc::Media made;
    made.set_name(name.toStdString());
    made.set_participant(participant.toStdString());
    switch (type) {
    case qv::proto::rtc::Media::kPublishCamera:
        made.mutable_publishcamera();
        break;
    case qv::proto::rtc::Media::kPublishScreen:
        made.mutable_publishscreen();
        break;
    case qv::proto::rtc::Media::kAsteriskAudio:
        made.mutable_asteriskaudio()->set_display_name("+49 30 5550123");
        break;
    default:
        break;
    }
    return made;
}

} // namespace

class TestMediaStreamController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::VidoraService* m_vidora = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    ui::VideoFormController* m_videoForm = nullptr;
    ui::ChatController* m_chat = nullptr;
    MediaStreamController* m_streams = nullptr;
    pbxsim::MediaArea* m_area = nullptr;
    QSharedPointer<data::Group> m_group;
    std::unique_ptr<VideoPage> m_page;

    template<typename T>
    T* addController(T* controller)
    {
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        return controller;
    }

    // A connected internal call with Carol, or the group room's call; the active call.
    PhonecallPtr startCall(bool group = false, qint64 id = kCallId)
    {
        PhonecallPtr call(new Phonecall);
        call->initializeId(id);
        call->setInternal(true);
        call->setParticipant(group ? QSharedPointer<data::Contact>(m_group)
                                   : f->account()->roster()->findItem(kCarol).objectCast<data::Contact>());
        call->setState(Phonecall::Busy);
        f->account()->calls()->addNewCall(call);
        return call;
    }

    // Opens the view of the active call and connects a page to it.
    bool openPage()
    {
        QSignalSpy ready(m_vidora, &service::VidoraService::vidoraReady);
        Q_EMIT m_videoForm->showVidora();
        if (m_vidora->wsPort() == 0)
            return false;
        m_page = std::make_unique<VideoPage>(QStringLiteral("http://127.0.0.1:%1").arg(m_vidora->httpPort()));
        m_page->open(m_vidora->wsPort(), QStringLiteral("/socket/") + m_vidora->pageToken());
        return QTest::qWaitFor(
            [this, &ready] {
                return ready.count() > 0 && m_page->socket.state() == QAbstractSocket::ConnectedState;
            },
            10000);
    }

    // What the client sent the simulator of one kind, once everything sent before has arrived.
    QList<ClientMessage> sent(ClientMessage::MsgCase kind)
    {
        if (!f->roundTrip())
            return {};
        return m_area->requests(kind);
    }

    QSet<std::string> deleted()
    {
        QSet<std::string> names;
        for (const ClientMessage& message : sent(ClientMessage::kDeleteMediaRequest))
            names.insert(message.deletemediarequest().name());
        return names;
    }

    QList<std::string> subscribedPublishers()
    {
        QList<std::string> publishers;
        for (const ClientMessage& message : sent(ClientMessage::kCreateMediaRequest)) {
            if (message.createmediarequest().media().has_subscribevideo())
                publishers.append(message.createmediarequest().media().subscribevideo().publisher());
        }
        return publishers;
    }

    // A change of the mute state reaches the page after everything the client sent it before.
    bool pageMarker()
    {
        const qsizetype before = m_page->of(ClientToVidora::kDoMuteTrigger).size();
        f->account()->calls()->setMuted(!f->account()->calls()->muted());
        return m_page->waitFor(ClientToVidora::kDoMuteTrigger, before + 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        m_vidora = f->add(new service::VidoraService, 100);
        f->add(new service::MediaStreamService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<pbxsim::MediaArea>();
        QVERIFY(m_area);
        // Talking notices only where a test pushes them.
        m_area->setTalkingInterval(0);
        f->start();
        // The controllers as the running client has them, after the services they use.
        m_mainForm = addController(new ui::MainFormController);
        m_videoForm = addController(new ui::VideoFormController);
        m_streams = addController(new MediaStreamController);
        m_chat = addController(new ui::ChatController);
        auto* roster = addController(new ui::RosterController);
        m_videoForm->initController();
        m_streams->initController();
        m_chat->initController();
        roster->initController();
        QVERIFY(f->goOnline());
        f->account()->environment()->setVideoAvailable(true);

        // Carol, and the group room whose member she is.
        const auto carol = data::RosterUser::newShared(kCarol);
        carol->setFullName(QStringLiteral("Carol Clark"));
        f->account()->roster()->addItem(carol);
        m_group = data::Group::newShared(kGroup, f->account());
        m_group->setFullName(QStringLiteral("Release planning"));
        f->account()->roster()->addItem(m_group);
        m_group->participants()->addParticipant(data::GroupParticipantPtr::create(
            carol, kGroup + QStringLiteral("/participants/user-9"), kGroup));
    }

    void init()
    {
        m_area->clearRecord();
        m_area->setRefuseCreate(false);
        m_area->setIgnoreCreate(false);
        m_area->setRefuseDelete(false);
    }

    void cleanup()
    {
        f->account()->calls()->clear();
        if (m_page)
            QTRY_VERIFY(m_page->closed);
        m_page.reset();
        // The remote publications a test left behind.
        m_streams->onDisconnect();
        // The deletions the call's end sent reach the simulator before the next test clears its record.
        QVERIFY(f->roundTrip());
    }

    // A page that starts during a one-to-one call gets an audio tile for the user and one for the
    // other party, each with a name of its own; during a group call it gets none.
    void pageStart_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("one-to-one") << false;
        QTest::newRow("group room") << true;
    }

    void pageStart()
    {
        QFETCH(bool, group);
        startCall(group);
        QVERIFY(openPage());
        QVERIFY(pageMarker());
        const auto audio
            = m_page->added([](const qv::proto::rtc::Media& m) { return m.has_asteriskaudio(); });
        if (group) {
            QVERIFY(audio.isEmpty());
            return;
        }
        QCOMPARE(audio.size(), 2);
        QCOMPARE(QString::fromStdString(audio.at(0).media().participant()), f->account()->name());
        QCOMPARE(QString::fromStdString(audio.at(1).media().participant()), kCarol);
        QCOMPARE(QString::fromStdString(audio.at(1).display_name()), QStringLiteral("Carol Clark"));
        QVERIFY(audio.at(0).media().name() != audio.at(1).media().name());
        QVERIFY(audio.at(1).has_avatar());
        QVERIFY(subscribedPublishers().isEmpty());
    }

    // A publication whose subscription the server refused is subscribed again when the page starts.
    void pageStartSubscribesAgain()
    {
        startCall();
        m_area->setRefuseCreate(true);
        const QString camera = kCallParent + QStringLiteral("/media-40");
        QTest::ignoreMessage(QtWarningMsg, "Create media request failed \"media refused\"");
        m_area->pushConnected(media(camera, kCarol, qv::proto::rtc::Media::kPublishCamera));
        QTRY_VERIFY(m_streams->findStreamByMediaName(camera)
            && !m_streams->findStreamByMediaName(camera)->requestingMedia());
        m_area->setRefuseCreate(false);
        m_area->clearRecord();
        QVERIFY(openPage());
        QTRY_COMPARE(m_streams->findStreamByMediaName(camera)->type(), MediaStream::SubscribeCamera);
        QCOMPARE(subscribedPublishers(), QList<std::string>({ camera.toStdString() }));
    }

    // The view's stop deletes the user's camera and screen and the subscription of the active call,
    // and changes no stream until the server reports them disconnected.
    void stopViewDeletes()
    {
        startCall();
        QVERIFY(openPage());
        m_streams->sendVideo();
        QTRY_VERIFY(m_streams->cameraPreview());
        m_streams->sendScreen();
        QTRY_VERIFY(m_streams->screenPreview());
        const QString remote = kCallParent + QStringLiteral("/media-41");
        m_area->pushConnected(media(remote, kCarol, qv::proto::rtc::Media::kPublishCamera));
        QTRY_VERIFY(m_streams->findStreamByMediaName(remote)
            && m_streams->findStreamByMediaName(remote)->type() == MediaStream::SubscribeCamera);
        const MediaStreamPtr subscription = m_streams->findStreamByMediaName(remote);
        const std::set<std::string> expected { m_streams->cameraPreview()->mediaName().toStdString(),
            m_streams->screenPreview()->mediaName().toStdString(), subscription->mediaName().toStdString() };
        const int streams = int(m_streams->streams().size());
        m_area->clearRecord();

        Q_EMIT m_vidora->stopView();
        QCOMPARE(int(m_streams->streams().size()), streams);
        QVERIFY(m_streams->cameraPreview() && m_streams->screenPreview());
        const QSet<std::string> names = deleted();
        QCOMPARE(std::set<std::string>(names.cbegin(), names.cend()), expected);
        // The server's disconnects follow: the previews go, the subscription is a publication again.
        QTRY_VERIFY(!m_streams->cameraPreview() && !m_streams->screenPreview());
        QTRY_COMPARE(subscription->type(), MediaStream::PublishCamera);
    }

    // Publications of a call's media collection that came before the call are subscribed when the
    // call comes, and the video window is asked for; the end of the call deletes the subscriptions,
    // which fall back to publications, and the audio leg goes.
    void newCallAndItsEnd()
    {
        const QString camera = kCallParent + QStringLiteral("/media-50");
        const QString screen = kCallParent + QStringLiteral("/media-51");
        const QString audio = kCallParent + QStringLiteral("/media-52");
        for (const auto& [name, type] : { std::pair { camera, qv::proto::rtc::Media::kPublishCamera },
                 std::pair { screen, qv::proto::rtc::Media::kPublishScreen },
                 std::pair { audio, qv::proto::rtc::Media::kAsteriskAudio } })
            m_area->pushConnected(media(name, kCarol, type));
        QTRY_COMPARE(int(m_streams->streams().size()), 3);
        QVERIFY(subscribedPublishers().isEmpty());

        QSignalSpy show(m_videoForm, &ui::VideoFormController::showVidora);
        const PhonecallPtr call = startCall();
        QTRY_COMPARE(m_streams->findStreamByMediaName(camera)->type(), MediaStream::SubscribeCamera);
        QTRY_COMPARE(m_streams->findStreamByMediaName(screen)->type(), MediaStream::SubscribeScreen);
        QCOMPARE(show.count(), 1);
        const QList<std::string> publishers = subscribedPublishers();
        QCOMPARE(QSet<std::string>(publishers.cbegin(), publishers.cend()),
            QSet<std::string>({ camera.toStdString(), screen.toStdString() }));
        QVERIFY(openPage());
        const std::set<std::string> subscriptions {
            m_streams->findStreamByMediaName(camera)->mediaName().toStdString(),
            m_streams->findStreamByMediaName(screen)->mediaName().toStdString()
        };
        m_area->clearRecord();

        Q_EMIT call->finished(false, false);
        const QSet<std::string> names = deleted();
        QCOMPARE(std::set<std::string>(names.cbegin(), names.cend()), subscriptions);
        QVERIFY(!m_streams->findStreamByMediaName(audio));
        QCOMPARE(m_streams->findStreamByMediaName(camera)->type(), MediaStream::PublishCamera);
        QCOMPARE(m_streams->findStreamByMediaName(screen)->type(), MediaStream::PublishScreen);
        // The page goes with the servers, which close with the last call.
        QTRY_VERIFY(m_page->closed);
    }

    // The page's call control: mute and unmute ask the call list; ending the call hangs up every
    // call, shows the main window and opens the chat with the call's party.
    void callControl()
    {
        const PhonecallPtr call = startCall();
        QVERIFY(openPage());
        QSignalSpy mute(f->account()->calls(), &data::call::PhonecallList::doMute);
        QSignalSpy unmute(f->account()->calls(), &data::call::PhonecallList::doUnmute);
        m_streams->mute();
        m_streams->unmute();
        QCOMPARE(mute.count(), 1);
        QCOMPARE(unmute.count(), 1);

        QSignalSpy hangup(call.data(), &Phonecall::doHangup);
        QSignalSpy shown(m_mainForm, &ui::MainFormController::showMainForm);
        QSignalSpy opened(m_chat, &ui::ChatController::conversationOpened);
        m_streams->hangupAllCalls();
        QCOMPARE(hangup.count(), 1);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), kCarol);

        // Without a call only the main window shows.
        f->account()->calls()->clear();
        QTRY_VERIFY(m_page->closed);
        m_streams->quitVideoConference();
        QCOMPARE(shown.count(), 2);
        QCOMPARE(opened.count(), 1);
    }

    // The camera needs exactly one call.
    void cameraNeedsOneCall()
    {
        startCall();
        startCall(false, kCallId + 1);
        QTest::ignoreMessage(QtWarningMsg, "One active phonecall is necessary to start video");
        m_streams->sendVideo();
        QVERIFY(sent(ClientMessage::kCreateMediaRequest).isEmpty());
        QVERIFY(!m_streams->cameraPreview());
    }

    // Talking notices reach the page unchanged, whatever their media; a slow link changes nothing.
    void talkingAndSlowLink()
    {
        startCall();
        QVERIFY(openPage());
        m_area->pushTalking(QStringLiteral("groups/group-9/media/media-3"), true);
        QVERIFY(m_page->waitFor(ClientToVidora::kTalkingEvent));
        const auto talking = m_page->of(ClientToVidora::kTalkingEvent).constFirst().talkingevent();
        QCOMPARE(talking.media(), std::string("groups/group-9/media/media-3"));
        QVERIFY(talking.talking());

        const qsizetype received = m_page->received.size();
        const int streams = int(m_streams->streams().size());
        m_area->pushSlowlink(kCallParent + QStringLiteral("/media-1"), false, 12);
        QVERIFY(f->roundTrip());
        QVERIFY(pageMarker());
        QCOMPARE(m_page->received.size(), received + 1);
        QCOMPARE(int(m_streams->streams().size()), streams);
    }

    // The PBX's offers, answers and candidates reach the page unchanged for a media of a stream
    // the client holds; those of a media it holds no stream of are dropped with a warning.
    void negotiationToPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("what");
        QTest::newRow("offer") << int(ClientToVidora::kOfferEvent) << QStringLiteral("offer");
        QTest::newRow("answer") << int(ClientToVidora::kAnswerEvent) << QStringLiteral("answer");
        QTest::newRow("candidate") << int(ClientToVidora::kCandidateEvent) << QStringLiteral("candidate");
    }

    void negotiationToPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, what);
        const auto pageKind = ClientToVidora::MsgCase(kind);
        // The event of the kind for the media, as the server sends it, and its media as the page got it.
        const auto event = [pageKind](const QString& name) {
            qv::proto::message::ServerMessage message;
            if (pageKind == ClientToVidora::kOfferEvent)
                message.mutable_offerevent()->set_media(name.toStdString());
            else if (pageKind == ClientToVidora::kAnswerEvent)
                message.mutable_answerevent()->set_media(name.toStdString());
            else
                message.mutable_candidateevent()->set_media(name.toStdString());
            return message;
        };
        const auto mediaOf = [pageKind](const ClientToVidora& message) {
            if (pageKind == ClientToVidora::kOfferEvent)
                return message.offerevent().media();
            if (pageKind == ClientToVidora::kAnswerEvent)
                return message.answerevent().media();
            return message.candidateevent().media();
        };

        startCall();
        QVERIFY(openPage());
        const QString camera = kCallParent + QStringLiteral("/media-70");
        m_area->pushConnected(media(camera, kCarol, qv::proto::rtc::Media::kPublishCamera));
        // The client subscribes to the camera: the negotiation is about the subscription's own
        // media, known once the page was told of it.
        QString subscribed;
        QTRY_VERIFY([&] {
            for (const ClientToVidora& message : m_page->of(ClientToVidora::kAddMedia)) {
                if (message.addmedia().publishermedia().name() == camera.toStdString())
                    subscribed = QString::fromStdString(message.addmedia().media().name());
            }
            return !subscribed.isEmpty();
        }());
        QVERIFY(pageMarker());
        const qsizetype before = m_page->of(pageKind).size();

        const QString stranger = kCallParent + QStringLiteral("/media-71");
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(
                QStringLiteral("No MediaContext available for %1 with media \"%2\"").arg(what, stranger)));
        f->sim->push(event(stranger));
        f->sim->push(event(subscribed));
        QVERIFY(m_page->waitFor(pageKind, before + 1));
        QVERIFY(pageMarker());
        const QList<ClientToVidora> got = m_page->of(pageKind);
        QCOMPARE(got.size(), before + 1);
        QCOMPARE(mediaOf(got.constLast()), subscribed.toStdString());
    }

    // A subscription request that times out can be asked again.
    void retryAfterTimeOut()
    {
        startCall();
        m_area->setIgnoreCreate(true);
        const QString camera = kCallParent + QStringLiteral("/media-60");
        m_area->pushConnected(media(camera, kCarol, qv::proto::rtc::Media::kPublishCamera));
        QTRY_VERIFY(m_streams->findStreamByMediaName(camera));
        const MediaStreamPtr stream = m_streams->findStreamByMediaName(camera);
        QVERIFY(stream->requestingMedia());
        QTRY_VERIFY_WITH_TIMEOUT(!stream->requestingMedia(), 30000);
        m_area->setIgnoreCreate(false);
        m_streams->startRequestMedia(stream);
        QTRY_COMPARE(stream->type(), MediaStream::SubscribeCamera);
        QCOMPARE(subscribedPublishers().size(), 2);
    }

    // A camera switch whose deletion the server refuses still publishes the new camera and leaves
    // the call's signals unblocked.
    void switchWithRefusedDeletion()
    {
        const PhonecallPtr call = startCall();
        QVERIFY(openPage());
        m_streams->sendVideo();
        QTRY_VERIFY(m_streams->cameraPreview());
        const QString first = m_streams->cameraPreview()->mediaName();
        m_area->setRefuseDelete(true);
        m_streams->switchCamera();
        QTRY_VERIFY(m_streams->cameraPreview() && m_streams->cameraPreview()->mediaName() != first);
        QVERIFY(!call->signalsBlocked());
        QCOMPARE(deleted(), QSet<std::string>({ first.toStdString() }));
    }

    // The group room: its participants' audio legs, a guest who dialled in and a member's camera
    // reach the group's participants (a guest as an anonymous participant of its own); the last
    // picture's end is announced, and the guest goes with its leg. The models stay sound throughout.
    void groupRoom()
    {
        QAbstractItemModelTester participants(
            m_group->participants(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester all(
            m_group->participantsProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester active(
            m_group->activeParticipantsProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester video(m_group->activeVideoParticipantsProxyModel(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        startCall(true);
        QVERIFY(openPage());
        const QString member = kGroup + QStringLiteral("/participants/user-9");
        const QString leg = kGroupParent + QStringLiteral("/media-70");
        const QString guest = kGroupParent + QStringLiteral("/media-71");
        const QString camera = kGroupParent + QStringLiteral("/media-72");
        m_area->pushConnected(media(leg, member, qv::proto::rtc::Media::kAsteriskAudio));
        m_area->pushConnected(media(
            guest, kGroup + QStringLiteral("/participants/unknown"), qv::proto::rtc::Media::kAsteriskAudio));
        m_area->pushConnected(media(camera, member, qv::proto::rtc::Media::kPublishCamera));
        QTRY_COMPARE(m_streams->findStreamByMediaName(camera)
                ? m_streams->findStreamByMediaName(camera)->type()
                : MediaStream::None,
            MediaStream::SubscribeCamera);

        const data::GroupParticipantPtr carol
            = m_group->participants()->findParticipantByParticipantName(member);
        QVERIFY(carol);
        QVERIFY(carol->mediaAudioAvailable());
        QVERIFY(carol->mediaCameraAvailable());
        QCOMPARE(m_group->participants()->count(), 2);
        QCOMPARE(m_group->activeVideoParticipantsProxyModel()->rowCount(), 1);
        QVERIFY(m_group->containsVideo());
        data::GroupParticipantPtr anonymous;
        for (const data::GroupParticipantPtr& participant : m_group->participants()->participants()) {
            if (participant->isAnonymous())
                anonymous = participant;
        }
        QVERIFY(anonymous);
        QCOMPARE(anonymous->anonymousDisplayName(), QStringLiteral("+49 30 5550123"));
        // The page shows the legs of the room and the member's camera.
        QTRY_COMPARE(
            m_page->added([](const qv::proto::rtc::Media& m) { return m.has_asteriskaudio(); }).size(), 2);
        QCOMPARE(
            m_page->added([](const qv::proto::rtc::Media& m) { return m.has_subscribevideo(); }).size(), 1);
        // The streams the page's call from the group view ends: the guest's leg.
        m_area->clearRecord();
        m_group->removeParticipant(anonymous->participantName());
        QCOMPARE(deleted(), QSet<std::string>({ guest.toStdString() }));

        QSignalSpy gone(m_streams, &MediaStreamController::allVideoStreamsRemoved);
        QSignalSpy mainLayout(m_mainForm, &ui::MainFormController::loadMainLayout);
        m_area->pushDisconnected(camera);
        QTRY_COMPARE(gone.count(), 1);
        QVERIFY(!carol->mediaCameraAvailable());
        QVERIFY(carol->mediaAudioAvailable());
        QCOMPARE(m_group->activeVideoParticipantsProxyModel()->rowCount(), 0);
        QCOMPARE(mainLayout.count(), 1);

        m_area->pushDisconnected(guest);
        QTRY_COMPARE(m_group->participants()->count(), 1);
        m_area->pushDisconnected(leg);
        QTRY_VERIFY(!carol->mediaAvailable());
    }
};

QTEST_MAIN(TestMediaStreamController)
#include "tst_mediastreamcontroller.moc"
