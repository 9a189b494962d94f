// The call and team controls against the demo's PBX, the way the running client uses them: the
// views (a call row, the waiting-call panel) come from the resource bundle and act on the calls
// of the call service; the team's agent requests, a team's waiting call and a colleague's call to
// pick up go through the services; the door intercom's "Open" says whether the door opened. The
// demo PBX answers a dialled call after a few seconds, takes
// the agent requests for the demo user, rings the user's phone with a transferred waiting call and
// names the picked-up caller.
#include "../../service/connection/ConnectionFixture.h"
#include "../MainFormFixture.h"
#include "../ShellFixture.h"
#include "../ThemeFixture.h"
#include "DemoDataSet.h"
#include "areas/CallArea.h"
#include "areas/ContactArea.h"
#include "areas/QueueArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/pickup/PickupEntry.h"
#include "data/pickup/PickupList.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/contact/ContactService.h"
#include "service/journal/JournalService.h"
#include "service/queue/TeamService.h"
#include "service/store/JournalStore.h"
#include "service/store/RosterStore.h"
#include "service/video/VidoraService.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/queue/TeamController.h"
#include "ui/roster/RosterController.h"
#include "ui/video/VideoFormController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <memory>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using pbxsim::CallArea;
using pbxsim::QueueArea;
using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 249;
const QString desk = u"desk"_s;

} // namespace

class TestDemoCallControl : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ui::RosterController* m_roster = nullptr;
    ui::TeamController* m_teams = nullptr;

    // A controller on the demo's registry, set up as the client sets it up.
    template<typename T>
    T* addController(T* controller)
    {
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();
        return controller;
    }
    service::PhonecallService* m_service = nullptr;
    CallArea* m_area = nullptr;
    QueueArea* m_queues = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    int m_connection = -1;
    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    // The client's main-window controller (the call buttons' cool-down), outliving the engine.
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<MainFormFixture> m_mainForm;
    std::unique_ptr<QQmlEngine> m_engine;

    // A window with the call view of that file, showing the call.
    std::unique_ptr<QQuickWindow> openView(const QString& view, const PhonecallPtr& call)
    {
        QQmlContext* context = m_engine->rootContext();
        context->setContextProperty(u"shownCalls"_s, m_calls);
        context->setContextProperty(u"shownCall"_s, call.data());
        QQmlComponent component(m_engine.get());
        component.setData(
            u"import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/call\"\n"
            "Window { width: 800; height: 400; visible: true\n"
            "    property Item view: content\n"
            "    %1 { id: content; width: parent.width; calls: shownCalls; call: shownCall } }"_s.arg(view)
                .toUtf8(),
            QUrl(u"qrc:/test/CallControl.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        if (!window)
            qWarning().noquote() << component.errorString();
        return window;
    }

    static QObject* control(QQuickWindow* window, const char* name)
    {
        return window->property("view").value<QObject*>()->findChild<QObject*>(QLatin1String(name));
    }

    // Presses a button of the view the way a click does, once it shows and may be pressed, and once
    // the call buttons' cool-down after the last press has run out (as the user's next click comes).
    bool press(QQuickWindow* window, const char* name) const
    {
        if (!QTest::qWaitFor([this] { return !m_mainForm->mainForm->callButtonsBlocked(); }, 2000)) {
            qWarning() << "the call buttons stay blocked";
            return false;
        }
        QObject* button = control(window, name);
        if (!button || !button->property("visible").toBool() || !button->property("enabled").toBool()) {
            qWarning() << name << (button ? "is hidden or disabled" : "is missing");
            return false;
        }
        return QMetaObject::invokeMethod(button, "clicked");
    }

    // The contrast ratio of two colours by their relative luminance (1 for the same, 21 for
    // black on white).
    static double contrast(const QColor& a, const QColor& b)
    {
        const auto luminance = [](const QColor& color) {
            const auto channel = [](double value) {
                return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
                + 0.0722 * channel(color.blueF());
        };
        const double first = luminance(a);
        const double second = luminance(b);
        return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
    }

    PhonecallPtr callOf(quint64 id) const { return m_calls->findPhonecall(qint64(id)); }

    QSharedPointer<data::TeamEntry> team(const QString& name) const
    {
        return f->account()->roster()->findItem(name).dynamicCast<data::TeamEntry>();
    }

    const qv::proto::team::QueueMemberState* demoUser(const QString& queue) const
    {
        static qv::proto::team::QueueMemberState found;
        for (const auto& member : m_queues->queue(queue).members) {
            if (member.name() == "users/user-1") {
                found = member;
                return &found;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels();
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::PhonecallService, 100);
        f->add(new service::PickupService, 100);
        f->add(new service::TeamService, 100);
        // The history (a call's phonebook entry, the team's calls) and the video of the calls.
        f->add(new service::store::JournalStore, 100);
        f->add(new service::JournalService, 100);
        f->add(new service::VidoraService, 100);
        QVERIFY(f->startSimulator());
        pbxsim::DemoDataSet::apply(*f->sim, u"alice"_s, u"secret"_s);
        m_area = f->sim->area<CallArea>();
        m_queues = f->sim->area<QueueArea>();
        QVERIFY(m_area && m_queues);
        m_calls = f->account()->calls();
        // The roster follows the stored contacts, as the roster controller has it.
        connect(f->registry.get<service::ContactService>().data(), &service::ContactService::contactsUpdated,
            this, [this] {
                f->account()->roster()->init(
                    f->registry.get<service::store::RosterStore>()->selectAllRosterItems());
            });
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        m_connection = f->sim->connections().value(0, -1);
        QVERIFY(m_connection >= 0);
        QTRY_VERIFY(f->account()->devices()->at(desk));
        f->account()->devices()->selectDevice(desk);

        m_shell = std::make_unique<ShellFixture>(&f->registry);
        m_mainForm = std::make_unique<MainFormFixture>(&f->registry);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        m_mainForm->publishTo(context->engine());
        m_shell->publishTo(context->engine());
        // The roster's, the teams', the history's and the video's controllers on the demo's connection.
        m_roster = addController(new ui::RosterController);
        m_teams = addController(new ui::TeamController);
        ui::ViewSingletons::publish(context->engine(), u"RosterController"_s, m_roster);
        ui::ViewSingletons::publish(context->engine(), u"TeamController"_s, m_teams);
        ui::ViewSingletons::publish(
            context->engine(), u"JournalController"_s, addController(new ui::JournalController));
        ui::ViewSingletons::publish(
            context->engine(), u"VideoFormController"_s, addController(new ui::VideoFormController));
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        f.reset();
    }

    void cleanup()
    {
        for (const PhonecallPtr& call : m_calls->allCalls())
            m_area->hangupFarEnd(m_connection, quint64(call->id()));
        QTRY_COMPARE(m_calls->callsCount(), 0);
    }

    // A dialled number rings with the number as its name; the far end answers a few seconds
    // later, and the call row holds, resumes and ends the connected call.
    void dialledCallIsAnsweredAndControlled()
    {
        const QString number = u"0301234567"_s;
        m_service->dial(number);
        QTRY_COMPARE(f->received(ClientMessage::kDial).size(), 1);
        QTRY_VERIFY(m_calls->callsCount() == 1 && !m_calls->allCalls().first()->isTemporaryCall());
        const PhonecallPtr call = m_calls->allCalls().first();
        QCOMPARE(call->state(), Phonecall::Ringing);
        const auto window = openView(u"CallRow"_s, call);
        QVERIFY(window);
        const QString shownNumber = call->property("formattedNumberAndLocation").toString();
        QVERIFY(!shownNumber.isEmpty());
        QCOMPARE(control(window.get(), "callName")->property("text").toString(), shownNumber);
        QVERIFY(!control(window.get(), "callDetails")->property("text").toString().contains(shownNumber));

        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Busy, pbxsim::DemoDataSet::answerDelayMs + 5000);
        QVERIFY(press(window.get(), "holdButton"));
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QVERIFY(press(window.get(), "holdButton"));
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QVERIFY(press(window.get(), "hangupButton"));
        QTRY_COMPARE(m_calls->callsCount(), 0);
        QCOMPARE(f->received(ClientMessage::kHold).size(), 2);
        QCOMPARE(f->received(ClientMessage::kHangup).size(), 1);
    }

    // A second call rings on the desk phone beside a connected one: the waiting-call panel takes
    // it the way the call service does, the connected call held and the waiting one answered.
    void waitingCallOnTheDeskPhone()
    {
        const quint64 connected
            = m_area->connectIn(m_connection, desk, u"Customer Service"_s, u"0301234567"_s, false);
        const quint64 waiting = m_area->ringIn(m_connection, { desk }, u"Erin Evans"_s, u"0891234567"_s);
        QTRY_VERIFY(callOf(connected) && callOf(connected)->state() == Phonecall::Busy);
        QTRY_VERIFY(callOf(waiting) && m_calls->waitingCall() == callOf(waiting));
        const PhonecallPtr call = callOf(waiting);
        const auto window = openView(u"WaitingCallPanel"_s, call);
        QVERIFY(window);
        m_area->clearRecord();

        QVERIFY(press(window.get(), "holdAndAcceptButton"));
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QTRY_COMPARE(callOf(connected)->state(), Phonecall::Hold);
        const QList<CallArea::Request> holds = m_area->requests(ClientMessage::kHold);
        const QList<CallArea::Request> offhooks = m_area->requests(ClientMessage::kOffhook);
        QCOMPARE(holds.size(), 1);
        QCOMPARE(m_area->callIdOfChannel(
                     m_connection, QString::fromStdString(holds.first().message.hold().channel())),
            connected);
        QCOMPARE(offhooks.size(), 1);
        QCOMPARE(m_area->callIdOfChannel(
                     m_connection, QString::fromStdString(offhooks.first().message.offhook().channel())),
            waiting);
        QCOMPARE(QString::fromStdString(offhooks.first().message.offhook().device()),
            QString::number(pbxsim::DemoDataSet::deskPhoneId));
    }

    // The front door rings on the desk phone while the softphone places the calls: Accept (the
    // call notification's button, its native action and the shortcut all ask the call for it)
    // takes the call off the hook on the desk phone, where it rings.
    void doorCallRingingOnTheDeskPhoneIsAcceptedThere()
    {
        const QString softphone = u"softphone"_s;
        QTRY_VERIFY(f->account()->devices()->at(softphone));
        f->account()->devices()->selectDevice(softphone);
        const auto restore = qScopeGuard([this] { f->account()->devices()->selectDevice(desk); });
        const quint64 id = m_area->ringIn(m_connection, { desk }, u"Front door"_s, u"900"_s, true);
        QTRY_VERIFY(callOf(id) && callOf(id)->state() == Phonecall::Ringing);
        QVERIFY(callOf(id)->isDoorbellCall());
        m_area->clearRecord();

        Q_EMIT callOf(id)->doAccept();
        QTRY_COMPARE(m_area->requests(ClientMessage::kOffhook).size(), 1);
        const auto offhook = m_area->requests(ClientMessage::kOffhook).first().message.offhook();
        QCOMPARE(m_area->callIdOfChannel(m_connection, QString::fromStdString(offhook.channel())), id);
        QCOMPARE(QString::fromStdString(offhook.device()), QString::number(pbxsim::DemoDataSet::deskPhoneId));
        QTRY_COMPARE(callOf(id)->state(), Phonecall::Busy);
    }

    // The agent requests of the team view name the signed-in user, and the demo PBX changes that
    // user's state in the team.
    void agentRequestsActOnTheDemoUser_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("paused");
        QTest::newRow("pause") << "queues/queue-1"
                               << "pause" << true << true;
        QTest::newRow("log out") << "queues/queue-1"
                                 << "logout" << false << false;
        QTest::newRow("log in") << "queues/queue-2"
                                << "login" << true << false;
    }

    void agentRequestsActOnTheDemoUser()
    {
        QFETCH(QString, queue);
        QFETCH(QString, request);
        QFETCH(bool, loggedIn);
        QFETCH(bool, paused);
        QTRY_VERIFY(team(queue) && !team(queue)->fullName().isEmpty());
        const QSharedPointer<data::TeamEntry> entry = team(queue);
        // The team view watches the team's members; the user's own state comes with them.
        f->registry.get<service::TeamService>()->subscribeQueueStates(queue, true, false);
        QTRY_VERIFY(entry->presencePtr()->dynamic());

        if (request == u"pause")
            Q_EMIT entry->doPause(u"Lunch"_s);
        else if (request == u"logout")
            Q_EMIT entry->doLogout();
        else
            Q_EMIT entry->doLogin();
        QTRY_VERIFY(demoUser(queue) && demoUser(queue)->loggedin() == loggedIn
            && demoUser(queue)->paused() == paused);
        const data::TeamPresence::AgentState shown = !loggedIn ? data::TeamPresence::AgentOffline
            : paused                                           ? data::TeamPresence::AgentPaused
                                                               : data::TeamPresence::AgentAvailable;
        QTRY_COMPARE(entry->presencePtr()->agentState(), shown);
    }

    // A call that waits in a team, picked up from the team's list: it rings on the user's desk
    // phone, is answered there and leaves the team's list.
    void teamWaitingCallComesToTheDeskPhone()
    {
        const QSharedPointer<data::TeamEntry> sales = team(u"queues/queue-1"_s);
        QVERIFY(sales);
        f->registry.get<service::TeamService>()->subscribeQueueStates(sales->name(), true, true);
        QTRY_COMPARE(sales->waitingCalls()->waitingCallsCount(), 4);
        data::queue::TeamCallWaiting* northwind = nullptr;
        for (int row = 0; row < sales->waitingCalls()->rowCount(); ++row) {
            auto* waiting = sales->waitingCalls()
                                ->index(row, 0)
                                .data(data::queue::TeamWaitingCalls::WaitingCallRole)
                                .value<data::queue::TeamCallWaiting*>();
            if (waiting && waiting->phonecall() == 7101)
                northwind = waiting;
        }
        QVERIFY(northwind);
        Q_EMIT northwind->doPickup();
        QTRY_VERIFY(callOf(7101));
        const PhonecallPtr call = callOf(7101);
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(call->preferredDevice()->name(), desk);
        QCOMPARE(call->callDisplayName(false), u"Northwind Traders"_s);
        QTRY_COMPARE(sales->waitingCalls()->waitingCallsCount(), 3);
    }

    // The team view in the space that the main window leaves it (beside the navigation and the
    // contacts and calls columns) shows every call waiting in the team, the longest wait on top.
    void teamViewShowsItsWaitingCalls_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void teamViewShowsItsWaitingCalls()
    {
        QFETCH(QSize, window);
        const QSharedPointer<data::TeamEntry> sales = team(u"queues/queue-1"_s);
        QVERIFY(sales);
        f->registry.get<service::TeamService>()->subscribeQueueStates(sales->name(), true, true);
        QTRY_VERIFY(sales->waitingCalls()->waitingCallsCount() > 0);
        const int waiting = sales->waitingCalls()->waitingCallsCount();
        m_teams->selectTeam(sales->name());
        QVERIFY(m_teams->selectedTeamProxy().item() == sales.data());
        // The navigation bar (64) and the two columns of 332 beside the view; the view's header (56).
        const QSize size(window.width() - 64 - 2 * 332, window.height() - 56);
        QQmlComponent component(m_engine.get());
        component.setData(
            u"import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/team\"\n"
            "Window { width: %1; height: %2; visible: true\n"
            "    property Item view: content\n    TeamView { id: content; anchors.fill: parent } }"_s
                .arg(size.width())
                .arg(size.height())
                .toUtf8(),
            QUrl(u"qrc:/test/TeamView.qml"_s));
        std::unique_ptr<QQuickWindow> shown(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(shown, qPrintable(component.errorString()));
        auto* list = qobject_cast<QQuickItem*>(control(shown.get(), "waitingCalls"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), waiting);
        QTRY_VERIFY(list->isVisible());
        // Every row inside the list's height, and the list inside the window.
        QTRY_VERIFY2(list->height() >= list->property("contentHeight").toReal(),
            qPrintable(
                u"list %1 high for %2"_s.arg(list->height()).arg(list->property("contentHeight").toReal())));
        const QRectF inWindow = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QVERIFY(QRectF(0, 0, size.width(), size.height()).contains(inWindow));
        // The empty history's text stands out from the theme's backgrounds.
        const QColor noCalls = control(shown.get(), "noTeamCalls")->property("color").value<QColor>();
        for (const char* background : { "background1", "background2" }) {
            const QColor behind = m_theme.theme->property(background).value<QColor>();
            QVERIFY2(contrast(noCalls, behind) >= 3.0, background);
        }
        m_teams->selectTeam(QString());
    }

    // Without a chosen team the Teams page lists the user's teams; a click chooses one.
    void teamsPageListsTheOwnTeams()
    {
        m_teams->selectTeam(QString());
        QVERIFY(!m_teams->selectedTeamProxy().item());
        QQmlComponent component(m_engine.get());
        component.setData(
            u"import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/team\"\n"
            "Window { width: 552; height: 664; visible: true\n"
            "    property Item view: content\n    TeamView { id: content; anchors.fill: parent } }"_s
                .toUtf8(),
            QUrl(u"qrc:/test/TeamsPage.qml"_s));
        std::unique_ptr<QQuickWindow> shown(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(shown, qPrintable(component.errorString()));
        auto* list = qobject_cast<QQuickItem*>(control(shown.get(), "ownTeams"));
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(list->property("count").toInt() > 0);
        // The demo user is in the sales team: its row chooses it.
        QQuickItem* sales = nullptr;
        QStringList ids;
        QTRY_VERIFY2(
            [&] {
                ids.clear();
                const auto rows = list->property("contentItem").value<QQuickItem*>()->childItems();
                for (QQuickItem* row : rows) {
                    const QString id = row->property("teamId").toString();
                    if (!id.isEmpty())
                        ids.append(id);
                    if (id == u"queues/queue-1"_s)
                        sales = row;
                }
                return sales != nullptr;
            }(),
            qPrintable(ids.join(u',')));
        QVERIFY(QMetaObject::invokeMethod(sales, "clicked"));
        QVERIFY(m_teams->selectedTeamProxy().item());
        QCOMPARE(m_teams->selectedTeamProxy().item()->name(), u"queues/queue-1"_s);
        m_teams->selectTeam(QString());
    }

    // A colleague's ringing call, picked up: the call names the caller and the entry goes.
    // The front door's call connected: "Open" asks the PBX to open the door and says whether it
    // did, once per press; while a request runs the button waits.
    void openingTheDoorSaysWhetherItOpened_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::newRow("opened") << false << u"success The door was opened."_s;
        QTest::newRow("refused") << true << u"warning The door could not be opened."_s;
    }

    void openingTheDoorSaysWhetherItOpened()
    {
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        const auto door
            = f->account()->roster()->findItem(u"telephony/doorbell-1"_s).dynamicCast<data::Doorbell>();
        QTRY_VERIFY(door && door->canOpen());
        const quint64 id = m_area->connectIn(m_connection, desk, u"Front door"_s, u"900"_s, false);
        QTRY_VERIFY(callOf(id) && callOf(id)->state() == Phonecall::Busy);
        auto* contacts = f->sim->area<pbxsim::ContactArea>();
        contacts->setRefuseOpenDoor(refused);
        m_shell->clearToasts();

        QQmlContext* context = m_engine->rootContext();
        context->setContextProperty(u"shownDoor"_s, door.data());
        context->setContextProperty(u"shownCall"_s, callOf(id).data());
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/call\"\n"
            "Window { width: 600; height: 300; visible: true\n"
            "    property Item view: content\n"
            "    DoorbellPanel { id: content; width: parent.width; doorbell: shownDoor; call: shownCall } }",
            QUrl(u"qrc:/test/Doorbell.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        const qsizetype before = contacts->requests(ClientMessage::kOpenDoorRequest).size();
        QVERIFY(press(window.get(), "openDoorButton"));
        QVERIFY(!control(window.get(), "openDoorButton")->property("enabled").toBool());
        QTRY_COMPARE(m_shell->shownToasts(), QStringList { toast });
        QCOMPARE(contacts->requests(ClientMessage::kOpenDoorRequest).size(), before + 1);
        QCOMPARE(contacts->requests(ClientMessage::kOpenDoorRequest).constLast().names,
            QStringList { u"telephony/doorbell-1"_s });
        QTRY_VERIFY(control(window.get(), "openDoorButton")->property("enabled").toBool());
        contacts->setRefuseOpenDoor(false);
    }

    void pickupNamesTheCallerAndTheEntryGoes()
    {
        QTRY_VERIFY(f->account()->roster()->findItemByExtension(u"103"_s));
        const auto colleague
            = f->account()->roster()->findItemByExtension(u"103"_s).dynamicCast<data::RosterUser>();
        QVERIFY(colleague);
        data::pickup::PickupList* pickups = f->account()->pickups();
        CallArea::PickupCall ringing;
        ringing.eventId = u"pickup-1"_s;
        ringing.sourceName = u"Erin Evans"_s;
        ringing.sourceNumber = u"0891234567"_s;
        ringing.target = u"103"_s;
        m_area->ringPickup(m_connection, ringing);
        QTRY_COMPARE(pickups->rowCount(), 1);

        Q_EMIT colleague->doPickupCall();
        QTRY_VERIFY(m_calls->callsCount() == 1 && !m_calls->allCalls().first()->isTemporaryCall());
        const PhonecallPtr call = m_calls->allCalls().first();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(call->callDisplayName(false), u"Erin Evans"_s);
        QCOMPARE(call->participantNumber(), u"0891234567"_s);
        QTRY_COMPARE(pickups->rowCount(), 0);
    }
};

QTEST_MAIN(TestDemoCallControl)
#include "tst_democallcontrol.moc"
