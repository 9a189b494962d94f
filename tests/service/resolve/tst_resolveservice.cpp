// Number resolution: new calls and pickup entries from the simulator get the contact of the
// resolve provider with the highest priority, and the PBX hears the name through a caller-id
// update (a queue's call only once it is answered on this client's softphone).
#include "../call/CallSession.h"
#include "areas/CallArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/journal/JournalEntry.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/pickup/PickupList.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/call/PickupService.h"
#include "service/provider/RosterResolveProvider.h"
#include "service/resolve/AbstractResolveProvider.h"
#include "service/resolve/ResolveService.h"

#include <QSqlField>
#include <QSqlRecord>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using pbxsim::CallArea;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

using calltest::desk;
using calltest::softphone;
// Shared by the roster entry and the providers' books, so that several providers can know the same
// number and only the priority decides.
const QString carolsNumber = QStringLiteral("0301111111");

// A provider with a book of its own: it answers at once, or never.
class BookProvider : public service::provider::AbstractResolveProvider
{
public:
    explicit BookProvider(int priority)
        : AbstractResolveProvider(priority)
    { }

    // Filled by each test and emptied in init(). A number that isn't in it gives a null contact.
    QHash<QString, QString> book; // number to full name
    // When set, resolve() notes the number but never answers, which leaves the service to end the
    // wait by its timeout.
    bool silent = false;
    // Numbers passed to resolve() only; resolveFast() leaves no trace here. An empty list
    // therefore shows that no asynchronous request was made, not that the book wasn't consulted.
    QStringList asked;

    void resolve(QString requestId, QString number) override
    {
        asked.append(number);
        // A number missing from the book is answered too, with a null contact. Without that answer
        // the service would count this provider as one that didn't respond.
        if (!silent)
            Q_EMIT resolved(requestId, resolvePriority(), resolveFast(number));
    }

    ContactPtr resolveFast(QString number) override
    {
        if (!book.contains(number))
            return {};
        auto contact = ContactPtr::create(QStringLiteral("book/%1").arg(number));
        contact->setFullName(book.value(number));
        contact->setPhoneNumber(number);
        return contact;
    }
};

} // namespace

// The simulator session, the two book providers and the device selection are shared by all tests.
// init() empties the books before each test or data row, and cleanup() removes the calls, the
// logged requests and the changed selection afterwards.
class TestResolveService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::ResolveService* m_resolve = nullptr;
    CallArea* m_area = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    // Priority 4 stands above m_slow's 2, and the roster's own provider ranks below both, as the
    // rows of newCallsGetTheBestContact_data() show.
    BookProvider m_addressBook { 4 };
    BookProvider m_slow { 2 };
    int m_connection = -1;

    // Lists the names sent to the PBX in the order of the logged requests, so a comparison covers
    // both their number and their content.
    QStringList callerIdUpdates() const
    {
        QStringList names;
        for (const CallArea::Request& request : m_area->requests(ClientMessage::kCallerIdUpdate))
            names.append(QString::fromStdString(request.message.calleridupdate().name()));
        return names;
    }

    PhonecallPtr ringIn(CallArea::Call call)
    {
        const quint64 id = m_area->ringIn(m_connection, call);
        PhonecallPtr found;
        // The lambda lets QTRY_VERIFY leave a void function on failure. The result is then null,
        // so callers check it before use.
        [&] { QTRY_VERIFY((found = m_calls->findPhonecall(int(id)))); }();
        return found;
    }

    // Rings the desk phone with a fixed source name. "Bob Baker" is what a call keeps showing when
    // no contact is found, which tells an unresolved call from a resolved one.
    PhonecallPtr ringIn(const QString& number, bool internal = false)
    {
        CallArea::Call call;
        call.sourceName = QStringLiteral("Bob Baker");
        call.sourceNumber = number;
        call.internal = internal;
        call.channels.append({ desk, QString(), QString() });
        return ringIn(call);
    }

    // Sends an event to the test's connection only. The source name is always "Caller", so a
    // different name shown later must come from a contact. For "gone" just the id matters here,
    // and the number is passed empty.
    void pushPickupEvent(const QString& type, const QString& id, const QString& number)
    {
        qv::proto::message::ServerMessage message;
        auto* event = message.mutable_pickupevent();
        event->set_eventtype(type.toStdString());
        event->set_eventid(id.toStdString());
        event->set_sourcename("Caller");
        event->set_sourcenumber(number.toStdString());
        event->set_target("102");
        f->sim->push(message, m_connection);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(101);
        f->add(new service::PhonecallService, 100);
        f->add(new service::PickupService, 100);
        m_resolve = f->add(new service::ResolveService, 95);
        f->add(new service::provider::RosterResolveProvider, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        QVERIFY(m_area);
        m_calls = f->account()->calls();
        m_connection = calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), true));
        QVERIFY(m_connection >= 0);

        // The roster registered itself; the test's providers come after it.
        QCOMPARE(m_resolve->providers().size(), 1);
        // The service is given the addresses of members of this class, so both providers last as
        // long as the test object and are reconfigured in place rather than registered again.
        m_resolve->addResolveProvider(&m_addressBook);
        m_resolve->addResolveProvider(&m_slow);
        // The row with a silent provider gets its contact only after this timeout. It has to stay
        // well under the five seconds QTRY_COMPARE waits by default.
        m_resolve->setTimeout(500);

        // Carol is a phonebook entry with an outside number and gives the roster provider
        // something to find. Bob, below, is a colleague with extension 102, needed for the
        // internal call and the pickup tests.
        auto carol = data::PhonebookEntry::newShared(QStringLiteral("7"), true, QStringLiteral("company"));
        carol->setFullName(QStringLiteral("Carol Roster"));
        carol->setPhoneNumber(carolsNumber);
        f->account()->roster()->addItem(carol);
        auto bob = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-2"));
        bob->setFullName(QStringLiteral("Bob Colleague"));
        bob->setPhoneNumber(QStringLiteral("102"));
        f->account()->roster()->addItem(bob);
    }

    // Runs before every data row as well. Otherwise the address book name of one row would still
    // win in the next, where the roster or m_slow is expected.
    void init()
    {
        m_addressBook.book.clear();
        m_addressBook.silent = false;
        m_addressBook.asked.clear();
        m_slow.book.clear();
        m_slow.silent = false;
        m_slow.asked.clear();
    }

    void cleanup()
    {
        m_calls->clear();
        m_area->reset();
        // teamCallsWaitForTheAnswer() may leave the softphone selected, while the other tests ring
        // the desk phone.
        f->account()->devices()->selectDevice(desk);
    }

    void newCallsGetTheBestContact_data()
    {
        // An empty name column means the number isn't put in that provider's book. "updated" tells
        // whether a contact is found, and with it whether the signal and the caller-id update are
        // expected.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("addressBookName");
        QTest::addColumn<QString>("slowName");
        QTest::addColumn<bool>("slowIsSilent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("updated");
        QTest::newRow("only the roster knows it") << carolsNumber << ""
                                                  << "" << false << "Carol Roster" << true;
        QTest::newRow("the highest priority wins") << carolsNumber << "Carol Address Book"
                                                   << "Carol Slow" << false << "Carol Address Book" << true;
        QTest::newRow("a middle priority beats the roster") << carolsNumber << ""
                                                            << "Carol Slow" << false << "Carol Slow" << true;
        // Without a contact the name from the PBX stays, and there is nothing to report back to
        // it.
        QTest::newRow("nobody knows it") << "0302222222"
                                         << ""
                                         << "" << false << "Bob Baker" << false;
        // m_slow has the better name but never delivers it. Once the timeout has passed, the best
        // answer received counts, which is the roster's.
        QTest::newRow("a silent provider only delays") << carolsNumber << ""
                                                       << "Carol Slow" << true << "Carol Roster" << true;
    }

    void newCallsGetTheBestContact()
    {
        QFETCH(QString, number);
        QFETCH(QString, addressBookName);
        QFETCH(QString, slowName);
        QFETCH(bool, slowIsSilent);
        QFETCH(QString, shown);
        QFETCH(bool, updated);
        if (!addressBookName.isEmpty())
            m_addressBook.book.insert(number, addressBookName);
        if (!slowName.isEmpty())
            m_slow.book.insert(number, slowName);
        m_slow.silent = slowIsSilent;

        // The caller's number stays out of the log at info level.
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(
                QStringLiteral("try to resolve number \"\\*{8}%1\" for new call").arg(number.right(2))));
        if (slowIsSilent)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("timed out, 1 did not respond in time"));
        // Created before the call rings, because the contact may already be resolved while
        // ringIn() waits for the call to show.
        QSignalSpy resolved(m_resolve, &service::ResolveService::phonecallContactResolved);
        const PhonecallPtr call = ringIn(number);
        QVERIFY(call);
        // Compared without waiting: a provider has been asked, exactly once and with the unchanged
        // number, by the time the call is in the list.
        QCOMPARE(m_addressBook.asked, QStringList { number });
        if (updated) {
            QTRY_COMPARE(resolved.count(), 1);
            QTRY_COMPARE(callerIdUpdates(), QStringList { shown });
            const ClientMessage update = m_area->requests(ClientMessage::kCallerIdUpdate).first().message;
            QCOMPARE(
                QString::fromStdString(update.calleridupdate().channel()), call->channelForCurrentDevice());
            QVERIFY(!call->participant()->avatar().isEmpty());
        } else {
            // Nothing is expected to happen in this case, so there is no signal to wait for. The
            // round trip gives an unwanted update time to arrive before the counts below.
            QVERIFY(f->roundTrip());
        }
        QCOMPARE(call->participant()->fullName(), shown);
        QCOMPARE(resolved.count(), updated ? 1 : 0);
        QCOMPARE(callerIdUpdates().size(), updated ? 1 : 0);
    }

    void internalCallsAreNotResolved()
    {
        // Bob's number is in the roster, so a lookup could succeed; it is the internal flag that
        // keeps the call from being resolved.
        const PhonecallPtr call = ringIn(QStringLiteral("102"), true);
        QVERIFY(call);
        QVERIFY(f->roundTrip());
        QVERIFY(m_addressBook.asked.isEmpty());
        QVERIFY(callerIdUpdates().isEmpty());
    }

    // A queue's call tells the PBX the name once it is answered on this client's softphone, and only
    // once; answered on a desk phone, never.
    void teamCallsWaitForTheAnswer_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("updates");
        QTest::newRow("softphone") << softphone << 1;
        QTest::newRow("desk phone") << desk << 0;
    }

    void teamCallsWaitForTheAnswer()
    {
        QFETCH(QString, selected);
        QFETCH(int, updates);
        f->account()->devices()->selectDevice(selected);
        // The selection takes effect with a delay. Ringing earlier could have the call judged
        // against the previously selected device.
        QTRY_COMPARE(f->account()->devices()->selectedDeviceName(), selected);
        m_addressBook.book.insert(carolsNumber, QStringLiteral("Carol Address Book"));
        CallArea::Call team;
        team.sourceName = QStringLiteral("Sales: Carol");
        team.sourceNumber = carolsNumber;
        // The queue as origin is what makes isTeamCall() true below, and with it delays the
        // update.
        team.fromResource = QStringLiteral("queues/queue-7");
        team.channels.append({ selected, QString(), QString() });
        QSignalSpy resolved(m_resolve, &service::ResolveService::phonecallContactResolved);
        const PhonecallPtr call = ringIn(team);
        QVERIFY(call);
        QVERIFY(call->isTeamCall());
        // The contact is already shown in the client while the call rings; only the message to the
        // PBX is held back, which the round trip and the empty list then confirm.
        QTRY_COMPARE(resolved.count(), 1);
        QCOMPARE(call->participant()->fullName(), QStringLiteral("Carol Address Book"));
        QVERIFY(f->roundTrip());
        QVERIFY(callerIdUpdates().isEmpty());

        Q_EMIT call->doAccept();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        // Holding and resuming brings the call back to Busy a second time. The update belongs to
        // the first answer, so this second change must not send another.
        Q_EMIT call->doHold();
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        Q_EMIT call->doUnhold();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        // For the softphone this waits for the one update. For the desk phone 0 matches at once,
        // so the comparison after the round trip is the one that counts.
        QTRY_COMPARE(callerIdUpdates().size(), updates);
        QVERIFY(f->roundTrip());
        QCOMPARE(callerIdUpdates().size(), updates);
    }

    // A pickup entry of an outside caller gets the contact; a colleague calling stays the colleague
    // and nobody is asked.
    void pickupEntries()
    {
        data::pickup::PickupList* pickups = f->account()->pickups();
        m_addressBook.book.insert(carolsNumber, QStringLiteral("Carol Address Book"));
        pushPickupEvent(QStringLiteral("ringing"), QStringLiteral("p-1"), carolsNumber);
        QTRY_COMPARE(pickups->rowCount(), 1);
        const data::pickup::PickupEntryPtr outside = pickups->entries().first();
        QTRY_COMPARE(outside->source()->fullName(), QStringLiteral("Carol Address Book"));
        QVERIFY(!outside->source()->avatar().isEmpty());

        // Forgets the lookup made for p-1, so that the check below concerns only the colleague's
        // entry.
        m_addressBook.asked.clear();
        pushPickupEvent(QStringLiteral("ringing"), QStringLiteral("p-2"), QStringLiteral("102"));
        QTRY_COMPARE(pickups->rowCount(), 2);
        QVERIFY(f->roundTrip());
        // The new entry is expected at the end of the list, behind p-1. The name comes from the
        // roster user with number 102 and replaces the "Caller" sent with the event.
        QCOMPARE(pickups->entries().last()->source()->fullName(), QStringLiteral("Bob Colleague"));
        QVERIFY(m_addressBook.asked.isEmpty());
        // cleanup() doesn't touch the pickup list, so both entries are removed here; this also
        // checks that "gone" finds an entry by its id alone.
        pushPickupEvent(QStringLiteral("gone"), QStringLiteral("p-1"), QString());
        pushPickupEvent(QStringLiteral("gone"), QStringLiteral("p-2"), QString());
        QTRY_COMPARE(pickups->rowCount(), 0);
    }

    // A call-history entry read from the store without a name gets the name of the best contact
    // for its number; one with a name, or with a number nobody knows, stays as it is.
    void journalEntriesWithoutName_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("known number") << "" << carolsNumber << "Carol Address Book";
        QTest::newRow("stored name") << "Carol Stored" << carolsNumber << "Carol Stored";
        QTest::newRow("unknown number") << ""
                                        << "0309999999"
                                        << "";
    }

    void journalEntriesWithoutName()
    {
        QFETCH(QString, storedName);
        QFETCH(QString, number);
        QFETCH(QString, shownName);
        m_addressBook.book.insert(carolsNumber, QStringLiteral("Carol Address Book"));
        QSqlRecord row;
        for (const char* column : { "name", "number", "displayName" })
            row.append(QSqlField(QString::fromLatin1(column), QMetaType(QMetaType::QString)));
        // The column "name" holds the entry's resource name, not a person's; the name to show is
        // stored in "displayName".
        row.setValue(QStringLiteral("name"), QStringLiteral("events/event-1"));
        row.setValue(QStringLiteral("number"), number);
        row.setValue(QStringLiteral("displayName"), storedName);
        const QSharedPointer<data::JournalEntry> entry = data::JournalEntry::fromRecord(row, f->account());
        QVERIFY(entry);
        // Checked right after fromRecord() with no wait, so the name has to be looked up during
        // the read itself. The empty list of asked numbers confirms that resolve() wasn't used.
        QCOMPARE(entry->displayName(), shownName);
        QVERIFY(m_addressBook.asked.isEmpty());
    }

    void fastResolution()
    {
        m_addressBook.book.insert(carolsNumber, QStringLiteral("Carol Address Book"));
        const service::ResolveService::Results results = m_resolve->resolveFast(carolsNumber);
        // Results are keyed by priority in ascending order, so last() is the best contact. m_slow
        // is missing because its book is empty: a provider without a match adds no null entry.
        QCOMPARE(results.keys(), (QList<int> { service::provider::RosterResolveProvider::Priority, 4 }));
        QCOMPARE(results.last()->fullName(), QStringLiteral("Carol Address Book"));
        QVERIFY(m_resolve->resolveFast(QStringLiteral("0309999999")).isEmpty());
    }
};

// Starts a GUI-capable application when the test is built with Qt's GUI module, which then needs a
// usable platform plugin, for example offscreen on a machine without a display.
QTEST_MAIN(TestResolveService)
#include "tst_resolveservice.moc"
