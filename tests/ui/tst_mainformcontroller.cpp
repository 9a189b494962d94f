/*
 * Runs ui::MainFormController on top of a StoreFixture and checks the signals it emits, the values
 * it exposes and the settings it writes. The fixture and its services are built once, while
 * settings, environment flags, the active participant and the toasts are put back before each test
 * or data row, which then makes its own controller. The account's connection and store states are
 * not put back, so a test that depends on them sets them before its controller exists. The
 * controller only asks for panes and views by signal; Recorder keeps those requests as an ordered
 * list of strings, and where a test needs a pane to be on screen it plays the window and reports
 * the layout itself.
 */
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/chat/Conversation.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterUser.h"
#include "data/toast/Toast.h"
#include "data/toast/ToastQmlProxy.h"
#include "service/platform/PlatformService.h"
#include "support/DeviceFixture.h"
#include "support/FakeDesktop.h"
#include "support/StoreFixture.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Account = data::Account;
using Settings = QMap<QString, QString>;

// The request signals of the controller that these tests watch, recorded by name with their
// first argument.
class Recorder : public QObject
{
public:
    // The recorder sees only what is emitted after it is built, so tests create it once their own
    // preparation is done. Being the context object of each connection, it also ends them when it
    // leaves the test's scope.
    explicit Recorder(ui::MainFormController* controller)
    {
        // The second argument is dropped. An empty view name leaves the entry "openView " with its
        // trailing blank, which environmentLosesItsInitialisation compares literally.
        connect(controller, &ui::MainFormController::openView, this,
            [this](const QString& view, const QString&) { names << u"openView "_s + view; });
        // The focus flag becomes part of the entry, so a comparison of the list also fails when
        // the right request comes with the wrong flag.
        connect(controller, &ui::MainFormController::openStart, this,
            [this](bool focus) { names << (focus ? u"openStart true"_s : u"openStart false"_s); });
        connect(controller, &ui::MainFormController::loadLoginPane, this,
            [this] { names << u"loadLoginPane"_s; });
        connect(controller, &ui::MainFormController::loadMainLayout, this,
            [this] { names << u"loadMainLayout"_s; });
        connect(controller, &ui::MainFormController::loadStoreFailedPane, this,
            [this] { names << u"loadStoreFailedPane"_s; });
        connect(controller, &ui::MainFormController::loadClientInitializationPane, this,
            [this] { names << u"loadClientInitializationPane"_s; });
        connect(controller, &ui::MainFormController::loadClientSynchronizationPane, this,
            [this] { names << u"loadClientSynchronizationPane"_s; });
        // This and the next signal report changes of the controller's own state instead of asking
        // the window for something. They are kept in the same list so that their place among the
        // requests can be checked too.
        connect(controller, &ui::MainFormController::currentViewChanged, this,
            [this] { names << u"currentViewChanged"_s; });
        connect(controller, &ui::MainFormController::appStateChanged, this,
            [this] { names << u"appStateChanged"_s; });
    }

    // Entries stand in the order of emission and are never cleared, so a comparison covers
    // everything since construction, including signals that should not have come.
    QStringList names;
};

} // namespace

// The main window controller: geometry, width classes, the panes by the account's state, the view
// history and back navigation, and its actions on links and the call buttons.
class TestMainFormController : public QObject
{
    Q_OBJECT

private:
    // A new controller, initialised as at start-up.
    ui::MainFormController* newController()
    {
        // The controller reads its start values inside this call, so stored geometry, the RDP flag
        // and the account's states have to be in place before it. The registry must be set before
        // initController, which works with the services found there.
        auto* controller = new ui::MainFormController;
        m_fixture->registry.add(controller);
        controller->setRegistry(&m_fixture->registry);
        controller->initController();
        return controller;
    }

    // The available geometry of the first screen, with right and bottom inclusive.
    static QRect available() { return QGuiApplication::screens().first()->availableGeometry(); }

    // The fallback text tells a key that was never written from one that holds some value, so a
    // test can check that nothing has been stored yet.
    QString stored(const QString& key) const
    {
        return m_fixture->settings->getValueAsString(key, u"<none>"_s);
    }

    // Tests call this before they create their controller, so that these two changes are its
    // starting point and not transitions it answers with requests of its own.
    void setStates(Account::ConnectionStateEnum connection, Account::StoreState store)
    {
        m_fixture->account()->setConnectionState(connection);
        m_fixture->account()->setStoreState(store);
    }

private Q_SLOTS:
    // The services are registered before the first MainFormController is made. The toast
    // controller goes through the same three steps as newController: add, set the registry,
    // initialise.
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        m_fixture->registry.add(new service::PlatformService);
        m_fixture->registry.add(new ui::QuveraTheme);
        // The pointer is kept because tests look up toasts by their tag, which needs the
        // controller itself.
        m_toasts = new ui::ToastController;
        m_fixture->registry.add(m_toasts);
        m_toasts->setRegistry(&m_fixture->registry);
        m_toasts->initController();
        m_fixture->registry.add(new ui::UILoader);
        // The option "minimized" is known to the command line, as at start-up.
        ui::MainFormController().configure();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        // Geometry stored by one test would otherwise be the start geometry of the next, since a
        // new controller reads these keys.
        m_fixture->settings->deleteAny(u"mainForm~"_s);
        m_fixture->account()->environment()->setHasWindowSupport(true);
        m_fixture->account()->environment()->setIsRdpMode(false);
        // A comparison that fails returns from the test at once and skips the clearing at the end
        // of goBack, so the participant is cleared here as well.
        m_fixture->account()->conversation()->setActiveParticipant(nullptr);
        // Toasts are found by tag, so a warning left by one row would fail a later row that
        // expects none.
        m_toasts->toasts()->clear();
    }

    // Each row gives the stored strings and the rectangle the controller must start with. The
    // expected values are computed from the real screen, so the rows do not depend on one screen
    // size.
    void geometryAtStart_data()
    {
        const QRect a = available();
        // QRect::right() is left + width - 1, so an area 1920 wide at 0 gives (0 + 1919) / 2 = 959
        // and not 960. The expected positions rest on this rounding.
        const int centreX = (a.left() + a.right()) / 2;
        const int centreY = (a.top() + a.bottom()) / 2;
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QRect>("expected");
        // The window never starts larger than the screen it lands on.
        const int width = qMin(1280, a.width());
        const int height = qMin(720, a.height());
        // On an area of 800 by 800 at 0,0 the window is 800 by 720 and the centre is 399. The left
        // edge would be 399 - 400 = -1, which qMax lifts to 0; the top is 399 - 360 = 39.
        QTest::newRow("nothing stored")
            << Settings()
            << QRect(qMax(a.left(), centreX - width / 2), qMax(a.top(), centreY - height / 2), width, height);
        // The window fits as it is, so its size is kept and the stored position counts from the
        // corner of the available area.
        QTest::newRow("stored inside")
            << Settings { { u"mainForm~xPosition"_s, u"10"_s }, { u"mainForm~yPosition"_s, u"20"_s },
                   { u"mainForm~width"_s, u"400"_s }, { u"mainForm~height"_s, u"300"_s } }
            << QRect(a.left() + 10, a.top() + 20, 400, 300);
        // The window's centre off the screen: it is centred on the screen.
        QTest::newRow("centre off the screen")
            << Settings { { u"mainForm~xPosition"_s, u"-5000"_s }, { u"mainForm~yPosition"_s, u"20"_s },
                   { u"mainForm~width"_s, u"400"_s }, { u"mainForm~height"_s, u"300"_s } }
            << QRect(centreX - 200, centreY - 150, 400, 300);
        // Stored on a larger screen: fitted to this one, inside it.
        QTest::newRow("larger than the screen")
            << Settings { { u"mainForm~xPosition"_s, QString::number(a.left()) },
                   { u"mainForm~yPosition"_s, QString::number(a.top()) },
                   { u"mainForm~width"_s, QString::number(a.width() + 640) },
                   { u"mainForm~height"_s, QString::number(a.height() + 360) } }
            << QRect(a.left(), a.top(), a.width(), a.height());
        // Partly beyond the screen's right and bottom edges: moved inside.
        QTest::newRow("beyond the edges")
            << Settings { { u"mainForm~xPosition"_s, QString::number(a.left() + a.width() - 300) },
                   { u"mainForm~yPosition"_s, QString::number(a.top() + a.height() - 200) },
                   { u"mainForm~width"_s, u"400"_s }, { u"mainForm~height"_s, u"300"_s } }
            << QRect(a.left() + a.width() - 400, a.top() + a.height() - 300, 400, 300);
        // No screen stands behind the stored index, so the first one is used. The stored size is
        // kept and, with no position stored, the window is centred: half of 500 by 400 is taken
        // off the centre.
        QTest::newRow("screen that is not attached") << Settings { { u"mainForm~activeScreen"_s, u"3"_s },
            { u"mainForm~width"_s, u"500"_s }, { u"mainForm~height"_s, u"400"_s } }
                                                     << QRect(centreX - 250, centreY - 200, 500, 400);
        // "wide" is not a number and 99999999999 is beyond the largest 32-bit int, 2147483647.
        // Both sizes are expected as 0: a key that exists but cannot be read does not bring back
        // the default of 1280 by 720.
        QTest::newRow("no integer") << Settings { { u"mainForm~width"_s, u"wide"_s },
            { u"mainForm~height"_s, u"99999999999"_s }, { u"mainForm~xPosition"_s, u"1"_s },
            { u"mainForm~yPosition"_s, u"1"_s } }
                                    << QRect(1, 1, 0, 0);
    }

    void geometryAtStart()
    {
        QFETCH(Settings, settings);
        QFETCH(QRect, expected);
        // The settings have to be written first, as the controller takes its geometry from them
        // while it is initialised.
        m_fixture->settings->setStringMap(settings);
        const ui::MainFormController* controller = newController();
        const QRect geometry(
            controller->xPosition(), controller->yPosition(), controller->width(), controller->height());
        QCOMPARE(geometry, expected);
        // The property is read by name, the way QML reaches it, and must already fit the start
        // width although no setter was called: 1280 gives expandedMode, 800 normalMode, 400 and 0
        // miniMode.
        QCOMPARE(controller->property("appState").toString(),
            expected.width() >= 1195 ? u"expandedMode"_s
                                     : (expected.width() >= 728 ? u"normalMode"_s : u"miniMode"_s));
    }

    // The expected box width is 40 % of the window, at least 528, but never more than the window
    // itself. 1500 gives 600 and 1333 gives 533.2, cut to 533; 1000 would give 400 and is raised
    // to 528; 500 is raised to 528 and then held at 500. The first four rows sit on both sides of
    // the two mode limits, 728 and 1195.
    void widthClassesAndSettingsBox_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("appState");
        QTest::addColumn<int>("settingsBoxWidth");
        QTest::newRow("727") << 727 << u"miniMode"_s << 528;
        QTest::newRow("728") << 728 << u"normalMode"_s << 528;
        QTest::newRow("1194") << 1194 << u"normalMode"_s << 528;
        QTest::newRow("1195") << 1195 << u"expandedMode"_s << 528;
        QTest::newRow("1000") << 1000 << u"normalMode"_s << 528;
        QTest::newRow("1500") << 1500 << u"expandedMode"_s << 600;
        QTest::newRow("1333") << 1333 << u"expandedMode"_s << 533;
        QTest::newRow("500") << 500 << u"miniMode"_s << 500;
        QTest::newRow("700") << 700 << u"miniMode"_s << 528;
    }

    void widthClassesAndSettingsBox()
    {
        QFETCH(int, width);
        QFETCH(QString, appState);
        QFETCH(int, settingsBoxWidth);
        ui::MainFormController* controller = newController();
        // One signal is expected for each change of the window width, even if the box keeps its
        // size: going from 1280 to 727 leaves it at 528 and still has to signal once.
        QSignalSpy boxChanged(controller, &ui::MainFormController::settingsBoxWidthChanged);
        controller->setWidth(width);
        QCOMPARE(controller->appState(), appState);
        QCOMPARE(controller->settingsBoxWidth(), settingsBoxWidth);
        QCOMPARE(boxChanged.count(), 1);
    }

    // In miniMode the footer is 66 less than the keyboard, 300 - 66 = 234, and in normalMode it is
    // the full 300. Without a keyboard it stays 0 and does not become -66.
    void footerHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<int>("expected");
        QTest::newRow("mini") << 500 << 300 << 234;
        QTest::newRow("normal") << 900 << 300 << 300;
        QTest::newRow("no keyboard") << 500 << 0 << 0;
    }

    void footerHeight()
    {
        QFETCH(int, width);
        QFETCH(int, keyboard);
        QFETCH(int, expected);
        ui::MainFormController* controller = newController();
        // The width is set before the spy exists, so that only signals caused by
        // onUpdateFooterHeight are counted. The row without a keyboard expects its one signal as
        // well.
        controller->setWidth(width);
        QSignalSpy changed(controller, &ui::MainFormController::footerHeightChanged);
        controller->onUpdateFooterHeight(keyboard);
        QCOMPARE(controller->footerHeight(), expected);
        QCOMPARE(changed.count(), 1);
    }

    // Forty setter calls in a row must lead to one delayed write of the last values. The loop
    // never returns to the event loop, so no timer can fire between the changes.
    void geometryIsStoredOnceASecondAfterTheLastChange()
    {
        ui::MainFormController* controller = newController();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i) {
            controller->setWidth(600 + i);
            controller->setHeight(400 + i);
            controller->setXPosition(10 + i);
            controller->setYPosition(20 + i);
        }
        // Read straight after the loop, this shows that the setters themselves store nothing.
        QCOMPARE(stored(u"mainForm~width"_s), u"<none>"_s);
        // The last round has i = 9, so the width is 600 + 9 = 609. The macro runs the event loop
        // while it waits, which lets the controller's timer fire.
        QTRY_COMPARE(stored(u"mainForm~width"_s), u"609"_s);
        // The clock started before the first change, so the time measured includes the whole delay
        // after the last one. A delay of 1000 ms that ends 5 % early takes 950 ms, which still
        // passes.
        QVERIFY(clock.elapsed() >= 900); // a coarse timer may fire up to 5 % early
        // This and the next three values are compared without waiting, so they have to be written
        // together with the width.
        QCOMPARE(stored(u"mainForm~height"_s), u"409"_s);
        QCOMPARE(stored(u"mainForm~xPosition"_s), u"19"_s);
        QCOMPARE(stored(u"mainForm~yPosition"_s), u"29"_s);
        QCOMPARE(stored(u"mainForm~activeScreen"_s), u"0"_s);

        // The stored geometry is the next start's (inside the offscreen screen).
        const QRect a = available();
        // A second controller reads what the first one stored, which proves that the written and
        // the read form of the geometry agree.
        const ui::MainFormController* next = newController();
        QCOMPARE(QRect(next->xPosition(), next->yPosition(), next->width(), next->height()),
            QRect(a.left() + 19, a.top() + 29, 609, 409));
    }

    void currentViewAndHistory()
    {
        ui::MainFormController* controller = newController();
        QSignalSpy changed(controller, &ui::MainFormController::currentViewChanged);
        // Setting the view that is already current must not signal, whatever view a new controller
        // starts with.
        controller->setCurrentView(controller->currentView());
        QCOMPARE(changed.count(), 0);
        controller->setCurrentView(u"SettingsView"_s);
        controller->setCurrentView(u"JournalView"_s);
        // The history is not a plain log of the views: SettingsView followed by JournalView leaves
        // JournalView alone, while SettingsView set after JournalView stays on top of it further
        // down.
        QCOMPARE(controller->history(), QStringList({ u"JournalView"_s }));
        // Neither an empty name nor the name already on top adds an entry, so the next view lands
        // directly on the one JournalView.
        controller->pushToHistoryStack(QString());
        controller->pushToHistoryStack(u"JournalView"_s);
        controller->setCurrentView(u"SettingsView"_s);
        QCOMPARE(controller->history(), QStringList({ u"JournalView"_s, u"SettingsView"_s }));
        // The three signals belong to the three real changes: SettingsView, JournalView and
        // SettingsView again. Pushing to the history does not signal, since it does not change the
        // current view.
        QCOMPARE(changed.count(), 3);
    }

    // The last entry of each history is the view being left. A width of 900 means normalMode and
    // 500 miniMode, where openView RosterView takes the place of openStart without focus.
    void goBack_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("participant");
        QTest::addColumn<QString>("expected");
        QTest::newRow("to the start view") << QStringList { u"StartView"_s, u"ConversationsView"_s } << 900
                                           << true << u"openView StartView"_s;
        QTest::newRow("roster shown anyway")
            << QStringList { u"RosterView"_s, u"SettingsView"_s } << 900 << true << u"openStart false"_s;
        QTest::newRow("to the roster, mini")
            << QStringList { u"RosterView"_s, u"SettingsView"_s } << 500 << true << u"openView RosterView"_s;
        QTest::newRow("single entry")
            << QStringList { u"JournalView"_s } << 900 << true << u"openStart false"_s;
        QTest::newRow("single entry, mini")
            << QStringList { u"JournalView"_s } << 500 << true << u"openView RosterView"_s;
        // The entry below SettingsView is the chat, but without a participant it has nothing to
        // show, so going back ends at the start. The row "open chat" has the same history with a
        // participant and returns to the chat.
        QTest::newRow("closed chat") << QStringList { u"StartView"_s, u"ConversationsView"_s,
            u"SettingsView"_s } << 900
                                     << false << u"openStart false"_s;
        QTest::newRow("closed chat, mini")
            << QStringList { u"StartView"_s, u"ConversationsView"_s, u"SettingsView"_s } << 500 << false
            << u"openView RosterView"_s;
        QTest::newRow("open chat") << QStringList { u"StartView"_s, u"ConversationsView"_s,
            u"SettingsView"_s } << 900
                                   << true << u"openView ConversationsView"_s;
        // The view for choosing a file's target is not opened again on the way back. The outcome
        // is the start, not the JournalView further down.
        QTest::newRow("file target view")
            << QStringList { u"JournalView"_s, u"SelectFileTransferTargetView"_s, u"X"_s } << 900 << true
            << u"openStart false"_s;
    }

    void goBack()
    {
        QFETCH(QStringList, history);
        QFETCH(int, width);
        QFETCH(bool, participant);
        QFETCH(QString, expected);
        ui::MainFormController* controller = newController();
        controller->setWidth(width);
        // Start-up may have left entries of its own, so the history is emptied before the row's
        // views are set one by one.
        controller->resetHistoryStack();
        for (const QString& view : history)
            controller->setCurrentView(view);
        // This checks the precondition: if a view had not reached the history as given, the row
        // would test goBack on another history than it names.
        QCOMPARE(controller->history(), history);
        data::RosterUser user(u"users/user-1"_s);
        // The participant is set after the views, because a change from the chat to another view
        // clears it. Set earlier, it would be gone once SettingsView follows ConversationsView.
        m_fixture->account()->conversation()->setActiveParticipant(participant ? &user : nullptr);
        Recorder recorder(controller);
        controller->goBack();
        // The whole list is compared, so goBack must make exactly one request. It does not change
        // the current view itself, or currentViewChanged would be in the list.
        QCOMPARE(recorder.names, QStringList({ expected }));
        // The conversation holds a pointer to the local user, so it is cleared before that user is
        // destroyed.
        m_fixture->account()->conversation()->setActiveParticipant(nullptr);
    }

    // The chat counts as active while ConversationsView is current, a participant is set and the
    // window is active. Losing the window's activity turns off only that flag and it comes back
    // with the window; leaving the view also drops the participant.
    void chatViewActivity()
    {
        ui::MainFormController* controller = newController();
        data::Conversation* conversation = m_fixture->account()->conversation();
        data::RosterUser user(u"users/user-1"_s);
        controller->setCurrentView(u"ConversationsView"_s);
        conversation->setActiveParticipant(&user);
        controller->setMainFormActive(true);
        QVERIFY(conversation->isChatViewActive());
        // The chat stays open behind an inactive window.
        controller->setMainFormActive(false);
        QVERIFY(!conversation->isChatViewActive());
        QCOMPARE(conversation->activeParticipant(), &user);
        controller->setMainFormActive(true);
        QVERIFY(conversation->isChatViewActive());
        // Another view closes it.
        controller->setCurrentView(u"SettingsView"_s);
        QVERIFY(!conversation->isChatViewActive());
        QVERIFY(!conversation->activeParticipant());
    }

    // The pane the window shows as the account logs in, synchronises or fails.
    void panesByAccountState_data()
    {
        // In the first two columns -1 means that this state is left alone, so each row changes
        // either the connection or the store and the requests can be put down to that one change.
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no credentials")
            << int(Account::ConnectionNoCredentials) << -1 << true << QStringList { u"loadLoginPane"_s };
        QTest::newRow("credentials invalid")
            << int(Account::ConnectionCredentialsInvalid) << -1 << true << QStringList { u"loadLoginPane"_s };
        // Only a client that has not been initialised waits on the synchronisation pane. The same
        // state with initialized set, in the next row, asks for nothing.
        QTest::newRow("first connection") << int(Account::ConnectionConnecting) << -1 << false
                                          << QStringList { u"loadClientSynchronizationPane"_s };
        QTest::newRow("later connection")
            << int(Account::ConnectionConnecting) << -1 << true << QStringList();
        // A failed connection does not take the pane away from the user.
        QTest::newRow("failed") << int(Account::ConnectionFailed) << -1 << true << QStringList();
        QTest::newRow("store created")
            << -1 << int(Account::StoreCreating) << true << QStringList { u"loadClientInitializationPane"_s };
        QTest::newRow("store migrated") << -1 << int(Account::StoreMigrating) << true
                                        << QStringList { u"loadClientInitializationPane"_s };
        QTest::newRow("store failed")
            << -1 << int(Account::StoreFailure) << true << QStringList { u"loadStoreFailedPane"_s };
        // The order is part of the check: the layout is asked for before the view that goes into
        // it. The request names RosterView, which goes into the history, while the current view
        // becomes StartView.
        QTest::newRow("store ready") << -1 << int(Account::StoreReady) << true
                                     << QStringList { u"loadMainLayout"_s, u"openView RosterView"_s,
                                            u"currentViewChanged"_s, u"appStateChanged"_s };
    }

    void panesByAccountState()
    {
        QFETCH(int, connection);
        QFETCH(int, store);
        QFETCH(bool, initialized);
        QFETCH(QStringList, expected);
        // No row uses either of these two states as its target, so the change made below is always
        // a real one.
        setStates(Account::ConnectionHandShake, Account::StoreInitial);
        m_fixture->account()->environment()->setIsInitialized(initialized);
        ui::MainFormController* controller = newController();
        Recorder recorder(controller);
        if (connection >= 0)
            m_fixture->account()->setConnectionState(Account::ConnectionStateEnum(connection));
        if (store >= 0)
            m_fixture->account()->setStoreState(Account::StoreState(store));
        QCOMPARE(recorder.names, expected);
        if (store == Account::StoreReady) {
            QCOMPARE(controller->currentView(), u"StartView"_s);
            QCOMPARE(controller->history(), QStringList({ u"RosterView"_s }));
        }
    }

    // The pane shown when the connection goes on: a sign-in again leaves the login pane at the
    // handshake once the client has synchronised before; a server that refuses the client for good
    // ends the synchronisation pane. Elsewhere the pane stays.
    void paneLeftAsTheConnectionGoesOn_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QStringList>("expected");
        // JournalView is the view the test makes current before the change, so the main layout has
        // to open on it again and not on a default view.
        const QStringList mainLayout { u"loadMainLayout"_s, u"openView JournalView"_s };
        QTest::newRow("signed in again")
            << u"LoginPane"_s << true << int(Account::ConnectionHandShake) << mainLayout;
        QTest::newRow("signed in again from the credentials pane")
            << u"WrongCredentials"_s << true << int(Account::ConnectionHandShake) << mainLayout;
        // Without an earlier synchronisation the handshake is not the end of the sign-in, so the
        // login pane is not exchanged for the main layout here.
        QTest::newRow("first sign-in")
            << u"LoginPane"_s << false << int(Account::ConnectionHandShake) << QStringList();
        QTest::newRow("reconnected") << u"MainLayout"_s << true << int(Account::ConnectionHandShake)
                                     << QStringList();
        QTest::newRow("version refused while synchronising")
            << u"ClientSynchronizationPane"_s << false << int(Account::ConnectionError) << mainLayout;
        QTest::newRow("version refused in the main layout")
            << u"MainLayout"_s << true << int(Account::ConnectionError) << QStringList();
        // ConnectionFailed differs from ConnectionError in the row above: the client may still
        // connect, so it goes on waiting on this pane.
        QTest::newRow("temporary failure while synchronising")
            << u"ClientSynchronizationPane"_s << false << int(Account::ConnectionFailed) << QStringList();
    }

    void paneLeftAsTheConnectionGoesOn()
    {
        QFETCH(QString, layout);
        QFETCH(bool, initialized);
        QFETCH(int, connection);
        QFETCH(QStringList, expected);
        // Connecting is the target of no row, so the later change is a real one. It is set before
        // the controller exists, as an uninitialised client would otherwise ask for the
        // synchronisation pane.
        setStates(Account::ConnectionConnecting, Account::StoreReady);
        m_fixture->account()->environment()->setIsInitialized(initialized);
        ui::MainFormController* controller = newController();
        controller->setCurrentView(u"JournalView"_s);
        // The controller only requests panes and learns from setLayout which one is shown. The
        // test reports it here in place of the window, and the controller's answer to the new
        // state depends on it.
        controller->setLayout(layout);
        Recorder recorder(controller);
        m_fixture->account()->setConnectionState(Account::ConnectionStateEnum(connection));
        QCOMPARE(recorder.names, expected);
    }

    void openMainLayout_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("store");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("expected");
        // Both conditions hold here, a failed store and missing credentials, and the failed store
        // must win.
        QTest::newRow("store failed") << int(Account::ConnectionNoCredentials) << int(Account::StoreFailure)
                                      << QString() << QStringList { u"loadStoreFailedPane"_s };
        QTest::newRow("no credentials") << int(Account::ConnectionNoCredentials) << int(Account::StoreReady)
                                        << QString() << QStringList { u"loadLoginPane"_s };
        // With no view given, the main layout opens on the current one, which is RosterView for a
        // new controller. The row after it shows that a given view takes its place.
        QTest::newRow("current view")
            << int(Account::ConnectionSyncing) << int(Account::StoreReady) << QString()
            << QStringList { u"loadMainLayout"_s, u"openView RosterView"_s };
        QTest::newRow("given view") << int(Account::ConnectionSyncing) << int(Account::StoreReady)
                                    << u"CallView"_s
                                    << QStringList { u"loadMainLayout"_s, u"openView CallView"_s };
    }

    void openMainLayout()
    {
        QFETCH(int, connection);
        QFETCH(int, store);
        QFETCH(QString, view);
        QFETCH(QStringList, expected);
        setStates(Account::ConnectionStateEnum(connection), Account::StoreState(store));
        ui::MainFormController* controller = newController();
        Recorder recorder(controller);
        controller->openMainLayout(view);
        QCOMPARE(recorder.names, expected);
    }

    void environmentLosesItsInitialisation()
    {
        // With credentials present and the store ready, the main layout is allowed; otherwise the
        // login or store pane would be requested in its place.
        setStates(Account::ConnectionSyncing, Account::StoreReady);
        m_fixture->account()->environment()->setIsInitialized(true);
        ui::MainFormController* controller = newController();
        controller->setCurrentView(u"JournalView"_s);
        Recorder recorder(controller);
        m_fixture->account()->environment()->setIsInitialized(false);
        // The view is cleared within the setter call, so it is checked without waiting. The
        // requests may arrive through the event loop and are polled for. The clearing sends no
        // currentViewChanged, which the list would show.
        QVERIFY(controller->currentView().isEmpty());
        QTRY_COMPARE(recorder.names, QStringList({ u"loadMainLayout"_s, u"openView "_s }));
    }

    // A first start waits on the synchronisation pane; the first complete synchronisation opens
    // the main layout on the view that was current.
    void firstSynchronisationOpensTheMainLayout()
    {
        setStates(Account::ConnectionHandShake, Account::StoreReady);
        m_fixture->account()->environment()->setIsInitialized(false);
        ui::MainFormController* controller = newController();
        controller->setCurrentView(u"RosterView"_s);
        Recorder recorder(controller);
        // Connecting while not initialised brings up the synchronisation pane, and setting the
        // flag in the next line ends it. The comparison covers both steps, so the pane must have
        // been requested first.
        m_fixture->account()->setConnectionState(Account::ConnectionConnecting);
        m_fixture->account()->environment()->setIsInitialized(true);
        QTRY_COMPARE(recorder.names,
            QStringList(
                { u"loadClientSynchronizationPane"_s, u"loadMainLayout"_s, u"openView RosterView"_s }));
    }

    void rdpModeToast()
    {
        // The flag is set first because the toast is raised while the controller is initialised.
        // The controller is wanted only for that effect, so its pointer is not kept.
        m_fixture->account()->environment()->setIsRdpMode(true);
        newController();
        const QSharedPointer<data::ui::Toast> toast = m_toasts->getToastByTag(u"RdpModeInfoToast"_s);
        QVERIFY(toast);
        QCOMPARE(toast->getMessage(), u"This client is currently running in RDP mode."_s);
        QCOMPARE(toast->getQmlPath(), u"qvComponents/RdpModeInfoToast.qml"_s);
        QCOMPARE(toast->getInterval(), -1);
        QVERIFY(toast->persistent());
    }

    // A click on a toast opens its details popup: the one its view names, else the one its options
    // name, with the toast and its options as the popup's properties.
    void toastDetailsPopup_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("viewPath");
        QTest::addColumn<QString>("popupPath");

        // jobId stands for any further option: it has to reach the popup unchanged beside the
        // path.
        const QVariantMap named { { u"detailsPopupPath"_s, u"a.qml"_s }, { u"jobId"_s, 7 } };
        QTest::newRow("options name it") << named << QString() << u"a.qml"_s;
        QTest::newRow("view names it") << QVariantMap { { u"jobId"_s, 7 } } << u"b.qml"_s << u"b.qml"_s;
        QTest::newRow("view wins") << named << u"b.qml"_s << u"b.qml"_s;
    }

    void toastDetailsPopup()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QString, viewPath);
        QFETCH(QString, popupPath);
        ui::MainFormController* controller = newController();
        QSignalSpy details(controller, &ui::MainFormController::openToastDetails);
        // The toast gets no QObject parent, since the shared pointer owns it and a parent would
        // delete it a second time.
        const auto toast = QSharedPointer<data::ui::Toast>::create(
            u"tag"_s, u"text"_s, -1, data::ui::Toast::Info, options, static_cast<QObject*>(nullptr));

        // A proxy without a toast opens nothing.
        controller->openToastPopup(data::ui::ToastQmlProxy(), viewPath);
        controller->openToastPopup(data::ui::ToastQmlProxy(toast), viewPath);
        // The count covers both calls above, so it also shows that the proxy without a toast sent
        // nothing.
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.at(0).at(0).value<data::ui::ToastQmlProxy>().item(), toast.data());
        QVariantMap expected = options;
        // insert replaces a path that is already there. In the row "view wins", a.qml becomes
        // b.qml and jobId stays 7, while the toast's own options must still hold a.qml.
        expected.insert(u"detailsPopupPath"_s, popupPath);
        QCOMPARE(details.at(0).at(1).toMap(), expected);
        // The toast keeps its own options.
        QCOMPARE(toast->getOptions(), options);
    }

    void minimizedOption()
    {
        // The second run of this program sets QV_MINIMIZED (empty).
        const ui::MainFormController* controller = newController();
        QCOMPARE(controller->mainFormMinimized(), !qEnvironmentVariableIsSet("QV_MINIMIZED"));
    }

    // Links go to the desktop (a fake xdg-open on PATH records them) only with the schemes of the
    // web, mail, dialling and the client's own; the log shows no query.
    void openUrlExternally_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << u"https://example.org/a?token=secret"_s << true;
        QTest::newRow("tel") << u"tel:+4930123"_s << true;
        QTest::newRow("own scheme") << u"quvera:dial?number=1"_s << true;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("no scheme") << u"/usr/bin/xterm"_s << false;
    }

    void openUrlExternally()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        const FakeDesktop desktop;
        ui::MainFormController* controller = newController();
        // The expectation is registered before the call, and Qt Test fails the test if no such
        // message comes. The pattern allows no question mark up to the end, so for the https row
        // the log has to stop before ?token=secret. It applies to refused links too.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Open url externally: [^?]*$"_s));
        controller->openUrlExternally(link);
        if (opened) {
            // The link is opened by another process, so its record is waited for. Unlike the log,
            // the desktop must get the whole link with its query.
            QTRY_COMPARE(desktop.opened(), QStringList({ link }));
            QVERIFY(!m_toasts->getToastByTag(u"openUrlFailureWarning"_s));
        } else {
            const QSharedPointer<data::ui::Toast> toast = m_toasts->getToastByTag(u"openUrlFailureWarning"_s);
            QVERIFY(toast);
            QVERIFY(toast->getMessage().startsWith(u"Unable to open link: "_s));
            QCOMPARE(toast->getType(), int(data::ui::Toast::Warning));
            QVERIFY(desktop.opened().isEmpty());
        }
    }

    // A link in a message from others opens only with the schemes of the web and of mail; a
    // telephone link goes to the dial pad; the client's own scheme and any other opens nothing.
    void openMessageLink_data()
    {
        // A row may expect the desktop, the dial pad or neither, but never both. The own scheme,
        // which openUrlExternally lets through, is refused here because the link comes from
        // somebody else.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("https") << u"https://example.org/agenda"_s << true << QString();
        QTest::newRow("http") << u"http://example.org/"_s << true << QString();
        QTest::newRow("mail") << u"mailto:anna@example.org"_s << true << QString();
        QTest::newRow("telephone") << u"tel:+4930123"_s << false << u"+4930123"_s;
        QTest::newRow("own scheme") << u"quvera:dial?number=1"_s << false << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_s << false << QString();
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false << QString();
    }

    void openMessageLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        QFETCH(QString, dialled);
        const FakeDesktop desktop;
        ui::MainFormController* controller = newController();
        QSignalSpy dialpad(controller, &ui::MainFormController::insertNumberToDialpad);
        // The result tells whether the link was handled at all: true for the telephone row too,
        // although nothing goes to the desktop, and false for a refused link.
        QCOMPARE(controller->openMessageLink(link), opened || !dialled.isEmpty());
        if (opened)
            QTRY_COMPARE(desktop.opened(), QStringList({ link }));
        QCOMPARE(dialpad.size(), dialled.isEmpty() ? 0 : 1);
        if (!dialled.isEmpty())
            QCOMPARE(dialpad.at(0).at(0).toString(), dialled);
        // What is refused reaches neither the desktop nor a toast: a marker link opens after it.
        if (!opened) {
            // An empty record right after the call would prove little, as a started program writes
            // it later. Once the marker is recorded and stands alone, nothing was opened before
            // it.
            controller->openMessageLink(u"https://example.org/marker"_s);
            QTRY_COMPARE(desktop.opened(), QStringList({ u"https://example.org/marker"_s }));
            QVERIFY(!m_toasts->getToastByTag(u"openUrlFailureWarning"_s));
        }
    }

private:
    // The user's calls, one letter each: "b" connected, "r" ringing in, "o" ringing out, "h" on
    // hold, "d" the door intercom ringing; on a desk phone.
    void setCalls(const QString& calls)
    {
        data::Account* account = m_fixture->account();
        DeviceFixture::Spec desk = DeviceFixture::desk(11, u"desk"_s);
        desk.capabilities.clear();
        // The device list is filled before the calls are made, because each call looks up its
        // preferred device there by the name desk.
        DeviceFixture::setDevices(account, { desk });
        data::call::PhonecallList* list = account->calls();
        // Removing a call moves the others up, so the first row is taken until the list is empty.
        // The id is reached through the proxy that the list returns for its role.
        while (list->rowCount() > 0)
            list->removeById(list->index(0)
                                 .data(data::call::PhonecallList::PhonecallRole)
                                 .value<data::call::PhonecallQmlProxy>()
                                 .item()
                                 ->id());
        using data::call::Phonecall;
        // Ids start at 1 and follow the order of the letters: "br" gives a connected call with id
        // 1 and a ringing one with id 2.
        int id = 0;
        for (const QChar kind : calls) {
            auto call = data::call::PhonecallPtr::create();
            call->initializeId(++id);
            call->setPreferredDevice(account->devices()->at(u"desk"_s));
            call->setOutbound(kind == u'o');
            // The letters r, o and d all end in Ringing. They differ by the outbound flag, set
            // above for o, and by the doorbell as participant, set below for d.
            call->setState(kind == u'b' ? Phonecall::Busy
                    : kind == u'h'      ? Phonecall::Hold
                                        : Phonecall::Ringing);
            if (kind == u'd')
                call->setParticipant(data::Doorbell::newShared(u"doorbells/doorbell-1"_s));
            // The call is added last, so the list receives it with its device, direction, state
            // and participant already set.
            list->addNewCall(call);
        }
    }

private Q_SLOTS:
    // The smart off-hook key takes a ringing call, ends a connected one, else shows the call view.
    void smartOffhook_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("ringing") << "r"
                                 << "accept";
        QTest::newRow("connected") << "b"
                                   << "hangup";
        QTest::newRow("on hold") << "h"
                                 << "view";
        QTest::newRow("no call") << ""
                                 << "view";
    }

    void smartOffhook()
    {
        QFETCH(QString, calls);
        QFETCH(QString, outcome);
        ui::MainFormController* controller = newController();
        controller->setLayout(u"MainLayout"_s);
        setCalls(calls);
        // There may be no active call to watch, hence the check before the connections are made.
        const data::call::PhonecallPtr call = m_fixture->account()->calls()->activeCall(QString());
        QStringList requests;
        if (call) {
            // Accepting and hanging up are signals of the call itself. They go into the same list
            // as the view request, so the final comparison fails if the key does two things at
            // once.
            connect(call.data(), &data::call::Phonecall::doAccept, this,
                [&requests] { requests << u"accept"_s; });
            connect(call.data(), &data::call::Phonecall::doHangup, this,
                [&requests] { requests << u"hangup"_s; });
        }
        Recorder recorder(controller);
        // The shortcut is emitted on the registered platform service in place of a real key press,
        // so the path from the service to the controller is tested as well.
        Q_EMIT m_fixture->registry.get<service::PlatformService>()->globalShortcutPressed(u"smartOffhook"_s);
        // Only this one entry matters here; other signals that come with it are left out of the
        // outcome.
        if (recorder.names.contains(u"openView CallView"_s))
            requests << u"view"_s;
        QCOMPARE(requests, QStringList { outcome });
    }

    void callButtonCooldown()
    {
        ui::MainFormController* controller = newController();
        QSignalSpy changed(controller, &ui::MainFormController::callButtonsBlockedChanged);
        controller->restartCallButtonsCooldownTimer();
        QVERIFY(controller->callButtonsBlocked());
        QTest::qWait(300);
        // The second call comes while the buttons are still blocked and must start the whole time
        // again. A timer that ran on from the first call would end 300 ms sooner.
        controller->restartCallButtonsCooldownTimer();
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QTRY_VERIFY(!controller->callButtonsBlocked());
        // The clock starts just after the timer, and a coarse timer may fire a little early, so
        // the limit leaves some room below the full time.
        QVERIFY(sinceSecond.elapsed() >= 450);
        // One signal is for blocking and one for releasing. The restart in between changes nothing
        // visible and must not signal.
        QCOMPARE(changed.count(), 2);
    }

private:
    // Created in initTestCase and deleted in cleanupTestCase, so account, settings and registry
    // are the same objects for all tests and keep what init does not put back.
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
};

// The macro creates the GUI application object, without which available() would find no screens.
// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestMainFormController)
#include "tst_mainformcontroller.moc"
