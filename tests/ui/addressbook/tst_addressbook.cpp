// The local address book end to end: vCard fixtures imported on the import thread into a
// read-only phonebook, its numbers picked by label, letter jumps, switching it on and off, its
// search, and the caller of a call from the simulator resolved to an address-book name.
#include "../../service/call/CallSession.h"
#include "areas/CallArea.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/phonebook/ApplePhonebook.h"
#include "data/phonebook/ApplePhonebookEntry.h"
#include "data/phonebook/ApplePhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/provider/AppleResolveProvider.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/resolve/ResolveService.h"
#include "service/store/SettingsStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/addressbook/AppleContactWorker.h"
#include "ui/addressbook/DesktopContactController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

// Drives the address book against a simulated phone system, with one set of services and one
// controller shared by all test slots. Two slots check how vCard cards turn into contacts and need
// no import. The others set a location or flip the switch on the controller, let the event loop
// run until the import reports back, then compare the model, the phonebook list, the resolver and
// the search. Model entries, location and switch carry over from slot to slot, so the slots depend
// on the order in which they are declared.
Q_DECLARE_METATYPE(platform::AddressBookCard)

using platform::AddressBookCard;
using Label = AddressBookCard::PhoneLabel;

namespace {

constexpr int hostNumber = 182;

// QV_FIXTURES has to be a string literal, because it is joined to the path at compile time; only
// the name is appended at run time.
QString fixture(const QString& name)
{
    return QStringLiteral(QV_FIXTURES "/addressbook/") + name;
}

// Keeps the order of the model, so comparing the result checks the sorting along with the content.
QStringList fullNames(data::AbstractPhonebookListModel* model)
{
    QStringList names;
    for (const data::PhonebookEntryPtr& entry : model->phonebookEntries())
        names.append(entry->fullName());
    return names;
}

// Keeps the numbers in the order given, which matters because the picking rules depend on which
// label comes first. The given name is filled in so that a card has a name unless a test replaces
// it.
AddressBookCard card(const QList<QPair<Label, QString>>& numbers)
{
    AddressBookCard result;
    result.givenName = QStringLiteral("Some");
    for (const auto& number : numbers)
        result.phones.append({ number.first, number.second });
    return result;
}

} // namespace

// Qt Test runs the slots in declaration order, and several build on what an earlier one left.
// failedImportRecovers expects the two entries of importSwitchOnAndOff, newLocationDuringAnImport
// starts from the two names of the folder import, and closingTheSettingsFollowsTheSwitch needs a
// filled model. Moving a slot or running it alone can therefore change its result.
class TestAddressBook : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    // This pointer and the ones below are set once in initTestCase from what f->add returns. They
    // are not to be used after cleanupTestCase has reset the fixture.
    ui::DesktopContactController* m_controller = nullptr;
    service::ResolveService* m_resolve = nullptr;
    service::provider::AppleResolveProvider* m_resolver = nullptr;
    service::provider::AppleSearchProvider* m_search = nullptr;
    // Stays -1 until the session has come online; callerResolvedToAddressBookName rings in on this
    // connection.
    int m_connection = -1;

    service::SettingsStore* settings() const { return f->registry.get<service::SettingsStore>().data(); }
    data::AbstractPhonebookListModel* model() const { return m_controller->phonebook()->entries(); }

    // Returns true once the entries have changed, which says nothing about what they now hold, so
    // callers compare names or row counts afterwards.
    bool importFrom(const QString& location)
    {
        // An import still running could deliver its own change, which the spy below would take for
        // the result of the new location.
        if (!QTest::qWaitFor([this] { return !m_controller->isImportRunning(); }, 20000))
            return false;
        QSignalSpy changed(model(), &data::AbstractPhonebookListModel::entriesChanged);
        m_controller->setLocation(location);
        // wait() only counts signals that arrive while it waits. A change emitted inside
        // setLocation() is caught by the size check, though only after the full timeout.
        return changed.wait(20000) || changed.size() > 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        f->add(new service::PickupService, 100);
        m_resolve = f->add(new service::ResolveService, 95);
        m_resolver = f->add(new service::provider::AppleResolveProvider, 100);
        f->add(new service::provider::PhonebookSearchProvider, 100);
        m_search = f->add(new service::provider::AppleSearchProvider, 100);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        f->add(new ui::ToastController, 60);
        f->add(new ui::MainFormController, 100);
        m_controller = f->add(new ui::DesktopContactController, 100);
        QVERIFY(f->startSimulator());
        m_connection = calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), false));
        QVERIFY(m_connection >= 0);
        QVERIFY(f->account()->environment()->macContactControllerAvailable());
        // The starting point for the switch tests: the resolver is off until the address book is
        // switched on. A failure here or above makes Qt Test skip the test slots.
        QVERIFY(!m_resolver->enabled());
    }

    void cleanupTestCase() { f.reset(); }

    // The numbers of a card by their labels: work beats main and unlabelled numbers, a work fax
    // beats every fax, a home fax beats an other fax, the first mobile or iPhone number is the
    // mobile number.
    void numbersPickedByLabel_data()
    {
        // A custom type can be a data column only because it is declared as a metatype at the top.
        QTest::addColumn<AddressBookCard>("card");
        QTest::addColumn<QStringList>("picked"); // phone, mobile, home, fax
        QTest::newRow("main then work")
            << card({ { Label::Main, "1" }, { Label::Work, "2" } }) << QStringList { "2", "", "", "" };
        QTest::newRow("work then main")
            << card({ { Label::Work, "2" }, { Label::Main, "1" } }) << QStringList { "2", "", "", "" };
        // The later Mobile entry takes the mobile field from the iPhone number, and 1 then appears
        // in none of the four fields.
        QTest::newRow("iPhone then mobile")
            << card({ { Label::IPhone, "1" }, { Label::Mobile, "2" } }) << QStringList { "", "2", "", "" };
        // In the reverse order the mobile field is already held by 2, and the iPhone number 1
        // lands in the phone field instead of being dropped.
        QTest::newRow("mobile then iPhone")
            << card({ { Label::Mobile, "2" }, { Label::IPhone, "1" } }) << QStringList { "1", "2", "", "" };
        QTest::newRow("home fax then work fax")
            << card({ { Label::HomeFax, "1" }, { Label::WorkFax, "2" } }) << QStringList { "", "", "", "2" };
        // The home fax keeps the fax field, and the other fax becomes the phone number. In the
        // reverse order, the next row, the home fax replaces the other fax, which then appears
        // nowhere.
        QTest::newRow("home fax then other fax")
            << card({ { Label::HomeFax, "1" }, { Label::OtherFax, "2" } })
            << QStringList { "2", "", "", "1" };
        QTest::newRow("other fax then home fax")
            << card({ { Label::OtherFax, "1" }, { Label::HomeFax, "2" } }) << QStringList { "", "", "", "2" };
        // The empty first entry must not occupy the phone field, otherwise 4 would not get there.
        QTest::newRow("home and unlabelled, empty text passed over")
            << card({ { Label::Other, "" }, { Label::Home, "3" }, { Label::Other, "4" } })
            << QStringList { "4", "", "3", "" };
    }

    // Runs once per data row and calls the static conversion directly, so no thread, model or
    // setting is involved. Comparing all four fields at once also shows a number that ended up in
    // a second field or the wrong one.
    void numbersPickedByLabel()
    {
        QFETCH(AddressBookCard, card);
        QFETCH(QStringList, picked);
        const QList<ui::AppleContact> contacts = ui::AppleContactWorker::toContacts({ card });
        QCOMPARE(contacts.size(), 1);
        const ui::AppleContact& c = contacts.first();
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE((QStringList { c.phoneNumber, c.mobileNumber, c.homeNumber, c.faxNumber }), picked);
    }

    // Names from given and family name, sorted ignoring case; cards without numbers left out.
    void namesAndOrder()
    {
        AddressBookCard alpha = card({ { Label::Work, "1" } });
        alpha.givenName = QStringLiteral("gamma");
        AddressBookCard beta = card({ { Label::Work, "2" } });
        // With no given name the full name has to be "Beta" alone, without a leading space.
        beta.givenName.clear();
        beta.familyName = QStringLiteral("Beta");
        AddressBookCard both = card({ { Label::Work, "3" } });
        both.givenName = QStringLiteral("alpha");
        both.familyName = QStringLiteral("Zulu");
        AddressBookCard none = card({});
        QStringList names;
        for (const ui::AppleContact& contact :
            ui::AppleContactWorker::toContacts({ alpha, beta, none, both }))
            names.append(contact.fullName);
        // A case-sensitive sort would put "Beta" first, since capitals come before small letters
        // in code order. The card without numbers does have a name, "Some", so it is missing for
        // its lack of numbers only.
        QCOMPARE(names, (QStringList { "alpha Zulu", "Beta", "gamma" }));
    }

    // Switched on, the fixture becomes a read-only book of the account: sorted, numbers picked,
    // found by the search and resolving numbers; switched off, it neither resolves nor searches.
    void importSwitchOnAndOff()
    {
        // Checks the model's signals and indexes during every change until this slot ends, and
        // reports a violation as a test failure.
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        settings()->setString(
            service::keys::applecontactsLocation, fixture(QStringLiteral("desktop-3.0.vcf")));
        settings()->setBool(service::keys::applecontactsEnabled, true);
        QSignalSpy changed(model(), &data::AbstractPhonebookListModel::entriesChanged);
        // The settings are read when the environment becomes initialised.
        f->account()->environment()->setIsInitialized(false);
        // Going to false first makes this a real transition. Location and switch are already
        // stored by then, as this is the moment they are read.
        f->account()->environment()->setIsInitialized(true);
        QVERIFY(changed.wait(20000));
        QVERIFY(m_controller->controllerEnabled());
        // The entries can change before the running flag is cleared, so the flag is polled.
        QTRY_VERIFY(!m_controller->isImportRunning());
        QCOMPARE(fullNames(model()), (QStringList { "Jürgen Müller", "Zoë" }));
        data::PhonebookList* books = f->account()->phonebooks();
        QCOMPARE(books->byName(QStringLiteral("ApplePhonebook")), m_controller->phonebook());
        const data::PhonebookEntryPtr juergen = model()->phonebookEntries().first();
        QVERIFY(juergen->isReadOnly());
        QCOMPARE(juergen->source(), QStringLiteral("ApplePhonebook"));
        QCOMPARE(juergen->id(), QStringLiteral("c1-jürgen"));
        QCOMPARE(juergen->organisation(), QStringLiteral("Bäckerei Müller, Söhne"));
        QCOMPARE(juergen->phoneNumber(), QStringLiteral("+49 30 12345678"));
        QCOMPARE(juergen->mobileNumber(), QStringLiteral("+49 171 5550001"));
        QCOMPARE(juergen->faxNumber(), QStringLiteral("+49 30 12345679"));
        QCOMPARE(juergen->email(), QStringLiteral("juergen@example.org"));
        QVERIFY(!m_controller->phonebook()->editable());

        // National and international forms meet under the German locale.
        QCOMPARE(
            m_resolver->resolveFast(QStringLiteral("030 12345678")), juergen.staticCast<data::Contact>());
        // The international prefix 00 stands for +, and the bracketed trunk zero drops out, which
        // leaves +49 30 12345678 as stored on the card.
        QCOMPARE(m_resolver->resolveFast(QStringLiteral("0049 (0)30 12345678")),
            juergen.staticCast<data::Contact>());
        // One digit more than the stored number: a shared beginning is not a match.
        QVERIFY(!m_resolver->resolveFast(QStringLiteral("030 123456789")));
        // Text without digits must not match an entry through one of its empty number fields.
        QVERIFY(!m_resolver->resolveFast(QStringLiteral("---")));
        QSignalSpy resolved(m_resolver, &service::provider::AbstractResolveProvider::resolved);
        m_resolver->resolve(QStringLiteral("17"), QStringLiteral("+49 171 5550001"));
        // Checked without waiting, so resolve() has to answer before it returns. The first
        // argument hands back the request id, and the contact is the very object held by the
        // model, since shared pointers compare by address.
        QCOMPARE(resolved.size(), 1);
        QCOMPARE(resolved.first().at(0).toString(), QStringLiteral("17"));
        QCOMPARE(resolved.first().at(1).toInt(), 4);
        QCOMPARE(resolved.first().at(2).value<QSharedPointer<data::Contact>>(),
            juergen.staticCast<data::Contact>());
        // The name and the organisation are matched by parts and regardless of case: "müller,
        // bäck" does not occur as a whole in "Jürgen Müller" or "Bäckerei Müller, Söhne".
        QCOMPARE(m_search->searchEntries(QStringLiteral("müller, bäck")).size(), 1);

        // Activating again lists the book once.
        m_controller->refreshContacts(false);
        QCOMPARE(books->rowCount(), 1);

        m_controller->setControllerEnabled(false);
        QVERIFY(!books->byName(QStringLiteral("ApplePhonebook")));
        QVERIFY(!m_resolver->resolveFast(QStringLiteral("030 12345678")));
        QVERIFY(m_search->searchEntries(QStringLiteral("Müller")).isEmpty());
        // Resolver and search fell silent although the model is still filled. That is why
        // switching on again below resolves at once, with no import to wait for.
        QCOMPARE(model()->rowCount(), 2); // the entries stay
        m_controller->setControllerEnabled(true);
        QVERIFY(m_resolver->resolveFast(QStringLiteral("030 12345678")));
    }

    // A failed import keeps the entries, and the next import runs.
    void failedImportRecovers()
    {
        // Has to be registered before the import starts. The text must match exactly, and the test
        // fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Importing contact failed");
        m_controller->setLocation(fixture(QStringLiteral("gone.vcf")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isImportRunning(), 20000);
        QCOMPARE(model()->state(), data::AbstractPhonebookListModel::PhonebookIsReady);
        QCOMPARE(model()->rowCount(), 2);
        // A location may also be a folder and may arrive as a file URL; the setting checked below
        // holds the plain local path.
        QVERIFY(importFrom(QUrl::fromLocalFile(fixture(QStringLiteral("folder"))).toString()));
        QCOMPARE(fullNames(model()), (QStringList { "Berta Anders", "Carl Carlsen" }));
        QCOMPARE(settings()->getValueAsString(service::keys::applecontactsLocation),
            fixture(QStringLiteral("folder")));
    }

    // A second fetch while one runs starts nothing.
    void oneImportAtATime()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isImportRunning(), 20000);
        QSignalSpy changed(model(), &data::AbstractPhonebookListModel::entriesChanged);
        m_controller->doFetchContacts();
        // No event loop runs between the two calls, so the first import cannot have delivered its
        // result yet.
        m_controller->doFetchContacts();
        QVERIFY(changed.wait(20000));
        QTRY_VERIFY(!m_controller->isImportRunning());
        // Gives a second import time to show itself; the count below also covers a change that
        // came in while the flag was polled.
        QVERIFY(!changed.wait(300));
        QCOMPARE(changed.size(), 1);
    }

    // A location chosen while an import runs is read once that import has ended; the cards of
    // the location left behind do not stay.
    void newLocationDuringAnImport()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isImportRunning(), 20000);
        QCOMPARE(fullNames(model()), (QStringList { "Berta Anders", "Carl Carlsen" }));
        m_controller->setLocation(fixture(QStringLiteral("desktop-3.0.vcf")));
        // Without a running import the next call would be an ordinary change of location, and the
        // case would not be tested.
        QVERIFY(m_controller->isImportRunning());
        m_controller->setLocation(fixture(QStringLiteral("phone-2.1.vcf")));
        // Polls the names instead of waiting for one signal, because the first import may still
        // deliver its cards before the second replaces them. The comparison is repeated after the
        // import has ended, to catch a late result of the first location.
        QTRY_COMPARE_WITH_TIMEOUT(fullNames(model()), QStringList { "Björn Grüßner" }, 20000);
        QTRY_VERIFY(!m_controller->isImportRunning());
        QCOMPARE(fullNames(model()), QStringList { "Björn Grüßner" });
    }

    // Rows refer to the list built in letterJumps: 0 "Ångström AG", 1 "bert", 2 "Maria", 3 "Otto".
    // For m the first name not before m is "Maria" at 2; for z there is none, so the last row, 3,
    // is used.
    void letterJumps_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("row");
        QTest::newRow("# to the top") << QChar('#') << 0;
        QTest::newRow("m to the first name from m on") << QChar('m') << 2;
        QTest::newRow("capital letter as small") << QChar('B') << 1;
        QTest::newRow("z without such names to the last row") << QChar('z') << 3;
    }

    void letterJumps()
    {
        QFETCH(QChar, letter);
        QFETCH(int, row);
        // "Ångström AG" has no ASCII initial and is passed over.
        auto* book = static_cast<data::ApplePhonebookListModel*>(model());
        QList<data::PhonebookEntryPtr> entries;
        auto add = [&](const char* name) {
            auto entry = data::ApplePhonebookEntry::newShared(
                QString::fromLatin1(name), true, QStringLiteral("ApplePhonebook"));
            entry->setFullName(QString::fromUtf8(name));
            entries.append(entry);
        };
        add("Ångström AG");
        add("bert");
        add("Maria");
        add("Otto");
        // Replaces the entries of the shared model, and they stay there after this slot.
        book->setEntries(entries);
        book->setScrollPosition(3);
        // The signal is emitted from outside, in place of the view. The position is read right
        // after it, so the jump has to happen synchronously.
        emit book->doFetchFromLetter(letter);
        QCOMPARE(book->scrollPosition(), row);
    }

    // Leaving the settings brings the book in line with the switch: a filled book is not read
    // again (only the refresh button reads it anew), a book switched off leaves the phonebooks.
    // Setting the switch to what it is writes nothing.
    void closingTheSettingsFollowsTheSwitch()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isImportRunning(), 20000);
        ui::MainFormController* mainForm = f->registry.get<ui::MainFormController>().data();
        data::PhonebookList* books = f->account()->phonebooks();
        m_controller->setControllerEnabled(true);
        // An empty book would not show that closing the settings leaves a filled one unread.
        QVERIFY(model()->rowCount() > 0);
        QSignalSpy changed(model(), &data::AbstractPhonebookListModel::entriesChanged);
        Q_EMIT mainForm->settingsClosed();
        Q_EMIT mainForm->settingsClosed();
        QCOMPARE(books->byName(QStringLiteral("ApplePhonebook")), m_controller->phonebook());
        // The marker: the refresh button's reading, through the same model.
        m_controller->refreshContacts(true);
        QVERIFY(changed.wait(20000));
        QTRY_VERIFY(!m_controller->isImportRunning());
        // Two closings and one refresh add up to a single change of the entries.
        QCOMPARE(changed.size(), 1);

        // Writes the setting past the controller, which still counts itself as switched on.
        // Setting it to true is then no change for the controller, and the stored false shows that
        // nothing was written.
        settings()->setBool(service::keys::applecontactsEnabled, false);
        m_controller->setControllerEnabled(true);
        QCOMPARE(settings()->getValueAsBool(service::keys::applecontactsEnabled, true), false);

        m_controller->setControllerEnabled(false);
        // Something added the book behind the switch's back; closing the settings takes it out.
        m_controller->activate();
        Q_EMIT mainForm->settingsClosed();
        QVERIFY(!books->byName(QStringLiteral("ApplePhonebook")));
        QVERIFY(!m_resolver->enabled());
        // Leaves the address book switched on for the next slot, whose caller is found only while
        // the resolver is enabled.
        m_controller->setControllerEnabled(true);
        QVERIFY(m_resolver->enabled());
    }

    // The caller of a new call from the simulator shows the address book's name.
    void callerResolvedToAddressBookName()
    {
        QVERIFY(importFrom(fixture(QStringLiteral("desktop-3.0.vcf"))));
        QCOMPARE(model()->rowCount(), 2);
        m_resolve->setTimeout(5000);
        // Created before the call rings in, so an early answer is not missed.
        QSignalSpy resolved(m_resolve, &service::ResolveService::phonecallContactResolved);
        pbxsim::CallArea::Call call;
        // The call brings its number as its name, so "Zoë" can only come from the address book.
        call.sourceName = QStringLiteral("+49 30 7654321");
        call.sourceNumber = QStringLiteral("+49 30 7654321");
        call.channels.append({ calltest::desk, QString(), QString() });
        auto* area = f->sim->area<pbxsim::CallArea>();
        const quint64 id = area->ringIn(m_connection, call);
        QVERIFY(resolved.wait(20000));
        // The id returned by the simulator is also the phonecall's id in the account, narrowed to
        // the int the lookup takes.
        const data::call::PhonecallPtr found = f->account()->calls()->findPhonecall(int(id));
        QVERIFY(found);
        QCOMPARE(found->participant()->fullName(), QStringLiteral("Zoë"));
    }
};

// Supplies main() with the application object whose event loop the waits above depend on. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
