/*
 * Drives the client's phonebooks, their list models and the global search by emitting their
 * request signals, and checks each result on two sides: in the client's objects and in the
 * simulator's record of what it received. One fixture, logged in once as alice, serves all tests,
 * so entries saved by one test are still there in the next. For that reason most counts are taken
 * relative to a number read beforehand, or after the record has been cleared. Answers arrive
 * through the event loop and are waited for, whereas refusals and local changes are checked
 * straight after the signal.
 */
#include "PhonebookFixture.h"
#include "areas/CallArea.h"
#include "cmd/core/Constants.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraGlobalPhonebook.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"
#include "data/phonebook/QuveraPrivatePhonebook.h"
#include "service/call/PhonecallService.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/PhonebookSearchResultList.h"
#include "service/provider/PhonebookSearchResultListProxyModel.h"
#include "service/provider/QuveraPhonebookSearchProvider.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>
#include <QTest>

using data::AbstractPhonebookListModel;
using data::Account;
using data::QuveraPhonebookEntry;
using data::QuveraPhonebookListModel;
using pbxsim::PhonebookArea;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 180;
// Far more than the 60 rows of one window, so that most rows are not loaded at a given time. The
// last row of paging_data is computed from it.
constexpr int companySize = 500;

// Sets only the name and the number. Which book the entry belongs to is decided by the first
// argument of addEntry.
PhonebookArea::Entry person(const QString& name, const QString& phone)
{
    PhonebookArea::Entry entry;
    entry.set_displayname(name.toStdString());
    entry.set_phone(phone.toStdString());
    return entry;
}

// Returns an empty string when the row is not loaded. Reading is not free of effects: on a model
// that is ready, a row outside the window also starts a fetch, which scrollingFetchesTheNextWindow
// relies on.
QString nameAt(QuveraPhonebookListModel* model, int row)
{
    const auto proxy = model->data(model->index(row), AbstractPhonebookListModel::ItemRole)
                           .value<data::PhonebookEntryQmlProxy>();
    return proxy.item() ? proxy.item()->fullName() : QString();
}

} // namespace

// The company and private phonebook services against the simulator: the windows asked for while
// scrolling, letter jumps, stale answers, the private books of two users, and the changes with
// and without the phonebook-manager right.
class TestPhonebookService : public QObject
{
    Q_OBJECT

    std::unique_ptr<PhonebookFixture> f;
    data::QuveraGlobalPhonebook* m_company = nullptr;
    data::QuveraPrivatePhonebook* m_private = nullptr;
    service::provider::PhonebookSearchProvider* m_search = nullptr;
    // Raised before each use, so every call of the test run has its own id, starting at 1, and
    // removeCalls can remove calls by it.
    int m_lastCallId = 0;

    PhonebookArea* area() const { return f->sim->area<PhonebookArea>(); }
    QuveraPhonebookListModel* companyModel() const
    {
        // The cast is unchecked. It holds only as long as the book's entries() really is a
        // QuveraPhonebookListModel, and the same goes for the private book below.
        return static_cast<QuveraPhonebookListModel*>(m_company->entries());
    }
    QuveraPhonebookListModel* privateModel() const
    {
        return static_cast<QuveraPhonebookListModel*>(m_private->entries());
    }

    // Changes the right on both sides, in the identity of the logged-in user and in the simulator,
    // so that they agree. The setting outlasts the test, so tests that depend on the right set it
    // themselves first.
    void setManager(bool manager)
    {
        qv::cmd::base::Identity identity;
        if (manager)
            identity.insert(qv::cmd::constants::IDENTITY_AUTHROLE, QStringLiteral("ROLE_ADMIN"));
        qv::cmd::xmppuser::UserInfo info;
        info.setIdentity(identity);
        f->account()->setUserInfo(info);
        area()->setPhonebookManager(manager);
    }

    // A call of the chain with a party, the account's only (so active) call.
    data::call::PhonecallPtr addCall(const QString& chain, const QString& partyName)
    {
        data::call::PhonecallPtr call(new data::call::Phonecall);
        call->initializeId(++m_lastCallId);
        // The chain id is what ties a save request to this call: saveFromCall sends "chain-17" to
        // hit it and "chain-99" to miss it.
        call->callChain()->setChainId(chain);
        call->setParticipant(QSharedPointer<data::Contact>::create(QStringLiteral("contacts/contact-1")));
        call->participant()->setFullName(partyName);
        call->addNewChannel(QStringLiteral("softphone"), QStringLiteral("SIP/alice-0001"));
        f->account()->calls()->addNewCall(call);
        return call;
    }

    // Tests that add calls end with this, so the next call added is again the only one and
    // therefore the active one.
    void removeCalls()
    {
        for (const data::call::PhonecallPtr& call : f->account()->calls()->allCalls())
            f->account()->calls()->removeById(call->id());
    }

    // A private entry saved on the server.
    QSharedPointer<QuveraPhonebookEntry> savedPrivateEntry(const QString& name)
    {
        // Creating an entry makes it the book's selected entry, and that is how it is picked up
        // here. The result is null if the cast fails or the save is not confirmed within 20
        // seconds, so callers check it before use.
        m_private->createPhonebookEntry();
        auto entry = m_private->selectedEntry().objectCast<QuveraPhonebookEntry>();
        if (!entry)
            return {};
        entry->setFullName(name);
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        emit entry->doSave(&callback);
        // qWaitFor is used because the QTRY macros leave a function without a return value, which
        // does not compile in one that returns a pointer.
        if (!QTest::qWaitFor([&] { return !success.isEmpty(); }, 20000))
            return {};
        return entry;
    }

    pbxsim::CallArea* callArea() const { return f->sim->area<pbxsim::CallArea>(); }

    // Asks for the rows around a position and waits for the window.
    bool fetch(QuveraPhonebookListModel* model, int position)
    {
        // The spy is set up before the request and must have seen a change. The state alone would
        // not do, since a model left ready by an earlier fetch would end the wait before the new
        // window arrived.
        QSignalSpy ready(model, &AbstractPhonebookListModel::stateChanged);
        emit model->doFetchFromPosition(position);
        return QTest::qWaitFor(
            [&] {
                return model->state() == AbstractPhonebookListModel::PhonebookIsReady && !ready.isEmpty();
            },
            20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<PhonebookFixture>(hostNumber);
        m_search = f->add(new service::provider::PhonebookSearchProvider, 100);
        f->add(new service::provider::QuveraPhonebookSearchProvider, 100);
        f->add(new service::PhonecallService, 100);
        QVERIFY(f->startSimulator());
        // The letter rises with i from A to Z: 0 * 26 / 500 is 0, giving "A Person 000", and 499 *
        // 26 / 500 is 25, giving "Z Person 499". With the number padded to three digits, sorting
        // by name keeps the order of i, so row i of the book holds the entry numbered i.
        for (int i = 0; i < companySize; ++i) {
            const QString surname = QString(QChar('A' + (i * 26) / companySize));
            // An empty book name stands for the company book, a user's name for that user's
            // private book.
            area()->addEntry(QString(),
                person(QStringLiteral("%1 Person %2").arg(surname).arg(i, 3, 10, QLatin1Char('0')),
                    QStringLiteral("+49 30 %1").arg(100000 + i)));
        }
        // alice is the user logged in here. bob's entry exists to show that another user's book
        // stays out of her results.
        area()->addEntry(QStringLiteral("alice"), person("Dentist", "+49 30 777"));
        area()->addEntry(QStringLiteral("bob"), person("Bob's garage", "+49 30 888"));

        QVERIFY(f->goOnline());
        setManager(true);

        // What the phonebook controller does at start-up.
        m_company = new data::QuveraGlobalPhonebook(f->account());
        m_private = new data::QuveraPrivatePhonebook(f->account());
        f->account()->phonebooks()->addPhonebook(m_company);
        f->account()->phonebooks()->addPhonebook(m_private);
    }

    void cleanupTestCase() { f.reset(); }

    // The expected offset is the position less 30, but not below 0: 25 gives 0, 31 gives 1 and 100
    // gives 70.
    void paging_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("offset");
        QTest::newRow("near the top") << 25 << 0;
        QTest::newRow("just past the lead") << 31 << 1;
        QTest::newRow("further down") << 100 << 70;
        // Position 499 gives offset 469. The request still asks for 60 rows although only 31 are
        // left from there.
        QTest::newRow("the end") << companySize - 1 << companySize - 31;
    }

    // A page starts 30 rows before the asked row and holds 60; the model presents the whole book
    // and answers the window's rows.
    void paging()
    {
        QFETCH(int, position);
        QFETCH(int, offset);
        // Emptying the record first makes the count of one search below refer to this fetch alone.
        area()->clearRecord();
        QVERIFY(fetch(companyModel(), position));
        QCOMPARE(area()->searches().size(), 1);
        const auto search = area()->searches().first();
        QCOMPARE(search.offset(), offset);
        QCOMPARE(search.limit(), 60);
        // With neither type nor name, the search is for the company book. privateBook shows the
        // other form.
        QVERIFY(search.type().empty() && search.name().empty());
        // The row count is that of the whole book, not of the 60 rows loaded, so a view can size
        // its scroll bar from the start.
        QCOMPARE(companyModel()->rowCount(), companySize);
        QCOMPARE(companyModel()->offset(), offset);
        // Row and entry number are equal, so position 31 must show a name ending in "031". A
        // window installed at the wrong offset would show a different number.
        QVERIFY(nameAt(companyModel(), position)
                    .endsWith(QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0'))));
    }

    // Reading a row outside the window while ready asks for the window around it.
    void scrollingFetchesTheNextWindow()
    {
        // Loads rows 0 to 59, which leaves row 200 outside the window.
        QVERIFY(fetch(companyModel(), 0));
        area()->clearRecord();
        // The warning is part of the expected course. QtTest fails the test if an announced
        // message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range"));
        // The read itself returns nothing yet, but it triggers the request checked below, which
        // starts at 200 - 30 = 170.
        QCOMPARE(nameAt(companyModel(), 200), QString());
        QTRY_COMPARE(area()->searches().size(), 1);
        QCOMPARE(area()->searches().first().offset(), 170);
        QTRY_COMPARE(companyModel()->offset(), 170);
        QTRY_COMPARE(companyModel()->state(), AbstractPhonebookListModel::PhonebookIsReady);
        QVERIFY(!nameAt(companyModel(), 200).isEmpty());
    }

    // A letter jump shows the first entry of that letter at the top.
    void letterJump()
    {
        area()->clearRecord();
        QSignalSpy scrolled(companyModel(), &AbstractPhonebookListModel::scrollPositionChanged);
        emit companyModel()->doFetchFromLetter(QLatin1Char('M'));
        QTRY_VERIFY(!scrolled.isEmpty());
        QCOMPARE(area()->searches().first().letter(), std::string("M"));
        // The first M is row 231, since 231 * 26 / 500 is 12, while row 230 still gives 11 and so
        // an L. The check of the row before proves that the jump did not land in the middle of the
        // letter.
        const int row = companyModel()->scrollPosition();
        QVERIFY(nameAt(companyModel(), row).startsWith(QLatin1Char('M')));
        QVERIFY(!nameAt(companyModel(), row - 1).startsWith(QLatin1Char('M')));
        // "#" stands for the top: no request.
        area()->clearRecord();
        emit companyModel()->doFetchFromLetter(QLatin1Char('#'));
        // Compared without waiting, because the jump to the top happens within the signal.
        QCOMPARE(companyModel()->scrollPosition(), 0);
        // Whatever the client had sent by now would have reached the simulator before the round
        // trip ended, so an empty record proves that there was no request.
        QVERIFY(f->roundTrip());
        QVERIFY(area()->searches().isEmpty());
    }

    // Only the newest search's answer becomes the window: one installed window, the last asked.
    void supersededAnswersAreDropped()
    {
        QVERIFY(fetch(companyModel(), 0));
        area()->clearRecord();
        // Set up after the first window is in place. An installed window shows up as one
        // dataChanged, so a second one would mean that the answer for position 100 was taken as
        // well.
        QSignalSpy windows(companyModel(), &QAbstractItemModel::dataChanged);
        emit companyModel()->doFetchFromPosition(100);
        // Sent before the event loop runs again, so no answer to the first request can come in
        // between. Both requests still reach the simulator, and only the offset 300 - 30 = 270 may
        // remain.
        emit companyModel()->doFetchFromPosition(300);
        QTRY_COMPARE(area()->searches().size(), 2);
        QTRY_COMPARE(companyModel()->offset(), 270);
        QTRY_COMPARE(companyModel()->state(), AbstractPhonebookListModel::PhonebookIsReady);
        QCOMPARE(windows.size(), 1);
    }

    // The private search names the user's book; another user's entries never show.
    void privateBook()
    {
        area()->clearRecord();
        QVERIFY(fetch(privateModel(), 0));
        const auto search = area()->searches().first();
        QCOMPARE(search.type(), std::string("identity"));
        QCOMPARE(search.name(), std::string("alice"));
        // Only "Dentist" is in alice's book at this point. The tests that save private entries
        // come later in the class, so moving this one behind them would change the count.
        QCOMPARE(privateModel()->rowCount(), 1);
        const auto entry = privateModel()->phonebookEntries().first().objectCast<QuveraPhonebookEntry>();
        QCOMPARE(entry->fullName(), QStringLiteral("Dentist"));
        QVERIFY(entry->isPrivate());
        QVERIFY(!entry->isReadOnly());
    }

    void createUpdateDelete_data()
    {
        QTest::addColumn<bool>("company");
        QTest::newRow("company book") << true;
        QTest::newRow("private book") << false;
    }

    // A new entry gets the server's id from the answer; the second save updates it; delete
    // removes it on the server.
    void createUpdateDelete()
    {
        QFETCH(bool, company);
        setManager(true);
        // The cast of one branch gives both the common base type, which the conditional operator
        // needs for two different pointer types.
        data::AbstractPhonebook* book
            = company ? static_cast<data::AbstractPhonebook*>(m_company) : m_private;
        const QString bookName = company ? QString() : QStringLiteral("alice");
        // Other tests leave entries behind, so the count is compared with this value and not with
        // a fixed number.
        const int before = int(area()->entries(bookName).size());
        book->createPhonebookEntry();
        auto entry = book->selectedEntry().objectCast<QuveraPhonebookEntry>();
        QVERIFY(entry);
        entry->setFullName(QStringLiteral("Zeta Supplies"));
        entry->setPhoneNumber(QStringLiteral("+49 30 555"));
        // One callback serves all three requests, so the number of successes rises to 1 for the
        // create, 2 for the update and 3 for the delete.
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        emit entry->doSave(&callback);
        QTRY_COMPARE(success.size(), 1);
        QVERIFY(!entry->id().isEmpty());
        QCOMPARE(entry->name(), QStringLiteral("phonebooks/phonebook-") + entry->id());
        QCOMPARE(area()->entries(bookName).size(), before + 1);

        // Drops the create from the record, so that the first change found below is the update.
        area()->clearRecord();
        entry->setFullName(QStringLiteral("Zeta Supplies Ltd"));
        emit entry->doSave(&callback);
        QTRY_COMPARE(success.size(), 2);
        QCOMPARE(area()->changes().first().phonebookentry().eventtype(), std::string("UPDATE"));
        // The simulator keeps the new entry at the end of the book, and an update must change it
        // there instead of adding another.
        QCOMPARE(area()->entries(bookName).last().displayname(), std::string("Zeta Supplies Ltd"));

        emit entry->doDelete(&callback);
        QTRY_COMPARE(success.size(), 3);
        QCOMPARE(area()->entries(bookName).size(), before);
    }

    // Without the manager right a company entry is refused before anything is sent, and the
    // view hears of it; the private book stays open.
    void companyNeedsTheManagerRight()
    {
        setManager(false);
        QVERIFY(!m_company->editable());
        area()->clearRecord();
        // Creating is still possible without the right, since it only makes an entry on the
        // client. The refusal comes with the save.
        m_company->createPhonebookEntry();
        auto entry = m_company->selectedEntry();
        entry->setFullName(QStringLiteral("Not allowed"));
        util::ui::Callback callback;
        QSignalSpy failure(&callback, &util::ui::Callback::failure);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not phonebook manager"));
        emit entry->doSave(&callback);
        // No waiting here: the refusal is decided on the client before the signal returns.
        QCOMPARE(failure.size(), 1);

        m_private->createPhonebookEntry();
        auto own = m_private->selectedEntry();
        own->setFullName(QStringLiteral("Allowed"));
        QSignalSpy success(&callback, &util::ui::Callback::success);
        emit own->doSave(&callback);
        QTRY_COMPARE(success.size(), 1);
        // The record was cleared before both saves, so a single change, and that one in alice's
        // book, shows that the company entry was never sent.
        QCOMPARE(area()->changes().size(), 1);
        QCOMPARE(area()->changes().first().phonebookentry().phonebookname(), std::string("alice"));
        // Gives the right back for the tests that follow.
        setManager(true);
    }

    void saveFromCall_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("sameChain");
        QTest::newRow("new entry, running call") << false << true;
        QTest::newRow("opened entry, running call") << true << true;
        QTest::newRow("new entry, call of another chain") << false << false;
    }

    // Saving the party of a call names the running call at once and tells the PBX; a new entry is
    // attached to the call once the server answers, an opened entry only renews the avatar; the
    // request of another chain leaves the active call alone.
    void saveFromCall()
    {
        QFETCH(bool, existing);
        QFETCH(bool, sameChain);
        setManager(true);
        QSharedPointer<QuveraPhonebookEntry> entry;
        if (existing) {
            // An opened entry must already have its id from the server, so it is saved once before
            // the test proper begins.
            entry = savedPrivateEntry(QStringLiteral("Known Caller"));
        } else {
            m_private->createPhonebookEntry();
            entry = m_private->selectedEntry().objectCast<QuveraPhonebookEntry>();
        }
        QVERIFY(entry);
        entry->setFullName(QStringLiteral("Yvonne Caller"));
        entry->setPhoneNumber(QStringLiteral("+49 30 4242"));
        // The party is shown by its number at first, so a later change to "Yvonne Caller" can only
        // come from the save.
        const auto call = addCall(QStringLiteral("chain-17"), QStringLiteral("+49 30 4242"));
        // Cleared after savedPrivateEntry, whose own create request would otherwise count among
        // the changes below.
        area()->clearRecord();
        // The record of the phonebook area is cleared above, but the caller id requests are read
        // from the call area, so their number is noted and compared with later.
        const int callerIdsBefore = int(callArea()->requests(ClientMessage::kCallerIdUpdate).size());

        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        const QString chain = sameChain ? QStringLiteral("chain-17") : QStringLiteral("chain-99");
        emit entry->doCreateOrUpdateFromPhonecall(chain, QStringLiteral("+49 30 4242"), existing, &callback);
        // Checked before any answer can arrive: the running call gets its name locally, within the
        // signal. With "chain-99" the call on "chain-17" must keep the number.
        QCOMPARE(call->participant()->fullName(),
            sameChain ? QStringLiteral("Yvonne Caller") : QStringLiteral("+49 30 4242"));
        QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 20000);

        const QList<ClientMessage> changes = area()->changes();
        QCOMPARE(changes.size(), 1);
        const auto& sent = changes.first().phonebookentryforphonecall();
        // The chain goes to the PBX as given, even when no call on the client has it.
        QCOMPARE(sent.chain(), chain.toStdString());
        QCOMPARE(sent.phonebookentry().eventtype(), existing ? std::string("UPDATE") : std::string("CREATE"));
        QVERIFY(!entry->id().isEmpty());
        // The entry is the last of the book in all three rows: it is either created by this
        // request or was saved just before by savedPrivateEntry.
        QCOMPARE(area()->entries(QStringLiteral("alice")).last().id(), entry->id().toInt());
        QTRY_COMPARE_WITH_TIMEOUT(int(callArea()->requests(ClientMessage::kCallerIdUpdate).size()),
            callerIdsBefore + (sameChain ? 1 : 0), 20000);
        // True for the first data row only. The opened entry is not attached, and with the other
        // chain there is no call to attach to.
        const bool attached = sameChain && !existing;
        QCOMPARE(call->phonebookEntryProxy().shared() == entry, attached);
        removeCalls();
    }

    // Without the manager right a company entry from a call is refused before anything is sent
    // or the call renamed.
    void saveFromCallNeedsTheManagerRight()
    {
        setManager(false);
        m_company->createPhonebookEntry();
        auto entry = m_company->selectedEntry().objectCast<QuveraPhonebookEntry>();
        QVERIFY(entry);
        entry->setFullName(QStringLiteral("Not allowed"));
        const auto call = addCall(QStringLiteral("chain-18"), QStringLiteral("+49 30 1818"));
        area()->clearRecord();
        util::ui::Callback callback;
        QSignalSpy failure(&callback, &util::ui::Callback::failure);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not phonebook manager"));
        emit entry->doCreateOrUpdateFromPhonecall(
            QStringLiteral("chain-18"), QStringLiteral("+49 30 1818"), false, &callback);
        QCOMPARE(failure.size(), 1);
        QCOMPARE(call->participant()->fullName(), QStringLiteral("+49 30 1818"));
        // Lets pending events run once before the record is read.
        QTest::qWait(0);
        QVERIFY(area()->changes().isEmpty());
        removeCalls();
        setManager(true);
    }

    // Deleting an entry that a call shows takes it off that call once the server agrees; a call
    // showing another entry keeps it.
    void deleteClearsTheEntryOfCalls()
    {
        auto gone = savedPrivateEntry(QStringLiteral("Gone Soon"));
        auto kept = savedPrivateEntry(QStringLiteral("Kept Entry"));
        // Either is null if its save was not confirmed, and the calls below would then have no
        // entry to show.
        QVERIFY(gone && kept);
        const auto first = addCall(QStringLiteral("chain-20"), QStringLiteral("Gone Soon"));
        const auto second = addCall(QStringLiteral("chain-21"), QStringLiteral("Kept Entry"));
        // The entries are attached by hand, without a search or a save from the call, so the test
        // depends on nothing but the delete.
        first->setPhonebookEntry(data::PhonebookEntryQmlProxy(gone));
        second->setPhonebookEntry(data::PhonebookEntryQmlProxy(kept));
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        emit gone->doDelete(&callback);
        QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 20000);
        // Compared after the success has arrived, since the call keeps the entry until the server
        // has confirmed the delete.
        QVERIFY(!first->phonebookEntryProxy().shared());
        QCOMPARE(second->phonebookEntryProxy().shared(), data::PhonebookEntryPtr(kept));
        removeCalls();
    }

    // A copied company entry lands in the user's private book, there and here.
    void copyLandsInThePrivateBook()
    {
        QVERIFY(fetch(companyModel(), 0));
        auto source = companyModel()->phonebookEntries().first().objectCast<QuveraPhonebookEntry>();
        QVERIFY(source && !source->isPrivate());
        const int before = int(area()->entries(QStringLiteral("alice")).size());
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        emit source->doCopy(&callback);
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(area()->changes().last().copyphonebookentry().targetname(), std::string("alice"));
        QCOMPARE(area()->entries(QStringLiteral("alice")).size(), before + 1);
        // The copy becomes the selected entry of the private book, which is the way to get hold of
        // it.
        auto copy = m_private->selectedEntry().objectCast<QuveraPhonebookEntry>();
        QVERIFY(copy);
        QVERIFY(copy->isPrivate());
        QCOMPARE(copy->fullName(), source->fullName());
        // The copy has an id of its own, so later changes to it do not touch the company entry.
        QVERIFY(copy->id() != source->id());
    }

    // The global search asks both PBX books in one request: the count equals the merged rows, the
    // user's own private entries are editable, company entries only for a phonebook manager, and
    // the search leaves the short list at its limit.
    void globalSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("readOnly");
        // The comparison is case-sensitive, so "dentist anna" comes last although it would stand
        // before "Dentist Company" if case were ignored.
        QTest::newRow("both books, manager, sorted with capitals first")
            << "Dentist" << true << QStringList { "Dentist", "Dentist Company", "dentist anna" }
            << QList<bool> { false, false, false };
        // Only the middle row is a company entry. The two around it are from alice's own book and
        // stay editable without the right.
        QTest::newRow("both books, company read-only without the right")
            << "Dentist" << false << QStringList { "Dentist", "Dentist Company", "dentist anna" }
            << QList<bool> { false, true, false };
        QTest::newRow("company rows read-only without the right")
            << "Person 499" << false << QStringList { "Z Person 499" } << QList<bool> { true };
        QTest::newRow("nothing") << "Nobody" << false << QStringList() << QList<bool>();
    }

    void globalSearch()
    {
        QFETCH(QString, query);
        QFETCH(bool, manager);
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, readOnly);
        setManager(manager);
        // Another user's private entry never comes with the user's search.
        if (area()->entries(QStringLiteral("bob")).size() == 1) {
            // bob starts with one entry, and adding a second makes the condition false, so the
            // three entries are added once and not again for each data row.
            area()->addEntry(QStringLiteral("bob"), person("Dentist Bob", "+49 30 999"));
            area()->addEntry(QStringLiteral("alice"), person("dentist anna", "+49 30 998"));
            area()->addEntry(QString(), person("Dentist Company", "+49 30 997"));
        }
        // The record is not cleared here, so the one new request is measured against this number.
        const int searches = int(area()->searches().size());
        m_search->find(query, 3);
        QTRY_VERIFY_WITH_TIMEOUT(!m_search->isPending(query), 20000);
        QCOMPARE(area()->searches().size(), searches + 1);
        QCOMPARE(area()->searches().last().type(), std::string("all"));
        QCOMPARE(area()->searches().last().name(), std::string("alice"));
        QCOMPARE(area()->searches().last().limit(), 250);
        QAbstractItemModel* sorted = m_search->searchResults();
        QCOMPARE(m_search->allCount(), sorted->rowCount());
        QStringList found;
        QList<bool> locked;
        for (int row = 0; row < sorted->rowCount(); ++row) {
            const auto proxy = sorted->index(row, 0)
                                   .data(service::provider::PhonebookSearchResultList::PhonebookEntryRole)
                                   .value<data::PhonebookEntryQmlProxy>();
            found.append(proxy.item()->fullName());
            locked.append(proxy.item()->isReadOnly());
        }
        QCOMPARE(found, names);
        QCOMPARE(locked, readOnly);
        // With a limit of 3 the short list has 3, 3, 1 and 0 rows for the four data rows.
        QCOMPARE(m_search->limitedSearchResults()->rowCount(), qMin(3, int(names.size())));
        // Clears the current query. The first two data rows both search for "Dentist", and a
        // repeat of the current query would not be sent, so the second row would find no new
        // request.
        m_search->find(QString());
    }

    // A request to upload a phonebook reaches the client in its envelope and stays unanswered.
    void uploadRequestStaysUnanswered()
    {
        qv::proto::message::ServerMessage message;
        message.mutable_uploadsddphonebookrequest()->set_target_url("https://upload.example.com/sdd?id=7");
        // Writing the message out and parsing it again checks the envelope by itself, before the
        // client is involved.
        qv::proto::message::ServerMessage parsed;
        QVERIFY(parsed.ParseFromString(message.SerializeAsString()));
        QCOMPARE(parsed.msg_case(), qv::proto::message::ServerMessage::kUploadSddPhonebookRequest);
        QCOMPARE(parsed.uploadsddphonebookrequest().target_url(),
            std::string("https://upload.example.com/sdd?id=7"));

        QVERIFY(f->sim->push(message) > 0);
        // A round trip after the push: whatever the client answered would have come before it.
        m_search->find(QStringLiteral("Dentist"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_search->isPending(QStringLiteral("Dentist")), 20000);
        // Goes through everything the simulator has recorded, not only the last message, so a
        // response at whatever point would be found.
        for (const auto& received : f->sim->received())
            QVERIFY(received.message.msg_case() != ClientMessage::kUploadSddPhonebookResponse);
    }
};

QTEST_MAIN(TestPhonebookService)
#include "tst_phonebookservice.moc"
