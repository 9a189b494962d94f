// The main column's views driven the way the user drives them, on the client's controllers against
// the PBX simulator on 127.0.0.189: the contacts entry of the navigation leads to the phonebooks
// (their entries as the simulator sends them) and the address book (read from a vCard file), and a
// history entry's label goes only after the user confirms.
#include "../service/phonebook/PhonebookFixture.h"
#include "HistoryEntryFixture.h"
#include "MainFormFixture.h"
#include "ShellFixture.h"
#include "data/device/DeviceList.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "support/DeviceFixture.h"
#include "support/ShownItem.h"
#include "ui/addressbook/DesktopContactController.h"
#include "ui/chat/ChatListController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/device/DeviceController.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/phonebook/PhonebookController.h"
#include "ui/profile/ProfileController.h"
#include "ui/roster/RosterController.h"
#include "ui/theme/QuveraTheme.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 189;
// What the simulator answers arrives through the event loop of a sanitizer build on a busy machine.
constexpr int kWaitMs = 20000;

pbxsim::PhonebookArea::Entry person(
    const QString& name, const QString& phone, const QString& organisation = {})
{
    pbxsim::PhonebookArea::Entry entry;
    entry.set_displayname(name.toStdString());
    entry.set_phone(phone.toStdString());
    entry.set_organisation(organisation.toStdString());
    return entry;
}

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
    std::unique_ptr<PhonebookFixture> f;
    PhonebookController* m_phonebooks = nullptr;
    ui::DesktopContactController* m_addressBook = nullptr;
    // The contacts column's and the header's controllers, as the client has them.
    ui::RosterController* m_roster = nullptr;
    ui::DeviceController* m_devices = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    // The history entry the details show, outliving their window.
    std::unique_ptr<HistoryEntryFixture> m_history;
    std::unique_ptr<QQuickWindow> m_window;
    ui::JournalController m_journal;
    QTemporaryDir m_vcards;
    // The navigation bar's other controllers, bare: no presence profiles, no chats.
    ui::ProfileController m_profiles;
    ui::ChatListController m_chats;

    // The main window's controller in the width class of that name, no view current yet.
    void resetMainForm(const QString& appState = u"normalMode"_s) const
    {
        m_mainForm->setWidth(appState == u"miniMode"_s ? 700 : appState == u"expandedMode"_s ? 1280 : 1000);
        QCOMPARE(m_mainForm->appState(), appState);
        m_mainForm->setCurrentView(QString());
    }

    // The entry of that name in the first page of the account's book of that name, fetched anew
    // from the simulator; none when the page does not bring it.
    data::PhonebookEntryPtr fetchedEntry(const QString& bookName, const QString& fullName) const
    {
        data::AbstractPhonebook* book = f->account()->phonebooks()->byName(bookName);
        if (!book)
            return {};
        data::AbstractPhonebookListModel* entries = book->entries();
        emit entries->doFetchFromPosition(0);
        data::PhonebookEntryPtr found;
        const auto arrived = [&] {
            for (const data::PhonebookEntryPtr& entry : entries->phonebookEntries()) {
                if (entry->fullName() == fullName)
                    found = entry;
            }
            return !found.isNull();
        };
        if (!QTest::qWaitFor(arrived, kWaitMs))
            return {};
        return found;
    }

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
        // The controls follow the pointer as on a desktop with a mouse, whatever the test's display.
        qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
        QVERIFY(m_vcards.isValid());
        f = std::make_unique<PhonebookFixture>(hostNumber);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        m_phonebooks = f->add(new PhonebookController, 100);
        m_roster = f->add(new ui::RosterController, 100);
        QVERIFY(f->startSimulator());
        // The user is no phonebook manager: the company book is read-only.
        f->books()->setPhonebookManager(false);
        f->books()->addEntry(QString(), person(u"Anna Adler"_s, u"+49 30 5000000"_s));
        f->books()->addEntry(QString(), person(u"Ben Bauer"_s, u"+49 30 5000001"_s));
        QVERIFY(f->goOnline());
        QVERIFY(QTest::qWaitFor([this] { return f->account()->phonebooks()->rowCount() == 2; }, kWaitMs));
        QVERIFY(!f->account()->phonebooks()->get(0)->editable());

        ui::registerDataModels();
        const ShellFixture shell(&f->registry);
        // The devices' controller reads the shell's toasts when it starts: it comes after the shell.
        m_devices = new ui::DeviceController;
        f->registry.add(m_devices);
        m_devices->setRegistry(&f->registry);
        m_devices->initController();
        // The user's desk phone places the calls.
        DeviceFixture::setDevices(f->account(), { DeviceFixture::desk(1, u"Desk"_s) });
        f->account()->devices()->selectDevice(u"Desk"_s);
        QVERIFY(f->account()->devices()->selectedDevice());
        QTRY_COMPARE(m_devices->selectedDeviceName(), u"Desk"_s);
        m_mainForm = MainFormFixture(&f->registry).mainForm;
        resetMainForm();
        // The address book, off until the user switches it on, follows the main window's settings.
        m_addressBook = new ui::DesktopContactController;
        f->registry.add(m_addressBook);
        m_addressBook->setRegistry(&f->registry);
        m_addressBook->initController();

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlEngine* engine = m_engine.get();
        ui::ViewSingletons::publish(engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(engine, u"MainFormController"_s, m_mainForm);
        shell.publishTo(engine);
        ui::ViewSingletons::publish(engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(engine, u"PhonebookController"_s, m_phonebooks);
        ui::ViewSingletons::publish(engine, u"DesktopContactController"_s, m_addressBook);
        ui::ViewSingletons::publish(engine, u"RosterController"_s, m_roster);
        ui::ViewSingletons::publish(engine, u"DeviceController"_s, m_devices);
        // The history's controller, whose requests the test reads from its signals.
        ui::ViewSingletons::publish(engine, u"JournalController"_s, &m_journal);
        ui::ViewSingletons::publish(engine, u"ProfileController"_s, &m_profiles);
        ui::ViewSingletons::publish(engine, u"ChatListController"_s, &m_chats);
    }

    void cleanup()
    {
        m_window.reset();
        resetMainForm();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        f.reset();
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
        // With the contacts column and the header's device chooser, their lists and tooltips not yet.
        QVERIFY(shown(u"RosterPane"_s));
        QVERIFY(shown(u"headerDeviceChooser"_s));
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
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        QVERIFY(click(shown(u"navRosterView"_s)));
        QTRY_COMPARE(m_mainForm->currentView(), u"RosterView"_s);
        QTRY_VERIFY(shown(u"phonebookList"_s));
        QQuickItem* list = shown(u"phonebookList"_s);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list, "QQuickItemDelegate").size(), 2, kWaitMs);
        QVERIFY(shown(u"phonebookChooser"_s));

        const data::Device* desk = f->account()->devices()->selectedDevice().data();
        QSignalSpy dialled(desk, &data::Device::doDial);
        QTRY_VERIFY(click(rowsOf(list, "QQuickItemDelegate").first()) && m_phonebooks->selectedEntry());
        QCOMPARE(m_phonebooks->selectedEntry()->fullName(), u"Anna Adler"_s);
        QTRY_COMPARE(shown(u"field_fullName"_s)->property("text").toString(), u"Anna Adler"_s);
        QVERIFY(click(shown(u"call_phoneNumber"_s)));
        QCOMPARE(dialled.size(), 1);
        QCOMPARE(dialled.first().at(0).toString(), u"+49 30 5000000"_s);
        QCOMPARE(
            dialled.first().at(2).value<data::PhonebookEntryQmlProxy>().item()->fullName(), u"Anna Adler"_s);
        QVERIFY(!shown(u"copyToPrivateButton"_s));

        // The address book: off, its tab shows how to set it up.
        QVERIFY(click(shown(u"addressbookTab"_s)));
        QTRY_VERIFY(shown(u"addressBookSetup"_s));
        QVERIFY(!shown(u"phonebookList"_s));
        QVERIFY(click(shown(u"addressBookEnabled"_s)));
        QVERIFY(m_addressBook->controllerEnabled());

        // Switched on with a file that was read: the book's entries, without the chooser.
        const QString file = m_vcards.filePath(u"contacts.vcf"_s);
        QFile vcard(file);
        QVERIFY(vcard.open(QIODevice::WriteOnly));
        vcard.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Conrad;Carla;;;\r\nFN:Carla Conrad\r\n"
                    "TEL;TYPE=WORK:+49 30 5550100\r\nEND:VCARD\r\n");
        vcard.close();
        QTRY_VERIFY_WITH_TIMEOUT(!m_addressBook->importingRunning(), kWaitMs);
        m_addressBook->setLocation(file);
        QTRY_VERIFY(shown(u"phonebookList"_s));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(shown(u"phonebookList"_s), "QQuickItemDelegate").size(), 1, kWaitMs);
        QVERIFY(!shown(u"phonebookChooser"_s));
        QVERIFY(!shown(u"addressBookSetup"_s));
        QVERIFY(click(rowsOf(shown(u"phonebookList"_s), "QQuickItemDelegate").first()));
        QTRY_COMPARE(m_phonebooks->selectedEntry()->fullName(), u"Carla Conrad"_s);
        QCOMPARE(m_phonebooks->selectedEntry()->source(), u"ApplePhonebook"_s);
        QTRY_VERIFY(shown(u"copyToPrivateButton"_s));
        // An entry from outside the PBX's books has no labels.
        QVERIFY(!shown(u"entryLabels"_s));
        // The copy is the user's private entry, selected.
        QVERIFY(click(shown(u"copyToPrivateButton"_s)));
        QTRY_COMPARE(m_phonebooks->selectedEntry()->source(), u"QuveraPrivatePhonebook"_s);
        QCOMPARE(m_phonebooks->selectedEntry()->fullName(), u"Carla Conrad"_s);
        // Reading again reads the file anew.
        QSignalSpy reading(m_addressBook, &ui::DesktopContactController::importingRunningChanged);
        QVERIFY(click(shown(u"readAgainButton"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(reading.size() >= 2 && !m_addressBook->importingRunning(), kWaitMs);
        QTRY_COMPARE(rowsOf(shown(u"phonebookList"_s), "QQuickItemDelegate").size(), 1);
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
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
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

    // The contacts' sort order reads whole in its box at 1280x720, whichever order it is: the box
    // once kept three fifths of its row's first, narrow width and showed "b…".
    void rosterSortReadsWhole()
    {
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(shown(u"rosterSort"_s));
        QQuickItem* sort = shown(u"rosterSort"_s);
        for (int index = 0; index < sort->property("count").toInt(); ++index) {
            QVERIFY(sort->setProperty("currentIndex", index));
            QTRY_COMPARE(sort->property("displayText").toString(), sort->property("currentText").toString());
        }
        QCOMPARE(sort->property("count").toInt(), 3);
    }

    // A read-only entry shows its values as text, each whole however long, and leaves the empty
    // fields out; an entry the user may change shows every field to fill in, and its labels to pick.
    void entryValuesShowWhole_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("read-only") << u"QuveraGlobalPhonebook"_s << true
                                   << QStringList { u"fullName"_s, u"organisation"_s, u"phoneNumber"_s };
        QTest::newRow("editable") << u"QuveraPrivatePhonebook"_s << false
                                  << QStringList { u"fullName"_s, u"firstName"_s, u"lastName"_s,
                                         u"organisation"_s, u"phoneNumber"_s, u"mobileNumber"_s,
                                         u"homeNumber"_s, u"faxNumber"_s, u"email"_s };
    }
    void entryValuesShowWhole()
    {
        QFETCH(QString, book);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, fields);
        const QString company = u"Hoffmann, Lindqvist & Partner Rechtsanwälte und Steuerberater mbB"_s;
        const QString name = u"Dr. Hoffmann"_s;
        // The company book's entry, or the signed-in user's own.
        f->books()->addEntry(book == u"QuveraGlobalPhonebook"_s ? QString() : u"alice"_s,
            person(name, u"+49 30 5000000"_s, company));
        const data::PhonebookEntryPtr entry = fetchedEntry(book, name);
        QVERIFY(entry);
        QCOMPARE(entry->isReadOnly(), readOnly);
        m_window = open(u"EntryDetails { id: content; anchors.fill: parent }"_s, 420, 600);
        QVERIFY(m_window);
        QVERIFY(m_window->property("view").value<QObject*>()->setProperty(
            "entry", QVariant::fromValue(static_cast<QObject*>(entry.data()))));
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
        // An entry of the PBX's books shows its labels, picked for an entry the user may change.
        QVERIFY(shown(u"entryLabels"_s));
        QCOMPARE(shown(u"entryLabels"_s)->property("text").toString(), u"None"_s);
        QCOMPARE(shown(u"editLabelsButton"_s) != nullptr, !readOnly);
    }

    // The cross on a label chip asks first: cancelled, nothing goes out; confirmed, the label of
    // the entry shown.
    void labelRemovalAsksFirst()
    {
        m_window = open(u"JournalDetails { id: content; anchors.fill: parent }"_s, 900, 720);
        QVERIFY(m_window);
        m_history = std::make_unique<HistoryEntryFixture>(u"Ticket"_s, u"42"_s);
        QObject* history = m_history->entry.data();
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

    // What the layout makes only when it is first asked for works as before: the header's device
    // chooser lists the devices once the user opens it, the one picked becomes the user's device,
    // and its tooltip shows on hover; the roster's switch details open on request.
    void partsMadeOnFirstUseWork()
    {
        DeviceFixture::setDevices(
            f->account(), { DeviceFixture::desk(1, u"Desk"_s), DeviceFixture::desk(2, u"Reception"_s) });
        f->account()->devices()->selectDevice(u"Desk"_s);
        QTRY_COMPARE(m_devices->allDevices().size(), 2);
        QTRY_COMPARE(m_devices->selectedDeviceName(), u"Desk"_s);
        m_window = open(u"MainLayout { id: content; anchors.fill: parent }"_s, 1280, 720);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QQuickItem* chooser = shown(u"headerDeviceChooser"_s);
        QVERIFY(chooser);
        QVERIFY(!m_window->findChild<QObject*>(u"extensionSwitchDetails"_s));

        // The tooltip while the pointer is on the box.
        const auto tipShown = [this] {
            for (QObject* object : m_window->findChildren<QObject*>()) {
                if (object->inherits("QQuickToolTip") && object->property("visible").toBool())
                    return object->property("text").toString();
            }
            return QString();
        };
        QCOMPARE(tipShown(), QString());
        const QPointF centre = chooser->mapToScene(QPointF(chooser->width() / 2, chooser->height() / 2));
        QTest::mouseMove(m_window.get(), centre.toPoint());
        QTRY_COMPARE(tipShown(), u"The device that places your calls"_s);

        QVERIFY(click(chooser));
        auto* list = qvariant_cast<QObject*>(chooser->property("popup"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        // No tooltip over the open list.
        QTRY_COMPARE(tipShown(), QString());
        auto* choices = qvariant_cast<QQuickItem*>(list->property("contentItem"));
        QVERIFY(choices);
        QList<QQuickItem*> rows;
        QTRY_COMPARE((rows = rowsOf(choices, "QQuickItemDelegate")).size(), 2);
        QVERIFY(click(rows.at(1)));
        QTRY_COMPARE(m_devices->selectedDeviceName(), u"Reception"_s);
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(f->account()->devices()->selectedDevice()->name(), u"Reception"_s);

        emit m_mainForm->openExtensionSwitchDetails();
        QObject* details = nullptr;
        QTRY_VERIFY((details = m_window->findChild<QObject*>(u"extensionSwitchDetails"_s)));
        QTRY_VERIFY(details->property("opened").toBool());
    }
};

QTEST_MAIN(TestMainViews)
#include "tst_mainviews.moc"
