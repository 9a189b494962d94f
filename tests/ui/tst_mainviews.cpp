// The main column's views driven the way the user drives them, with stand-ins for most controllers
// that record what the views ask of them: the contacts entry of the navigation leads to the
// phonebooks and the address book, and a history entry's label goes only after the user confirms.
#include "MainFormFixture.h"
#include "ShellFixture.h"
#include "support/ShownItem.h"
#include "support/StoreFixture.h"
#include "ui/chat/ChatListController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/profile/ProfileController.h"
#include "ui/theme/QuveraTheme.h"

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The stand-ins, as root-context properties of the views (beside the client's main-window
// controller). `calls` lists what the views asked.
constexpr const char* kStandIns = R"(
import QtQuick

QtObject {
    id: root

    property var calls: []
    function record(text) { calls = calls.concat([text]); }

    property Component holder: Component { QtObject { property var item } }
    property Component entry: Component {
        QtObject {
            property string id: "1"
            property string fullName
            property string firstName
            property string lastName
            property string organisation
            property string phoneNumber
            property string mobileNumber
            property string homeNumber
            property string faxNumber
            property string email
            property string firstPhoneNumber: phoneNumber
            property bool readOnly: true
            // Only an entry from outside the PBX's books is copied into them.
            property bool canCopyToQuveraPb: source === "ApplePhonebook"
            property string source
            property string sourceName
        }
    }
    property Component bookEntries: Component {
        ListModel {
            property int scrollPosition: 0
            property int state: 1
            function doFetchFromPosition(position) { }
            function doFetchFromLetter(letter) { }
        }
    }
    // A book of that name and title with entries of those names, each with a desk number.
    function addBook(name, title, names) {
        const entries = bookEntries.createObject(root);
        for (let i = 0; i < names.length; ++i) {
            const e = entry.createObject(root, { fullName: names[i], phoneNumber: "+49 30 500000" + i,
                                                 source: name });
            entries.append({ item: holder.createObject(root, { item: e }), firstLetter: names[i].charAt(0) });
        }
        account.phonebooks.append({ name: name, title: title, editable: false, entries: entries });
    }

    property QtObject phonebookController: QtObject {
        property int currentPhonebookIdx: 0
        property string filter: ""
        property QtObject selectedEntry: QtObject { property var item: null }
        property ListModel filteredResults: ListModel { property int state: 1 }
        function setSelectedEntry(proxy) {
            selectedEntry.item = proxy.item;
            root.record("select " + proxy.item.fullName);
        }
        function copyToQuveraPhonebook(global, proxy) { root.record("copy " + proxy.item.fullName); }
    }

    property QtObject desktopContacts: QtObject {
        property bool controllerEnabled: false
        property string location: ""
        property bool importingRunning: false
        function refreshContacts(force) { root.record("read again"); }
    }

    property QtObject device: QtObject {
        function doDial(number, prefix, participant) { root.record("dial " + number + " " + participant.item.fullName); }
    }

    property QtObject account: QtObject {
        property string fullName: "Alice"
        property string name: "users/user-7"
        property bool isOnline: true
        property bool isSyncing: false
        property int connectionState: 10
        property QtObject environment: QtObject {
            property bool featureFlagWhatsapp: false
            property bool macContactControllerAvailable: true
        }
        property ListModel phonebooks: ListModel {
            function byName(name) {
                for (let i = 0; i < count; ++i) {
                    if (get(i).name === name)
                        return get(i);
                }
                return null;
            }
        }
        property QtObject devices: QtObject {
            property QtObject selectedDevice: QtObject { property QtObject item: root.device }
        }
        property ListModel allLabels: ListModel { function doRefresh() { } }
    }

    property QtObject journalController: QtObject {
        property var selectedEntry: null
        property int allUnreadEntries: 0
        signal fetchDetailsFailed()
        function getName(symbol) { return "Symbol " + symbol; }
        function getIcon(symbol) { return ""; }
        function onJournalDetailsClosed() { }
        function updateSelectedEntry() { }
    }

    property Component historyEntry: Component {
        QtObject {
            property string name: "journal/entry-1"
            property string otherParty: "Erin Evans"
            property string formattedNumberAndLocation: "+49 30 1234"
            property string number: "+49301234"
            property string typeText: "Incoming call"
            property var time: new Date()
            property int duration: 42
            property string teamName: ""
            property QtObject phonebookEntry: QtObject { property var item: null }
            property var callChain: null
            property int handled: 1
            property bool annotatable: true
            property var voicemailEntry: null
            property bool isFax: false
            property bool inbound: true
            property var recordings: null
            property var journalAnnotationList: null
            property ListModel labelListPtr: ListModel { }
        }
    }
    function makeEntry() { return entry.createObject(root); }
    // A history entry with one label of that name and value.
    function makeHistoryEntry(labelName, labelValue) {
        const made = historyEntry.createObject(root);
        made.labelListPtr.append({ displayName: labelName, value: labelValue });
        return made;
    }
}
)";

// The visible delegates of a list view, top to bottom.
QList<QQuickItem*> rowsOf(QQuickItem* list, const char* type)
{
    QList<QQuickItem*> rows;
    const auto* content = list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* child : content->childItems()) {
        if (child->isVisible() && child->inherits(type))
            rows << child;
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return rows;
}

} // namespace

class TestMainViews : public QObject
{
    Q_OBJECT

private:
    StoreFixture* m_fixture = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;
    ui::JournalController m_journal;
    // The navigation bar's other controllers, bare: no presence profiles, no chats.
    ui::ProfileController m_profiles;
    ui::ChatListController m_chats;

    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }
    // The main window's controller in the width class of that name, no view current yet.
    void resetMainForm(const QString& appState = u"normalMode"_s) const
    {
        m_mainForm->setWidth(appState == u"miniMode"_s ? 700 : appState == u"expandedMode"_s ? 1280 : 1000);
        QCOMPARE(m_mainForm->appState(), appState);
        m_mainForm->setCurrentView(QString());
    }
    QStringList calls() const { return m_standIns->property("calls").toStringList(); }

    std::unique_ptr<QQuickWindow> open(
        const QString& content, int width, int height, QQmlContext* context = nullptr)
    {
        QQmlComponent component(m_engine.get());
        component.setData(u"import QtQuick\nimport app\nWindow { width: %1; height: %2; visible: true\n"
                          "    property Item view: content\n    %3 }"_s.arg(width)
                              .arg(height)
                              .arg(content)
                              .toUtf8(),
            QUrl(u"qrc:/test/MainViews.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create(context)));
        if (!window)
            qWarning().noquote() << component.errorString();
        return window;
    }

    QQuickItem* shown(const QString& name) const { return findShown(m_window->contentItem(), name); }

    // A click in the middle of the item, as the user's mouse gives it.
    bool click(QQuickItem* item) const
    {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_fixture = new StoreFixture;
        m_fixture->start();
        auto* theme = new ui::QuveraTheme;
        m_fixture->registry.add(theme);
        theme->setRegistry(&m_fixture->registry);
        theme->initController();
        ui::registerDataModels();
        const ShellFixture shell(&m_fixture->registry);
        m_mainForm = MainFormFixture(&m_fixture->registry).mainForm;
        resetMainForm();

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlComponent standIns(m_engine.get());
        standIns.setData(kStandIns, QUrl(u"qrc:/test/StandIns.qml"_s));
        m_standIns.reset(standIns.create());
        QVERIFY2(m_standIns, qPrintable(standIns.errorString()));
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, theme);
        ui::ViewSingletons::publish(context->engine(), u"MainFormController"_s, m_mainForm);
        shell.publishTo(context->engine());
        // The history's views reach the signed-in account and the history's controller, whose
        // requests the test reads from its signals.
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, m_fixture->account());
        ui::ViewSingletons::publish(context->engine(), u"JournalController"_s, &m_journal);
        ui::ViewSingletons::publish(context->engine(), u"ProfileController"_s, &m_profiles);
        ui::ViewSingletons::publish(context->engine(), u"ChatListController"_s, &m_chats);
        context->setContextProperty(u"PhonebookController"_s, standIn("phonebookController"));
        context->setContextProperty(u"DesktopContactController"_s, standIn("desktopContacts"));
        context->setContextProperty(u"JournalController"_s, standIn("journalController"));
        context->setContextProperty(u"account"_s, standIn("account"));
    }

    void cleanup()
    {
        m_window.reset();
        m_standIns->setProperty("calls", QVariantList());
        resetMainForm();
    }

    void cleanupTestCase()
    {
        m_standIns.reset();
        m_engine.reset();
        delete m_fixture;
    }

    // The first view is there with the layout's first frame; a later one is made in the background
    // while the one before stays shown, so that the main column never stands empty. Nothing that
    // the layout does not show (a popup, a dialog) is made with it.
    void aViewLoadsWhileThePreviousStays()
    {
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
        QVERIFY(m_window);
        QVERIFY(QMetaObject::invokeMethod(
            m_mainForm, "openView", Q_ARG(QString, u"StartView"_s), Q_ARG(QString, QString())));
        QVERIFY(shown(u"StartView"_s));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStringList popups;
        for (QObject* object : m_window->findChildren<QObject*>()) {
            if (object->inherits("QQuickPopup"))
                popups << QString::fromLatin1(object->metaObject()->className());
        }
        QCOMPARE(popups, QStringList());

        QVERIFY(click(shown(u"navRosterView"_s)));
        const QDeadlineTimer deadline(5000);
        while (!shown(u"RosterView"_s) && !deadline.hasExpired()) {
            QVERIFY2(shown(u"StartView"_s), "the main column stood empty while the next view loaded");
            QTest::qWait(1);
        }
        QVERIFY(shown(u"RosterView"_s));
        QVERIFY(!shown(u"StartView"_s));
        QTRY_VERIFY(!m_window->contentItem()->findChild<QObject*>(u"StartView"_s));
    }

    // Contacts in the navigation opens the phonebooks: the company book's entries, the details of
    // the one clicked and its number called; the address book's tab sets the book up and then
    // shows its entries alone.
    void contactsLeadToThePhonebooks()
    {
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addBook",
            Q_ARG(QVariant, u"QuveraGlobalPhonebook"_s), Q_ARG(QVariant, u"Company"_s),
            Q_ARG(QVariant, QStringList({ u"Anna Adler"_s, u"Ben Bauer"_s }))));
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        QVERIFY(click(shown(u"navRosterView"_s)));
        QTRY_COMPARE(m_mainForm->currentView(), u"RosterView"_s);
        QTRY_VERIFY(shown(u"phonebookList"_s));
        QQuickItem* list = shown(u"phonebookList"_s);
        QTRY_COMPARE(rowsOf(list, "QQuickItemDelegate").size(), 2);
        QVERIFY(shown(u"phonebookChooser"_s));

        QVERIFY(click(rowsOf(list, "QQuickItemDelegate").first()));
        QCOMPARE(calls(), QStringList { u"select Anna Adler"_s });
        QTRY_COMPARE(shown(u"field_fullName"_s)->property("text").toString(), u"Anna Adler"_s);
        QVERIFY(click(shown(u"call_phoneNumber"_s)));
        QCOMPARE(calls(), QStringList({ u"select Anna Adler"_s, u"dial +49 30 5000000 Anna Adler"_s }));
        QVERIFY(!shown(u"copyToPrivateButton"_s));

        // The address book: off, its tab shows how to set it up.
        QVERIFY(click(shown(u"addressbookTab"_s)));
        QTRY_VERIFY(shown(u"addressBookSetup"_s));
        QVERIFY(!shown(u"phonebookList"_s));
        QVERIFY(click(shown(u"addressBookEnabled"_s)));
        QObject* desktop = standIn("desktopContacts");
        QVERIFY(desktop->property("controllerEnabled").toBool());

        // Switched on with a file that was read: the book's entries, without the chooser.
        desktop->setProperty("location", u"/home/alice/contacts.vcf"_s);
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addBook", Q_ARG(QVariant, u"ApplePhonebook"_s),
            Q_ARG(QVariant, u"Address Book"_s), Q_ARG(QVariant, QStringList({ u"Carla Conrad"_s }))));
        QTRY_VERIFY(shown(u"phonebookList"_s));
        QTRY_COMPARE(rowsOf(shown(u"phonebookList"_s), "QQuickItemDelegate").size(), 1);
        QVERIFY(!shown(u"phonebookChooser"_s));
        QVERIFY(!shown(u"addressBookSetup"_s));
        QVERIFY(click(rowsOf(shown(u"phonebookList"_s), "QQuickItemDelegate").first()));
        QTRY_VERIFY(shown(u"copyToPrivateButton"_s));
        QVERIFY(click(shown(u"copyToPrivateButton"_s)));
        QVERIFY(click(shown(u"readAgainButton"_s)));
        QCOMPARE(calls().mid(2),
            QStringList({ u"select Carla Conrad"_s, u"copy Carla Conrad"_s, u"read again"_s }));
    }

    // Contacts opens on the phonebooks, also in the small window, where the contacts list is the
    // first of its tabs.
    void contactsOpenOnThePhonebooks_data()
    {
        QTest::addColumn<QString>("appState");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("normal window") << u"normalMode"_s << QStringList { u"phonebook"_s, u"addressbook"_s };
        QTest::newRow("small window")
            << u"miniMode"_s << QStringList { u"roster"_s, u"phonebook"_s, u"addressbook"_s };
    }
    void contactsOpenOnThePhonebooks()
    {
        QFETCH(QString, appState);
        QFETCH(QStringList, tabs);
        resetMainForm(appState);
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addBook",
            Q_ARG(QVariant, u"QuveraGlobalPhonebook"_s), Q_ARG(QVariant, u"Company"_s),
            Q_ARG(QVariant, QStringList({ u"Anna Adler"_s }))));
        // The contacts list's controller, which the small window's tab needs (the wider window's
        // column would make its list).
        QQmlContext withRoster(m_engine->rootContext());
        QObject roster;
        withRoster.setContextProperty(u"RosterController"_s, &roster);
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720,
            appState == u"miniMode"_s ? &withRoster : nullptr);
        QVERIFY(m_window);
        QVERIFY(QMetaObject::invokeMethod(
            m_mainForm, "openView", Q_ARG(QString, u"RosterView"_s), Q_ARG(QString, QString())));
        QTRY_VERIFY(shown(u"RosterView"_s));
        QStringList shownTabs;
        for (const QString& tab : { u"roster"_s, u"phonebook"_s, u"addressbook"_s }) {
            if (shown(tab + u"Tab"_s))
                shownTabs << tab;
        }
        QCOMPARE(shownTabs, tabs);
        QCOMPARE(shown(u"RosterView"_s)->property("currentTab").toString(), u"phonebook"_s);
        QTRY_VERIFY(shown(u"phonebookList"_s));
    }

    // A read-only entry shows its values as text, each whole however long, and leaves the empty
    // fields out; an entry the user may change shows every field to fill in.
    void entryValuesShowWhole_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("read-only") << true
                                   << QStringList { u"fullName"_s, u"organisation"_s, u"phoneNumber"_s };
        QTest::newRow("editable") << false
                                  << QStringList { u"fullName"_s, u"firstName"_s, u"lastName"_s,
                                         u"organisation"_s, u"phoneNumber"_s, u"mobileNumber"_s,
                                         u"homeNumber"_s, u"faxNumber"_s, u"email"_s };
    }
    void entryValuesShowWhole()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, fields);
        m_window = open(u"EntryDetails { id: content; anchors.fill: parent }"_s, 420, 600);
        QVERIFY(m_window);
        QVariant made;
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "makeEntry", Q_RETURN_ARG(QVariant, made)));
        QObject* entry = made.value<QObject*>();
        QVERIFY(entry);
        const QString company = u"Hoffmann, Lindqvist & Partner Rechtsanwälte und Steuerberater mbB"_s;
        entry->setProperty("fullName", u"Dr. Hoffmann"_s);
        entry->setProperty("organisation", company);
        entry->setProperty("phoneNumber", u"+49 30 5000000"_s);
        entry->setProperty("readOnly", readOnly);
        QVERIFY(
            m_window->property("view").value<QObject*>()->setProperty("entry", QVariant::fromValue(entry)));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        QStringList shownFields;
        for (const char* key : { "fullName", "firstName", "lastName", "organisation", "phoneNumber",
                 "mobileNumber", "homeNumber", "faxNumber", "email" }) {
            if (QQuickItem* field = shown(u"field_"_s + QLatin1String(key))) {
                shownFields << QLatin1String(key);
                // Text to read, not an input box, for an entry that cannot change.
                QCOMPARE(field->inherits("QQuickTextInput"), !readOnly);
            }
        }
        QCOMPARE(shownFields, fields);
        QQuickItem* organisation = shown(u"field_organisation"_s);
        QCOMPARE(organisation->property("text").toString(), company);
        if (readOnly) {
            // Wrapped within the column, not cut.
            QVERIFY(organisation->property("lineCount").toInt() > 1);
            QVERIFY(organisation->mapToScene(QPointF(organisation->width(), 0)).x() <= m_window->width());
        }
    }

    // The cross on a label chip asks first: cancelled, nothing goes out; confirmed, the label of
    // the entry shown.
    void labelRemovalAsksFirst()
    {
        m_window = open(u"JournalDetails { id: content; anchors.fill: parent }"_s, 900, 720);
        QVERIFY(m_window);
        QVariant entry;
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "makeHistoryEntry", Q_RETURN_ARG(QVariant, entry),
            Q_ARG(QVariant, u"Ticket"_s), Q_ARG(QVariant, u"42"_s)));
        QObject* history = entry.value<QObject*>();
        QVERIFY(history);
        QVERIFY(
            m_window->property("view").value<QObject*>()->setProperty("entry", QVariant::fromValue(history)));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        // The dialog is made by the first click.
        QTRY_VERIFY(shown(u"labelChip"_s));
        QVERIFY(!m_window->findChild<QObject*>(u"removeLabelDialog"_s));
        QVERIFY(click(shown(u"labelChip"_s)));
        QObject* dialog = nullptr;
        QTRY_VERIFY((dialog = m_window->findChild<QObject*>(u"removeLabelDialog"_s)));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QSignalSpy removals(&m_journal, &ui::JournalController::doRemoveJournalLabel);
        QVERIFY(calls().isEmpty());
        QTRY_COMPARE(shown(u"removeLabelName"_s)->property("text").toString(), u"Ticket: 42"_s);
        QVERIFY(click(shown(u"cancelRemoveLabel"_s)));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Asked again and confirmed: the one removal is the first request the controller saw.
        QVERIFY(removals.isEmpty());
        QVERIFY(click(shown(u"labelChip"_s)));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(click(shown(u"confirmRemoveLabel"_s)));
        QTRY_COMPARE(removals.size(), 1);
        QCOMPARE(removals.first(), (QVariantList { u"journal/entry-1"_s, u"Ticket"_s }));
    }
};

QTEST_MAIN(TestMainViews)
#include "tst_mainviews.moc"
