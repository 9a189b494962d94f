// The notification controller among the client's services, against the simulator on 127.0.0.157
// (pbx157.quvera.test) with the demo's data set; its windows are the client's views on the
// offscreen platform. It covers the wiring of the events and its switching on and off, the
// windows' ids, places and closing, the settings with their store and their page, the rules by
// event, and the desktop's notifications through a recording stand-in of the service. The
// controllers the notifications only pass on to (sound, video, WhatsApp, the PDF folder) are
// stand-ins without their start.
#include "../../service/call/CallSession.h"
#include "../../service/journal/JournalEvents.h"
#include "DemoDataSet.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "areas/EventArea.h"
#include "areas/GroupArea.h"
#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/roster/AvatarCache.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "platform/Notifications.h"
#include "service/call/OutboundService.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/contact/ContactService.h"
#include "service/fax/PDFFaxJob.h"
#include "service/fax/PrintFolderService.h"
#include "service/group/GroupService.h"
#include "service/journal/JournalService.h"
#include "service/notification/NotificationPresenter.h"
#include "service/notification/NotificationService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/WhatsappStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/whatsapp/WhatsappService.h"
#include "ui/action/ActionsController.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/controller/ViewHost.h"
#include "ui/fax/PDFWatcherController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NativeNotifier.h"
#include "ui/notification/NotificationController.h"
#include "ui/roster/RosterController.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using ui::NotificationController;

namespace {

// How long a wait for what the simulator's events bring about may take: on a loaded machine the
// sanitizer build takes seconds for what takes milliseconds alone.
constexpr int kWaitMs = 20000;

constexpr int hostNumber = 157;
const QString ownName = QStringLiteral("users/user-1");

// A controller of the client started without its start: the notifications only pass on to it.
template<typename Base>
class StandIn : public Base
{
public:
    void initController() override { }
};

// The desktop's notification service as a recorder.
class RecordingNotifications : public platform::Notifications
{
public:
    struct Call
    {
        QString method;
        quint32 id = 0;
        QString summary;
        QString body;
        QStringList actions;
    };

    QList<Call> calls;
    quint32 next = 0;
    bool available = true;

    bool isAvailable() const override { return available; }
    quint32 notify(
        const QString& summary, const QString& body, const QList<Action>& actions, int expireMs) override
    {
        Q_UNUSED(expireMs);
        calls.append({ QStringLiteral("notify"), ++next, summary, body, keys(actions) });
        return next;
    }
    bool replace(quint32 id, const QString& summary, const QString& body, const QList<Action>& actions,
        int expireMs) override
    {
        Q_UNUSED(expireMs);
        calls.append({ QStringLiteral("replace"), id, summary, body, keys(actions) });
        return true;
    }
    void close(quint32 id) override { calls.append({ QStringLiteral("close"), id, {}, {}, {} }); }

    QStringList summaries(const QString& method) const
    {
        QStringList found;
        for (const Call& call : calls) {
            if (call.method == method)
                found.append(call.summary);
        }
        return found;
    }

private:
    static QStringList keys(const QList<Action>& actions)
    {
        QStringList found;
        for (const Action& action : actions)
            found.append(action.key);
        return found;
    }
};

// The notification service's presenter as a recorder: what it was asked to show, by kind.
class RecordingPresenter : public service::NotificationPresenter
{
public:
    QList<service::NotificationKind> presented;
    int withdrawnAll = 0;

    int count(service::NotificationKind kind) const { return int(presented.count(kind)); }

    bool present(service::NotificationKind kind, const QVariantMap&) override
    {
        presented.append(kind);
        return true;
    }
    bool represent(const QString&, const QVariantMap&) override { return false; }
    void withdraw(const QString&) override { }
    void withdrawAll() override { ++withdrawnAll; }
};

QString title(QObject* window)
{
    return window ? window->property("title").toString() : QString();
}

} // namespace

class TestNotificationController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    NotificationController* controller = nullptr;
    // The user's actions, none until a test stores some.
    ui::ActionsController* actions = nullptr;
    RecordingNotifications* native = nullptr;
    StandIn<ui::PDFWatcherController>* watcher = nullptr;
    service::PrintFolderService* folder = nullptr;
    ui::MainFormController* mainForm = nullptr;
    int connection = -1;
    int records = 0;

    // The windows open now whose object name is that, or all.
    QList<QQuickWindow*> windows(const QString& objectName = QString()) const
    {
        QList<QQuickWindow*> found;
        for (QQuickWindow* window : controller->openWindows()) {
            if (objectName.isEmpty() || window->objectName() == objectName)
                found.append(window);
        }
        return found;
    }
    QQuickWindow* windowById(const QString& id) const
    {
        for (QQuickWindow* window : controller->openWindows()) {
            if (window->property("notificationId").toString() == id)
                return window;
        }
        return nullptr;
    }
    // Closes every window and waits until they are gone.
    bool closeAll()
    {
        QMetaObject::invokeMethod(controller, "closeAllNotifications");
        return QTest::qWaitFor(
            [] {
                const auto all = qApp->allWindows();
                return std::none_of(all.cbegin(), all.cend(), [](QWindow* w) {
                    return w->width() == NotificationController::NotificationWidth
                        && w->height() == NotificationController::NotificationHeight;
                });
            },
            10000);
    }

    // What the simulator sent before has been handled, the controller's queued handlers too.
    bool settled()
    {
        const bool ok = f->roundTrip();
        QCoreApplication::processEvents();
        return ok;
    }

    QString pushMissedCall(
        const QString& number, const QString& target = ownName, bool outbound = false, int resultDetails = 0)
    {
        auto event = journaltest::journalCall(outbound ? ownName : QStringLiteral("trunks/trunk-1"),
            outbound ? QStringLiteral("trunks/trunk-1") : target,
            QStringLiteral("pcrs/nc-%1/1").arg(++records), qv::proto::call::RESULT_NOANSWER);
        auto* entry = journaltest::entryOf(event);
        entry->set_number(number.toStdString());
        entry->set_inbound(!outbound);
        entry->set_display_name("Erin Evans");
        entry->set_resultdetails(qv::proto::call::ResultDetails(resultDetails));
        f->sim->pushEvent(event);
        return f->sim->lastEventName();
    }

    qv::proto::event::Event chatEvent(const QString& from, const QString& text)
    {
        qv::proto::event::Event event;
        event.set_source(from.toStdString());
        event.set_target(ownName.toStdString());
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
        return event;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new ui::UILoader, 20);
        f->add(new ui::ToastController, 60);
        f->add(new ui::TextConverter, 90);
        f->add(new ui::QuveraTheme, 100);
        mainForm = f->add(new ui::MainFormController, 100);
        f->add(new service::store::ChatMessageStore, 100);
        f->add(new service::store::JournalStore, 100);
        f->add(new service::store::WhatsappStore, 100);
        f->add(new service::store::NoteStore, 100);
        f->add(new service::JournalService, 99);
        f->add(new service::WhatsappService, 100);
        f->add(new service::OutboundService, 100);
        f->add(new service::PhonecallService, 100);
        f->add(new service::PickupService, 100);
        f->add(new service::GroupService, 100);
        f->add(new service::NotificationService, 100);
        // The roster list as the contacts show it.
        f->add(new ui::RosterController, 110);
        // The calls' list as the call views and the conference's window read it.
        f->add(new ui::PhonecallListController, 110);
        actions = f->add(new ui::ActionsController, 110);
        actions->configure();
        f->add(static_cast<ui::mediastream::MediaStreamController*>(
                   new StandIn<ui::mediastream::MediaStreamController>),
            100);
        f->add(static_cast<ui::WhatsappController*>(new StandIn<ui::WhatsappController>), 100);
        f->add(static_cast<ui::DesktopAudioController*>(new StandIn<ui::DesktopAudioController>), 100);
        folder = f->add(new service::PrintFolderService, 100);
        watcher = new StandIn<ui::PDFWatcherController>;
        f->add(static_cast<ui::PDFWatcherController*>(watcher), 100);
        controller = new NotificationController;
        f->add(controller, 120);
        auto service = std::make_unique<RecordingNotifications>();
        native = service.get();
        controller->setNativeService(std::move(service));

        // The demo's company (its user is alice), not the fixture's bare user.
        f->sim = std::make_unique<pbxsim::PbxSimulator>();
        pbxsim::DemoDataSet::apply(*f->sim, QStringLiteral("alice"), QStringLiteral("secret"));
        QVERIFY2(f->sim->startTestHost(hostNumber), qPrintable(f->sim->errorString()));
        f->sim->area<pbxsim::CallArea>()->setDeviceIds(
            { { QString::number(pbxsim::DemoDataSet::deskPhoneId), calltest::desk } });
        f->start();
        QVERIFY(QTest::qWaitFor(
            [this] { return f->account()->storeState() == data::Account::StoreReady; }, 5000));
        // The signed-in user, as the identity names it once the session is known.
        f->account()->setName(ownName);
        // The views reach the stand-ins as they reach the real ones.
        const auto host = ui::ViewHost::of(&f->registry);
        host->publish(QStringLiteral("PDFWatcherController"), watcher);
        host->publish(QStringLiteral("ActionsController"), actions);
        host->publish(QStringLiteral("WhatsappController"), f->registry.get<ui::WhatsappController>().data());
        // What the stand-ins would do: no sound (there is no player), nothing of the demo's
        // unread chats or WhatsApp messages while the tests look at other things, the client's
        // own windows.
        controller->setMessagetoneEnabled(false);
        controller->setMessagesEnabled(false);
        controller->setWhatsappNotificationEnabled(false);
        controller->setNativeEnabled(false);
        QVERIFY(controller->nativeAvailable());
        const auto settledState = [this] {
            return f->state() == QLatin1String("FailurePermanent") || f->state() == QLatin1String("Initial")
                || f->state() == QLatin1String("FastForward");
        };
        QVERIFY(QTest::qWaitFor(settledState, 5000));
        if (f->state() != QLatin1String("FastForward")) {
            f->setLoginDetails();
            emit f->machine->enterConnectingState();
        }
        QVERIFY(QTest::qWaitFor([this] { return f->state() == QLatin1String("FastForward"); }, 20000));
        QVERIFY(
            QTest::qWaitFor([this] { return !f->account()->devices()->at(calltest::desk).isNull(); }, 5000));
        f->account()->devices()->selectDevice(calltest::desk);
        connection = f->sim->connections().value(0, -1);
        QVERIFY(connection >= 0);
        QVERIFY(settled());
        QVERIFY(closeAll());
    }

    void cleanupTestCase() { f.reset(); }

    void init() { native->calls.clear(); }
    void cleanup() { QVERIFY(closeAll()); }

    // ---- the wiring of the events ----------------------------------------------------------

    // An activation twice in a row wires each event once, closing what was open each time; a
    // group call announced while inactive is signalled but shows nothing, and after the next
    // activation it does. A PDF fax job shows while active only, at once.
    void wiringOfTheService()
    {
        auto service = f->registry.get<service::NotificationService>();
        RecordingPresenter recorder;
        service->setPresenter(&recorder);
        using Kind = service::NotificationKind;
        service->deactivate();
        QCOMPARE(recorder.withdrawnAll, 1);
        service->activate();
        service->activate();
        QCOMPARE(recorder.withdrawnAll, 3);
        pushMissedCall(QStringLiteral("+4930501"));
        QVERIFY(settled());
        QCOMPARE(recorder.count(Kind::MissedCall), 1);

        // A new call shows after its announcement has returned.
        int atAnnouncement = -1;
        const auto watching = connect(f->account()->calls(), &data::call::PhonecallList::newPhonecall, this,
            [&] { atAnnouncement = recorder.count(Kind::Call); });
        const quint64 call = f->sim->area<pbxsim::CallArea>()->ringIn(
            connection, { calltest::desk }, QStringLiteral("Erin Evans"), QStringLiteral("0049891234567"));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(Kind::Call), 1, kWaitMs);
        QCOMPARE(atAnnouncement, 0);
        disconnect(watching);
        f->sim->area<pbxsim::CallArea>()->hangupFarEnd(connection, call);

        service->deactivate();
        QSignalSpy started(service.data(), &service::NotificationService::groupCallStarted);
        f->sim->area<pbxsim::GroupArea>()->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY(settled());
        QCOMPARE(started.size(), 1);
        QCOMPARE(recorder.count(Kind::GroupCall), 0);
        service->activate();
        f->sim->area<pbxsim::GroupArea>()->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY(settled());
        QCOMPARE(recorder.count(Kind::GroupCall), 1);
        f->sim->area<pbxsim::GroupArea>()->endGroupCall(QStringLiteral("groups/group-2"));

        const auto job = service::fax::PDFFaxJobPtr::create(
            QStringLiteral("job-1"), QStringLiteral("offer.pdf"), nullptr, false, 0);
        Q_EMIT folder->newPdfFaxJob(job);
        QCOMPARE(recorder.count(Kind::PdfJob), 1);
        service->deactivate();
        const auto second = service::fax::PDFFaxJobPtr::create(
            QStringLiteral("job-2"), QStringLiteral("offer.pdf"), nullptr, false, 0);
        Q_EMIT folder->newPdfFaxJob(second);
        QCOMPARE(recorder.count(Kind::PdfJob), 1);

        // The client's windows again, as the controller chose them.
        service->setPresenter(controller);
        service->activate();
        QVERIFY(settled());
    }

    // ---- windows -----------------------------------------------------------------------------

    // A second window with an open one's id is refused, also while a window closed by that id
    // waits for its destruction; once it is gone the id is free. Windows without an id open any
    // number of times.
    void idsOfWindows()
    {
        const QVariantMap values { { QStringLiteral("title"), QStringLiteral("One") },
            { QStringLiteral("notificationId"), QStringLiteral("same") } };
        QPointer<QObject> first = controller->open(service::NotificationKind::Generic, values);
        QVERIFY(first);
        QVERIFY(!controller->open(service::NotificationKind::Generic, values));
        controller->closeNotificationById(QStringLiteral("same"));
        QCOMPARE(controller->openWindows().size(), 1);
        QVERIFY(!controller->open(service::NotificationKind::Generic, values));
        QTRY_VERIFY_WITH_TIMEOUT(!first, kWaitMs);
        QCOMPARE(controller->openWindows().size(), 0);
        QVERIFY(controller->open(service::NotificationKind::Generic, values));
        const QVariantMap anonymous { { QStringLiteral("title"), QStringLiteral("Any") } };
        QVERIFY(controller->open(service::NotificationKind::Generic, anonymous));
        QVERIFY(controller->open(service::NotificationKind::Generic, anonymous));
        QCOMPARE(controller->openWindows().size(), 3);
        // A value for a property the view lacks: logged, the window opens and is placed.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Property Write failed: .*noSuchProperty")));
        QVERIFY(controller->open(
            service::NotificationKind::Generic, { { QStringLiteral("noSuchProperty"), 1 } }));
        // Closing all empties the list at once.
        QMetaObject::invokeMethod(controller, "closeAllNotifications");
        QVERIFY(controller->openWindows().isEmpty());
    }

    // Three windows take the slots from the corner on; when the middle one goes, the newest moves
    // to the corner and the oldest next to it. A hidden window is neither counted nor moved.
    void slotsOfWindows()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const int rows = controller->rows();
        QCOMPARE(rows, std::max(1, int(available.height() / NotificationController::SlotHeight)));
        QList<QPointer<QQuickWindow>> opened;
        for (int i = 0; i < 3; ++i)
            opened.append(
                qobject_cast<QQuickWindow*>(controller->open(service::NotificationKind::Generic, {})));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(opened.at(i)->position(), NotificationController::slotPosition(available, rows, i));
        ui::UILoader* loader = f->registry.get<ui::UILoader>().data();
        loader->destroyWindow(opened.at(1));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.at(1), kWaitMs);
        QCOMPARE(opened.at(2)->position(), NotificationController::slotPosition(available, rows, 0));
        QCOMPARE(opened.at(0)->position(), NotificationController::slotPosition(available, rows, 1));

        opened.at(0)->hide();
        QCOMPARE(controller->resetVisibleNotificationSize(), 1);
        auto* next = qobject_cast<QQuickWindow*>(controller->open(service::NotificationKind::Generic, {}));
        QCOMPARE(next->position(), NotificationController::slotPosition(available, rows, 1));
        QCOMPARE(controller->openWindows().size(), 3);
    }

    // The pointer on a notification holds the layout: a window that goes leaves its place
    // empty and the next one opens after the last taken; once the pointer has left, the windows
    // are laid out anew.
    void pointerHoldsTheLayout()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const int rows = controller->rows();
        QList<QPointer<QQuickWindow>> opened;
        for (int i = 0; i < 3; ++i)
            opened.append(
                qobject_cast<QQuickWindow*>(controller->open(service::NotificationKind::Generic, {})));
        QCursor::setPos(opened.at(1)->geometry().center());
        f->registry.get<ui::UILoader>()->destroyWindow(opened.at(1));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.at(1), kWaitMs);
        // Where the pointer is, nothing has taken its place.
        QVERIFY(controller->relayoutHeld());
        QCOMPARE(opened.at(0)->position(), NotificationController::slotPosition(available, rows, 0));
        QCOMPARE(opened.at(2)->position(), NotificationController::slotPosition(available, rows, 2));
        auto* next = qobject_cast<QQuickWindow*>(controller->open(service::NotificationKind::Generic, {}));
        QCOMPARE(next->position(), NotificationController::slotPosition(available, rows, 3));
        // Moved onto another notification, still held.
        QCursor::setPos(opened.at(2)->geometry().center());
        f->registry.get<ui::UILoader>()->destroyWindow(opened.at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.at(0), kWaitMs);
        QCOMPARE(opened.at(2)->position(), NotificationController::slotPosition(available, rows, 2));
        QCOMPARE(next->position(), NotificationController::slotPosition(available, rows, 3));

        QCursor::setPos(available.topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(!controller->relayoutHeld(), kWaitMs);
        QCOMPARE(next->position(), NotificationController::slotPosition(available, rows, 0));
        QCOMPARE(opened.at(2)->position(), NotificationController::slotPosition(available, rows, 1));
    }

    // ---- settings ----------------------------------------------------------------------------

    // An empty store gives the defaults; the command-line option or its environment variable
    // (this program runs a second time with QV_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT set) makes the
    // desktop's notifications start off where they are available and nothing is stored.
    void defaultsOfAnEmptyStore()
    {
        const auto settings = f->registry.get<service::SettingsStore>();
        settings->deleteAny(QStringLiteral("notifications~"));
        controller->onStoreReady();
        QCOMPARE(controller->messagesDuration(), 10);
        QVERIFY(controller->messagesEnabled());
        QVERIFY(controller->pickupNotificationEnabled());
        QVERIFY(controller->groupCallNotificationEnabled());
        QVERIFY(controller->whatsappNotificationEnabled());
        QVERIFY(controller->messagetoneEnabled());
        QVERIFY(controller->notificationsSuppressedGroup());
        QVERIFY(controller->notificationsSuppressedScreenshare());
        QCOMPARE(controller->callNotificationType(), NotificationController::CallNotificationType::Always);
        QCOMPARE(controller->missedCallNotificationType(),
            NotificationController::MissedCallNotificationType::AllCalls);
        // Off the X server the desktop's notifications are the default, unless the option says otherwise.
        QCOMPARE(controller->nativeEnabled(),
            !qEnvironmentVariableIsSet("QV_USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT"));
        // Back to the tests' own settings.
        controller->setMessagetoneEnabled(false);
        controller->setMessagesEnabled(false);
        controller->setWhatsappNotificationEnabled(false);
        controller->setNativeEnabled(false);
    }

    // A setter writes its key at once and signals once; the same value again writes and signals
    // nothing. Values are read back from the store (as at the next start).
    void settersWriteChangesOnly_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QString>("stored");
        QTest::newRow("pickups") << QByteArray("pickupNotificationEnabled") << "pickupNotificationEnabled"
                                 << QVariant(false) << "0";
        QTest::newRow("group calls") << QByteArray("groupCallNotificationEnabled")
                                     << "groupCallNotificationEnabled" << QVariant(false) << "0";
        QTest::newRow("group suppression") << QByteArray("notificationsSuppressedGroup")
                                           << "notificationsSuppressedGroup" << QVariant(false) << "0";
        QTest::newRow("screen-share suppression")
            << QByteArray("notificationsSuppressedScreenshare") << "notificationsSuppressedScreenshare"
            << QVariant(false) << "0";
        QTest::newRow("calls") << QByteArray("callNotificationIndex") << "callNotificationType" << QVariant(1)
                               << "1";
        QTest::newRow("missed calls") << QByteArray("missedCallNotificationIndex")
                                      << "missedCallNotificationType" << QVariant(2) << "2";
        QTest::newRow("duration") << QByteArray("messagesDuration") << "messagesDuration" << QVariant(30)
                                  << "30";
    }

    void settersWriteChangesOnly()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(QVariant, other);
        QFETCH(QString, stored);
        const auto settings = f->registry.get<service::SettingsStore>();
        const QString fullKey = QStringLiteral("notifications~") + key;
        settings->deleteAny(fullKey);
        const QMetaProperty meta
            = controller->metaObject()->property(controller->metaObject()->indexOfProperty(property));
        QSignalSpy changed(controller, meta.notifySignal());
        const QVariant before = controller->property(property);
        QVERIFY(controller->setProperty(property, before));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(settings->getValueAsString(fullKey, QStringLiteral("<none>")), QStringLiteral("<none>"));
        QVERIFY(controller->setProperty(property, other));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(settings->getValueAsString(fullKey, QStringLiteral("<none>")), stored);
        // Read back as at the next start.
        controller->onStoreReady();
        QCOMPARE(controller->property(property), other);
        QVERIFY(controller->setProperty(property, before));
        controller->setMessagetoneEnabled(false);
        controller->setMessagesEnabled(false);
        controller->setWhatsappNotificationEnabled(false);
        controller->setNativeEnabled(false);
    }

    // The desktop's notifications cannot be chosen where the desktop has none: nothing stored.
    void nativeNeedsTheDesktopsService()
    {
        const auto settings = f->registry.get<service::SettingsStore>();
        settings->deleteAny(QStringLiteral("notifications~nativeEnabled"));
        controller->setNativeAvailable(false);
        controller->setNativeEnabled(true);
        QVERIFY(!controller->nativeEnabled());
        QCOMPARE(settings->getValueAsString(
                     QStringLiteral("notifications~nativeEnabled"), QStringLiteral("<none>")),
            QStringLiteral("<none>"));
        controller->setNativeAvailable(true);
    }

    // The page's duration field takes one to nine digits without a leading zero; what it refuses
    // writes nothing.
    void durationField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("duration");
        QTest::newRow("zero") << "0" << 10;
        // The zeros are refused as they are typed: the seven alone is left.
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("thirty") << "30" << 30;
        QTest::newRow("ten digits") << "1234567890" << 123456789;
    }

    void durationField()
    {
        QFETCH(QString, typed);
        QFETCH(int, duration);
        controller->setMessagesDuration(10);
        QQmlApplicationEngine* engine = f->registry.get<ui::UILoader>()->getEngine();
        QQmlComponent component(engine);
        component.setData(R"(
            import QtQuick
            import app
            Window {
                width: 800
                height: 900
                visible: true
                NotificationSettings { anchors.fill: parent }
            })",
            QUrl(QStringLiteral("qrc:/test/NotificationSettingsPage.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        auto* field = window->findChild<QQuickItem*>(QStringLiteral("messagesDurationField"));
        QVERIFY(field);
        auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow));
        quickWindow->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(quickWindow));
        field->forceActiveFocus();
        QTest::keyClick(quickWindow, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(quickWindow, Qt::Key_Backspace);
        for (const QChar c : typed)
            QTest::keyClick(quickWindow, c.toLatin1());
        QCOMPARE(controller->messagesDuration(), duration);
        // Text from the field is never the window's duration beyond a day.
        QVERIFY(controller->messagesCloseTimeout() <= 24 * 60 * 60 * 1000);
    }

    // ---- rules by event ----------------------------------------------------------------------

    // Missed calls by the setting: all, direct only, team only, off; a team's call is one to the
    // team's queue. Three of one caller make one window counting them, titled with the latest.
    void missedCalls_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("team");
        QTest::newRow("all") << 0 << true << true;
        QTest::newRow("direct only") << 1 << true << false;
        QTest::newRow("team only") << 2 << false << true;
        QTest::newRow("off") << 3 << false << false;
    }

    void missedCalls()
    {
        QFETCH(int, setting);
        QFETCH(bool, direct);
        QFETCH(bool, team);
        controller->setMissedCallNotificationIndex(setting);
        pushMissedCall(QStringLiteral("+4930601"));
        // A team the user is no agent of in the roster: its calls are news all the same.
        pushMissedCall(QStringLiteral("+4930602"), QStringLiteral("queues/queue-9"));
        QVERIFY(settled());
        const QList<QQuickWindow*> shown = windows(QStringLiteral("missedCallNotification"));
        QCOMPARE(shown.size(), int(direct) + int(team));
        controller->setMissedCallNotificationIndex(0);
    }

    void missedCallsCountUp()
    {
        QStringList pushed;
        for (int i = 0; i < 3; ++i)
            pushed.append(pushMissedCall(QStringLiteral("+4930700")));
        QVERIFY(settled());
        const QList<QQuickWindow*> shown = windows(QStringLiteral("missedCallNotification"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.constFirst()->property("count").toInt(), 3);
        QVERIFY(title(shown.constFirst()).startsWith(QLatin1String("Missed call (3) (")));
        // The window shows the latest entry; it keeps the first one's id.
        const auto* entry = shown.constFirst()->property("journalEntry").value<QObject*>();
        QVERIFY(entry);
        QCOMPARE(entry->property("name").toString(), pushed.last());
        QCOMPARE(shown.constFirst()->property("notificationId").toString(), pushed.first());
    }

    // A call to a colleague whose devices are all disabled: only the warning toast, for 10 s.
    void disabledDevicesToast()
    {
        QSignalSpy warnings(f->registry.get<service::ToastService>().data(), &service::ToastService::warning);
        pushMissedCall(QStringLiteral("+4930800"), ownName, true, 10);
        QVERIFY(settled());
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.at(0).at(1).toString(),
            QStringLiteral("Could not call Erin Evans because all devices of this user are disabled"));
        QCOMPARE(warnings.at(0).at(2).toString(), QStringLiteral("disabledDevices"));
        QCOMPARE(warnings.at(0).at(3).toInt(), 10000);
        QVERIFY(windows().isEmpty());
    }

    // While the user is in a group call, missed calls and messages open nothing unless the
    // suppression is off.
    void groupCallSuppression()
    {
        controller->setMessagesEnabled(true);
        auto* calls = f->sim->area<pbxsim::CallArea>();
        const quint64 groupCall = calls->ringIn(connection, { calltest::desk },
            QStringLiteral("Release planning"), QStringLiteral("*42#2"), true);
        QTRY_VERIFY_WITH_TIMEOUT(f->account()->calls()->hasGroupCall(), kWaitMs);
        pushMissedCall(QStringLiteral("+4930901"));
        f->sim->pushEvent(chatEvent(QStringLiteral("users/user-3"), QStringLiteral("During the call")));
        QVERIFY(settled());
        QVERIFY(windows(QStringLiteral("missedCallNotification")).isEmpty());
        QVERIFY(windows(QStringLiteral("ChatNotification")).isEmpty());
        controller->setNotificationsSuppressedGroup(false);
        pushMissedCall(QStringLiteral("+4930902"));
        QVERIFY(settled());
        QCOMPARE(windows(QStringLiteral("missedCallNotification")).size(), 1);
        controller->setNotificationsSuppressedGroup(true);
        controller->setMessagesEnabled(false);
        calls->hangupFarEnd(connection, groupCall);
        QTRY_VERIFY_WITH_TIMEOUT(!f->account()->calls()->hasGroupCall(), kWaitMs);
    }

    // Several new messages at once: one summary window; a second summary while it is open
    // changes nothing. Nothing while messages are off.
    void chatSummary()
    {
        const auto pushTwo = [this](const QString& text) {
            f->sim->appendEvent(chatEvent(QStringLiteral("users/user-3"), text));
            f->sim->appendEvent(chatEvent(QStringLiteral("users/user-5"), text));
            const QList<qv::proto::event::Event> log = f->sim->area<pbxsim::EventArea>()->events();
            qv::proto::message::ServerMessage message;
            *message.mutable_eventsevent()->add_events() = log.at(log.size() - 2);
            *message.mutable_eventsevent()->add_events() = log.last();
            f->sim->push(message, connection);
        };
        pushTwo(QStringLiteral("first"));
        QVERIFY(settled());
        QVERIFY(windows().isEmpty());
        controller->setMessagesEnabled(true);
        pushTwo(QStringLiteral("second"));
        QVERIFY(settled());
        QList<QQuickWindow*> shown = windows();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(title(shown.constFirst()), QStringLiteral("New chat messages"));
        QCOMPARE(shown.constFirst()->property("body").toString(),
            QStringLiteral(
                "You have 2 new message(s) in 2 chat(s)")); // the source text: no English forms loaded
        pushTwo(QStringLiteral("third"));
        QVERIFY(settled());
        QCOMPARE(windows().size(), 1);

        // While the user is in the client its unread counts say it: no summary covers it. Once
        // the user is elsewhere, the next ones are summed up again.
        QVERIFY(closeAll());
        mainForm->setMainFormActive(true);
        pushTwo(QStringLiteral("fourth"));
        QVERIFY(settled());
        QVERIFY(windows().isEmpty());
        mainForm->setMainFormActive(false);
        pushTwo(QStringLiteral("fifth"));
        QVERIFY(settled());
        QCOMPARE(windows().size(), 1);
        QCOMPARE(title(windows().constFirst()), QStringLiteral("New chat messages"));
        controller->setMessagesEnabled(false);
    }

    // A connected call shows in the main window: while that is active no window of its own
    // covers it; a ringing call still has its window (to answer it from there).
    void connectedCallWhileInTheClient()
    {
        auto* calls = f->sim->area<pbxsim::CallArea>();
        mainForm->setMainFormActive(true);
        calls->connectIn(
            connection, calltest::desk, QStringLiteral("Carol Clark"), QStringLiteral("103"), false);
        calls->ringIn(
            connection, { calltest::desk }, QStringLiteral("Erin Evans"), QStringLiteral("0049891234567"));
        QTRY_COMPARE_WITH_TIMEOUT(windows(QStringLiteral("CallNotification")).size(), 1, kWaitMs);
        const auto* shown = qobject_cast<data::call::Phonecall*>(windows(QStringLiteral("CallNotification"))
                                                                     .constFirst()
                                                                     ->property("phonecall")
                                                                     .value<QObject*>());
        QVERIFY(shown);
        QCOMPARE(shown->state(), data::call::Phonecall::Ringing);
        mainForm->setMainFormActive(false);
        for (const auto& call : calls->calls(connection))
            calls->hangupFarEnd(connection, call.id);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->calls()->rowCount(), 0, kWaitMs);
    }

    // Two calls that join a conference: its window lists both by their names, the colleague with
    // her picture.
    void conferenceNamesItsParticipants()
    {
        auto* calls = f->sim->area<pbxsim::CallArea>();
        // The colleague (a contact of the demo with a picture) calls from her extension, answered
        // on the desk phone.
        pbxsim::CallArea::Call colleague;
        colleague.internal = true;
        colleague.sourceName = QStringLiteral("Anna Albrecht");
        colleague.sourceNumber = QStringLiteral("102");
        colleague.channels.append({ calltest::desk, QString(), QString() });
        calls->answerFarEnd(connection, calls->ringIn(connection, colleague));
        calls->connectIn(connection, calltest::desk, QStringLiteral("Customer Service"),
            QStringLiteral("0049301234567"), false);
        QTRY_COMPARE_WITH_TIMEOUT(windows(QStringLiteral("ConferenceCallNotification")).size(), 1, kWaitMs);
        QQuickWindow* window = windows(QStringLiteral("ConferenceCallNotification")).constFirst();
        // The list's rows are items of its view, not children of the window's objects.
        const auto texts = [window](const QString& objectName, const char* property) {
            QStringList found;
            QList<QQuickItem*> items { window->contentItem() };
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeLast();
                if (item->objectName() == objectName)
                    found << item->property(property).toString();
                items << item->childItems();
            }
            found.sort();
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            texts(QStringLiteral("conferenceParticipantName"), "text").size(), 2, kWaitMs);
        QVERIFY2(texts(QStringLiteral("conferenceParticipantName"), "text")
                     .join(QLatin1Char('|'))
                     .contains(QLatin1String("Customer Service")),
            qPrintable(texts(QStringLiteral("conferenceParticipantName"), "text").join(QLatin1Char('|'))));
        QVERIFY2(!texts(QStringLiteral("conferenceParticipantName"), "text").contains(QString()),
            qPrintable(texts(QStringLiteral("conferenceParticipantName"), "text").join(QLatin1Char('|'))));
        // The colleague's picture shows in her row; the outside caller has none and keeps the
        // initial.
        QTRY_COMPARE_WITH_TIMEOUT(texts(QStringLiteral("conferenceParticipantAvatar"), "status"),
            QStringList({ "Null", "Ready" }), kWaitMs);
        // What shows is her own picture (not a blank or black disc): the middle of the row's
        // picture on the screen has the colour of the middle of her picture at that size.
        QQuickItem* picture = nullptr;
        for (QList<QQuickItem*> items { window->contentItem() }; !items.isEmpty() && !picture;) {
            QQuickItem* item = items.takeLast();
            if (item->objectName() == QLatin1String("conferenceParticipantAvatar")
                && item->property("status").toString() == QLatin1String("Ready"))
                picture = item;
            items << item->childItems();
        }
        QVERIFY(picture);
        const auto anna = f->account()->roster()->findItem(QStringLiteral("users/user-2"));
        QVERIFY(anna);
        const QImage own = QImage::fromData(data::AvatarCache::findAvatar(anna->avatarId()));
        QVERIFY2(!own.isNull(), qPrintable(anna->avatarId()));
        const QColor expected
            = own.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation).pixelColor(12, 12);
        const QPointF middle = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));
        QColor shown;
        QTRY_VERIFY2(
            [&] {
                shown = window->grabWindow().pixelColor(middle.toPoint());
                return std::abs(shown.red() - expected.red()) < 24
                    && std::abs(shown.green() - expected.green()) < 24
                    && std::abs(shown.blue() - expected.blue()) < 24;
            }(),
            qPrintable(QStringLiteral("%1 shown, %2 expected").arg(shown.name(), expected.name())));
        for (const auto& call : calls->calls(connection))
            calls->hangupFarEnd(connection, call.id);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->calls()->rowCount(), 0, kWaitMs);
    }

    // A group call: not when the user started it, not in a muted group; a colleague's opens its
    // window, which goes when the group is dialled and when the call ends.
    void groupCalls()
    {
        auto* groups = f->sim->area<pbxsim::GroupArea>();
        groups->startGroupCall(QStringLiteral("groups/group-2"), ownName, QStringLiteral("Alice Example"));
        const auto group
            = f->account()->roster()->findItem(QStringLiteral("groups/group-3")).dynamicCast<data::Group>();
        QVERIFY(group);
        group->setMutedUntil(QDateTime::currentDateTimeUtc().addDays(1));
        groups->startGroupCall(
            QStringLiteral("groups/group-3"), QStringLiteral("users/user-5"), QStringLiteral("David Vogel"));
        QVERIFY(settled());
        QVERIFY(windows().isEmpty());
        group->setMutedUntil(QDateTime());

        groups->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY(settled());
        QCOMPARE(windows().size(), 1);
        const QString id = QStringLiteral("groups/group-2/call");
        QVERIFY(windowById(id));
        QCOMPARE(windowById(id)->property("participant").toString(), QStringLiteral("Clara Otto"));
        const auto releasePlanning = f->account()->roster()->findItem(QStringLiteral("groups/group-2"));
        Q_EMIT releasePlanning->doDial();
        QTRY_VERIFY_WITH_TIMEOUT(!windowById(id), kWaitMs);
        for (const auto& call : f->sim->area<pbxsim::CallArea>()->calls(connection))
            f->sim->area<pbxsim::CallArea>()->hangupFarEnd(connection, call.id);
        QVERIFY(closeAll());
        groups->startGroupCall(
            QStringLiteral("groups/group-2"), QStringLiteral("users/user-4"), QStringLiteral("Clara Otto"));
        QVERIFY(settled());
        QVERIFY(windowById(id));
        groups->endGroupCall(QStringLiteral("groups/group-2"));
        QVERIFY(settled());
        QTRY_VERIFY_WITH_TIMEOUT(!windowById(id), kWaitMs);
        groups->endGroupCall(QStringLiteral("groups/group-3"));
    }

    // Callbacks asked for two colleagues (Lukas Fischer on the phone, Ben Hoffmann away): each is
    // watched; the first one free ends his own watch only, and the second still announces himself
    // when he is free.
    void callbacksForTwoColleagues()
    {
        const auto contacts = f->registry.get<service::ContactService>();
        auto* area = f->sim->area<pbxsim::ContactArea>();
        QSignalSpy scheduled(f->registry.get<service::ToastService>().data(), &service::ToastService::info);
        data::roster::RosterList* roster = f->account()->roster();
        const auto lukas = roster->findItem(QStringLiteral("users/user-13")).dynamicCast<data::RosterUser>();
        const auto ben = roster->findItem(QStringLiteral("users/user-3")).dynamicCast<data::RosterUser>();
        QVERIFY(lukas && ben);
        Q_EMIT lukas->doCallback();
        Q_EMIT ben->doCallback();
        QCOMPARE(scheduled.size(), 2);
        QCOMPARE(scheduled.at(0).at(1).toString(), QStringLiteral("Callback scheduled"));
        const service::ContactService::SubEntry lukasWatch { service::ContactService::CallbackWatch,
            QStringLiteral("users/user-13") };
        const service::ContactService::SubEntry benWatch { service::ContactService::CallbackWatch,
            QStringLiteral("users/user-3") };
        QVERIFY(
            contacts->subscriptions().contains(lukasWatch) && contacts->subscriptions().contains(benWatch));
        // The PBX is asked for both colleagues' changes.
        QTRY_VERIFY_WITH_TIMEOUT(area->subscriptions(connection).contains(QStringLiteral("contacts/user-13"))
                && area->subscriptions(connection).contains(QStringLiteral("contacts/user-3")),
            kWaitMs);

        area->setPhoneState(QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_AVAILABLE);
        QTRY_COMPARE_WITH_TIMEOUT(windows(QStringLiteral("CallbackNotification")).size(), 1, kWaitMs);
        QCOMPARE(
            windows(QStringLiteral("CallbackNotification")).constFirst()->property("entry").value<QObject*>(),
            lukas.data());
        QVERIFY(!contacts->subscriptions().contains(lukasWatch));
        QVERIFY(contacts->subscriptions().contains(benWatch));

        area->setPhoneState(QStringLiteral("contacts/user-3"), qv::proto::contact::PHONE_AVAILABLE);
        QTRY_COMPARE_WITH_TIMEOUT(windows(QStringLiteral("CallbackNotification")).size(), 2, kWaitMs);
        QVERIFY(!contacts->subscriptions().contains(benWatch));
        // Both watches have ended: the next change announces nothing.
        area->setPhoneState(QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_CONNECTED);
        area->setPhoneState(QStringLiteral("contacts/user-13"), qv::proto::contact::PHONE_AVAILABLE);
        QVERIFY(settled());
        QCOMPARE(windows(QStringLiteral("CallbackNotification")).size(), 2);
    }

    // A PDF fax job opens its window only while the user is not in the client.
    void pdfFaxJob_data()
    {
        QTest::addColumn<bool>("inClient");
        QTest::newRow("in the client") << true;
        QTest::newRow("elsewhere") << false;
    }

    void pdfFaxJob()
    {
        QFETCH(bool, inClient);
        mainForm->setMainFormActive(inClient);
        const auto job = service::fax::PDFFaxJobPtr::create(
            QStringLiteral("job-7"), QStringLiteral("offer.pdf"), nullptr, false, 0);
        Q_EMIT folder->newPdfFaxJob(job);
        if (inClient) {
            QVERIFY(windows().isEmpty());
        } else {
            QCOMPARE(windows().size(), 1);
            QCOMPARE(windows().constFirst()->property("notificationId").toString(), QStringLiteral("job-7"));
            QCOMPARE(title(windows().constFirst()), QStringLiteral("New PDF fax job"));
        }
        mainForm->setMainFormActive(false);
    }

    // The call's view: the user's favourite action and "More actions" at the right of the buttons
    // row, the call's labels in one row (two fit, so no "Show details").
    void callViewShowsActionsAndLabels()
    {
        // Three enabled actions, the first the favourite: the second and "More actions" show too.
        const auto action = [](const QString& name, int favorite) {
            const QJsonObject url { { QStringLiteral("url"), QStringLiteral("https://crm.example.com/") } };
            return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("favorite"), favorite },
                { QStringLiteral("enabled"), 1 }, { QStringLiteral("timestamp"), 1000 },
                { QStringLiteral("type"), 1 }, { QStringLiteral("action"), url } };
        };
        const QString id = QStringLiteral("{00000000-0000-0000-0000-00000000000%1}");
        f->registry.get<service::SettingsStore>()->setJsonObject(QString(service::keys::clientActions),
            QJsonObject { { id.arg(u'a'), action(QStringLiteral("Open CRM"), 1) },
                { id.arg(u'b'), action(QStringLiteral("Ticket"), 0) },
                { id.arg(u'c'), action(QStringLiteral("Wiki"), 0) } });
        actions->restoreActions();
        QVERIFY(actions->configured());
        QCOMPARE(actions->favoriteAction()->name(), QStringLiteral("Open CRM"));
        auto* calls = f->sim->area<pbxsim::CallArea>();
        // The only call: not a waiting one, whose buttons would share the row.
        for (const auto& c : calls->calls(connection))
            calls->hangupFarEnd(connection, c.id);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->calls()->rowCount(), 0, kWaitMs);
        pbxsim::CallArea::Call call;
        call.sourceName = QStringLiteral("Erin Evans");
        call.sourceNumber = QStringLiteral("0049891234567");
        call.labels = QStringList { QStringLiteral("VIP"), QStringLiteral("Hotline") };
        call.channels.append({ calltest::desk, QString(), QString() });
        calls->ringIn(connection, call);
        QTRY_COMPARE_WITH_TIMEOUT(windows(QStringLiteral("CallNotification")).size(), 1, kWaitMs);
        QQuickWindow* window = windows(QStringLiteral("CallNotification")).constFirst();
        auto* buttons = window->findChild<QQuickItem*>(QStringLiteral("callNotificationActions"));
        QVERIFY(buttons);
        QTRY_VERIFY_WITH_TIMEOUT(buttons->isVisible(), kWaitMs);
        const QRectF row(buttons->parentItem()->parentItem()->mapRectToScene(
            QRectF(QPointF(0, 0), buttons->parentItem()->parentItem()->size())));
        QTRY_COMPARE_WITH_TIMEOUT(
            buttons->mapRectToScene(QRectF(QPointF(0, 0), buttons->size())).right(), row.right(), kWaitMs);
        auto* labels = window->findChild<QQuickItem*>(QStringLiteral("callNotificationLabels"));
        QVERIFY(labels);
        QTRY_VERIFY_WITH_TIMEOUT(labels->isVisible() && labels->height() > 0, kWaitMs);
        QVERIFY(!window->findChild<QQuickItem*>(QStringLiteral("showDetailsButton"))->isVisible());
        for (const auto& c : calls->calls(connection))
            calls->hangupFarEnd(connection, c.id);
        QTRY_VERIFY_WITH_TIMEOUT(windows(QStringLiteral("CallNotification")).isEmpty(), kWaitMs);
        actions->resetActions();
    }

    // ---- the desktop's notifications ---------------------------------------------------------

    // With the desktop's notifications on, the same rules decide: a call signalled again shows no
    // second notification; missed calls of one caller count up in place; calls that join a
    // conference leave for its notification; a window of the client's opens for none of them.
    void nativeNotifications()
    {
        controller->setNativeEnabled(true);
        auto* calls = f->sim->area<pbxsim::CallArea>();
        const quint64 first = calls->connectIn(
            connection, calltest::desk, QStringLiteral("Carol Clark"), QStringLiteral("103"), false);
        QTRY_COMPARE_WITH_TIMEOUT(
            native->summaries(QStringLiteral("notify")).count(QStringLiteral("Active call")), 1, kWaitMs);
        // The conference's end announces the call again; it has a notification already.
        f->registry.get<service::NotificationService>()->onNewPhonecall(
            f->account()->calls()->findPhonecall(qint64(first)));
        QCOMPARE(native->summaries(QStringLiteral("notify")).count(QStringLiteral("Active call")), 1);

        pushMissedCall(QStringLiteral("+4931000"));
        pushMissedCall(QStringLiteral("+4931000"));
        QVERIFY(settled());
        QCOMPARE(native->summaries(QStringLiteral("notify")).filter(QStringLiteral("Missed call")).size(), 1);
        QCOMPARE(native->summaries(QStringLiteral("replace")).size(), 1);
        QVERIFY(native->summaries(QStringLiteral("replace"))
                    .constFirst()
                    .startsWith(QLatin1String("Missed call (2) (")));

        calls->connectIn(connection, calltest::desk, QStringLiteral("Customer Service"),
            QStringLiteral("0049301234567"), false);
        QTRY_VERIFY_WITH_TIMEOUT(
            native->summaries(QStringLiteral("notify")).contains(QStringLiteral("Conference")), kWaitMs);
        QList<quint32> callIds;
        for (const auto& call : native->calls) {
            if (call.method == QLatin1String("notify") && call.summary == QLatin1String("Active call"))
                callIds.append(call.id);
        }
        for (const quint32 id : std::as_const(callIds)) {
            QVERIFY(std::any_of(
                native->calls.cbegin(), native->calls.cend(), [id](const RecordingNotifications::Call& c) {
                    return c.method == QLatin1String("close") && c.id == id;
                }));
        }
        QVERIFY(windows().isEmpty());
        for (const auto& call : calls->calls(connection))
            calls->hangupFarEnd(connection, call.id);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->calls()->rowCount(), 0, kWaitMs);
        controller->setNativeEnabled(false);
    }

    // What the desktop shows for each view: the summary the window's title would be, a plain
    // body and the view's main action.
    void nativeContent()
    {
        const service::fax::PDFFaxJobPtr job = service::fax::PDFFaxJobPtr::create(
            QStringLiteral("job-9"), QStringLiteral("offer.pdf"), nullptr, true, 30);
        ui::NativeNotifier::Content content;
        QVERIFY(ui::NativeNotifier::contentFor(service::NotificationKind::PdfJob,
            { { QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject*>(job.data()) } }, 10000, &content));
        QCOMPARE(content.summary, QStringLiteral("New PDF fax job"));
        QCOMPARE(content.actions.constFirst().first, QStringLiteral("default"));
        content = {};
        QVERIFY(ui::NativeNotifier::contentFor(service::NotificationKind::Generic,
            { { QStringLiteral("title"), QStringLiteral("New chat messages") },
                { QStringLiteral("body"), QStringLiteral("<b>2</b>") },
                { QStringLiteral("closeTimeout"), 10000 } },
            10000, &content));
        QCOMPARE(content.body, QStringLiteral("<b>2</b>"));
        QCOMPARE(content.expireMs, 10000);
        // A call's notification without its call shows nothing.
        QVERIFY(!ui::NativeNotifier::contentFor(service::NotificationKind::Call, {}, 10000, &content));
    }

    // Without a screen (this program runs a second time on a platform without one) nothing opens,
    // and the missing screen is logged once.
    void noScreen()
    {
        if (!QGuiApplication::screens().isEmpty())
            QSKIP("The platform has a screen");
        // Logged once already, when the controller started.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("access to any screens")));
        QVERIFY(!controller->open(service::NotificationKind::Generic, {}));
        QVERIFY(!controller->open(service::NotificationKind::Generic, {}));
        pushMissedCall(QStringLiteral("+4931100"));
        QVERIFY(settled());
        QVERIFY(controller->openWindows().isEmpty());
    }

    // The account's data is cleared (sign-out): every window closes before the emission returns.
    // Last: the account is empty afterwards.
    void clearDataClosesAll()
    {
        QVERIFY(controller->open(service::NotificationKind::Generic, {}));
        QCOMPARE(controller->openWindows().size(), 1);
        Q_EMIT f->account()->clearData();
        QVERIFY(controller->openWindows().isEmpty());
    }
};

QTEST_MAIN(TestNotificationController)
#include "tst_notificationcontroller.moc"
