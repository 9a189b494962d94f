// The demo's video room, as the demo's user meets it: against the simulator on 127.0.0.195 with
// the demo's data set, a call from the desk phone to the "Release planning" group (*42#2) joins the
// group's conference once the far end answers; the room's audio legs reach the group's
// participants (the dial-in guest as an anonymous one) and the video page, the members take turns
// talking, the user's camera goes out into the room's media, and the legs end with the call; the
// group's chat says when the guest joined and left, by the number the guest called from. A
// scripted page (a WebSocket speaking the page protocol) stands in for the web view.
#include "../../service/connection/ConnectionFixture.h"
#include "DemoDataSet.h"
#include "areas/MediaArea.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/device/DeviceList.h"
#include "data/roster/RosterList.h"
#include "service/call/PhonecallService.h"
#include "service/store/ChatMessageStore.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "support/VideoPage.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/roster/RosterController.h"
#include "ui/video/VideoFormController.h"

#include <QAbstractItemModelTester>
#include <QSqlRecord>

using data::call::PhonecallPtr;
using qv::proto::message::ClientMessage;
using testsupport::ClientToVidora;
using testsupport::VideoPage;

namespace {

constexpr int hostNumber = 195;
const QString kRoom = QStringLiteral("groups/group-2");

} // namespace

class TestDemoVideoRoom : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::PhonecallService* m_calls = nullptr;
    service::VidoraService* m_vidora = nullptr;
    ui::VideoFormController* m_videoForm = nullptr;
    ui::mediastream::MediaStreamController* m_streams = nullptr;
    service::store::ChatMessageStore* m_chatStore = nullptr;

    template<typename T>
    T* addController(T* controller)
    {
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        return controller;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_calls = f->add(new service::PhonecallService, 100);
        m_vidora = f->add(new service::VidoraService, 100);
        f->add(new service::MediaStreamService, 100);
        m_chatStore = f->add(new service::store::ChatMessageStore, 100);
        QVERIFY(f->startSimulator());
        pbxsim::DemoDataSet::apply(*f->sim, QStringLiteral("alice"), QStringLiteral("secret"));
        f->start();
        addController(new ui::MainFormController);
        m_videoForm = addController(new ui::VideoFormController);
        m_streams = addController(new ui::mediastream::MediaStreamController);
        auto* roster = addController(new ui::RosterController);
        m_videoForm->initController();
        m_streams->initController();
        roster->initController();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        f->account()->environment()->setVideoAvailable(true);
        QTRY_VERIFY(f->account()->devices()->at(QStringLiteral("desk")));
        f->account()->devices()->selectDevice(QStringLiteral("desk"));
    }

    // The services stop while the application still delivers deferred deletions: a request the
    // stop sends offline (a room's media taken down) is deleted, and with it its hold on the
    // connection.
    void cleanupTestCase()
    {
        f.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The group chat's lines of members joining and leaving, as the view shows them: their text
    // and when (the time of day, to the minute).
    QStringList groupChatMeta()
    {
        QStringList lines;
        QSqlQuery query = m_chatStore->selectGroupQuery(kRoom);
        while (query.next()) {
            std::unique_ptr<data::ChatMessage> message(
                data::ChatMessage::fromRecord(query.record(), *f->account()));
            if (message && (message->isParticipantAdded() || message->isParticipantDeleted()))
                lines.append(message->body() + " " + message->dateTime().toString("hh:mm"));
        }
        return lines;
    }

    void room()
    {
        QTRY_VERIFY_WITH_TIMEOUT(f->account()->roster()->findItem(kRoom).objectCast<data::Group>()
                && f->account()->roster()->findItem(kRoom).objectCast<data::Group>()->participants()->count()
                    > 1,
            20000);
        const auto group = f->account()->roster()->findItem(kRoom).objectCast<data::Group>();
        QAbstractItemModelTester participants(
            group->participants(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester active(
            group->activeParticipantsProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int members = group->participants()->count();
        const QStringList metaBefore = groupChatMeta();

        m_calls->dial(QStringLiteral("*42#2"));
        QTRY_VERIFY(f->account()->calls()->callsCount() == 1
            && !f->account()->calls()->allCalls().first()->isTemporaryCall());
        const PhonecallPtr call = f->account()->calls()->allCalls().first();
        QVERIFY(call->isGroupCall());
        QTRY_COMPARE_WITH_TIMEOUT(
            call->state(), data::call::Phonecall::Busy, pbxsim::DemoDataSet::answerDelayMs + 5000);

        // The room's legs: the user's, two members' and a guest's.
        QTRY_COMPARE(int(m_streams->findStreamsByParent(kRoom + QStringLiteral("/media")).size()), 4);
        const auto member = group->participants()->findParticipantByParticipantName(
            kRoom + QStringLiteral("/participants/user-4"));
        QVERIFY(member);
        QTRY_VERIFY(member->mediaAudioAvailable());
        QCOMPARE(group->participants()->count(), members + 1);
        QCOMPARE(group->activeParticipantsProxyModel()->rowCount(), 3);

        // The video page: the legs of the room, and the turns of who talks.
        QSignalSpy ready(m_vidora, &service::VidoraService::vidoraReady);
        Q_EMIT m_videoForm->showVidora();
        VideoPage page(QStringLiteral("http://127.0.0.1:%1").arg(m_vidora->httpPort()));
        page.open(m_vidora->wsPort(), QStringLiteral("/socket/") + m_vidora->pageToken());
        QTRY_VERIFY(ready.count() > 0 && page.socket.state() == QAbstractSocket::ConnectedState);
        QTRY_COMPARE(
            page.added([](const qv::proto::rtc::Media& m) { return m.has_asteriskaudio(); }).size(), 4);
        QVERIFY(page.waitFor(ClientToVidora::kTalkingEvent, 2));

        // The user's camera goes out into the room.
        m_streams->sendVideo();
        QTRY_VERIFY(m_streams->cameraPreview());
        QCOMPARE(m_streams->cameraPreview()->parentId(), kRoom + QStringLiteral("/media"));

        f->account()->calls()->hangupAllCalls();
        QTRY_COMPARE(f->account()->calls()->callsCount(), 0);
        QTRY_VERIFY(m_streams->findStreamsByParent(kRoom + QStringLiteral("/media")).isEmpty());
        QTRY_COMPARE(group->participants()->count(), members);
        QVERIFY(!member->mediaAvailable());
        // The answers to the requests that took the user's media down have come back.
        QVERIFY(f->roundTrip());

        // The guest came and went with the call, named by the number it called from, at the
        // time it did (the minute may turn while the test runs).
        const QStringList meta = groupChatMeta().mid(0, groupChatMeta().size() - metaBefore.size());
        QCOMPARE(meta.size(), 2);
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList minutes { now.addSecs(-60).toString("hh:mm"), now.toString("hh:mm") };
        // Newest first.
        QVERIFY2(meta.at(0).startsWith("Participant +49 30 5550123 left "), qPrintable(meta.join('|')));
        QVERIFY2(meta.at(1).startsWith("Participant +49 30 5550123 joined "), qPrintable(meta.join('|')));
        for (const QString& line : meta)
            QVERIFY2(minutes.contains(line.section(' ', -1)), qPrintable(line));
    }
};

QTEST_MAIN(TestDemoVideoRoom)
#include "tst_demovideoroom.moc"
