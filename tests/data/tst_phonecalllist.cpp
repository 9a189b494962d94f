/*
 * Checks the account's call list both as an item model and as the place that picks the active call
 * and switches, hangs up, swaps and joins calls. For each test row, init() makes a new account and
 * takes the list from it, and cleanup() drops both. Most calls enter through add(), which
 * completes a call before the list sees it. The do... signals of a call are requests that nothing
 * answers here, so a test that needs the outcome sets the next state itself or connects its own
 * reaction.
 */
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/chat/MediaStream.h"
#include "support/DeviceFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::call::Phonecall;
using data::call::PhonecallList;
using data::call::PhonecallPtr;

namespace {

// The defaults describe a phone that can hold a conference. Tests for the opposite pass an empty
// capability list, and the swap test passes another type. The number 11 is the same for every
// device made here.
data::DevicePtr device(const QString& name, const QString& type = QStringLiteral("sip"),
    const QStringList& capabilities = { QStringLiteral("conference") })
{
    DeviceFixture::Spec spec = DeviceFixture::desk(11, name);
    spec.type = type;
    spec.capabilities = capabilities;
    return DeviceFixture::device(spec);
}

} // namespace

// The list of the account's calls, with the model tester watching every change.
class TestPhonecallList : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    // A plain pointer obtained from m_account, so it is not to be used once cleanup() has reset
    // the account.
    PhonecallList* m_list = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // One device shared by the calls from add(), so that two calls are on the same device unless a
    // test says otherwise.
    data::DevicePtr m_desk = device(QStringLiteral("desk"));

    // Id, state, direction and device are set before the call is added, so the list sees it
    // complete and the setters cause no list signals. Without a device the call gets m_desk; a
    // call with none has to be built by hand. The result may be dropped, as the list holds the
    // call too.
    PhonecallPtr add(int id, Phonecall::PhoneStateType state, bool outbound = false, data::DevicePtr on = {})
    {
        auto call = PhonecallPtr::create();
        call->initializeId(id);
        call->setState(state);
        call->setOutbound(outbound);
        call->setPreferredDevice(on ? on : m_desk);
        m_list->addNewCall(call);
        return call;
    }

private Q_SLOTS:
    void init()
    {
        m_account = data::Account::create();
        m_list = m_account->calls();
        // In this mode a broken model rule, such as a row change without its begin and end
        // signals, is reported as a failure of the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester watches the list, so it goes before the account that the list came from.
        m_tester.reset();
        m_account.reset();
    }

    void rowsAndRoles()
    {
        QSignalSpy added(m_list, &PhonecallList::newPhonecall);
        QSignalSpy initialized(m_list, &PhonecallList::newPhonecallInitialized);
        const PhonecallPtr first = add(1, Phonecall::Busy);
        const PhonecallPtr second = add(2, Phonecall::Hold);
        QCOMPARE(m_list->rowCount(), 2);
        QCOMPARE(added.count(), 2);
        // Both calls had their ids when they were added, so each was announced as new and as
        // initialised.
        QCOMPARE(initialized.count(), 2);
        const QModelIndex row = m_list->index(1);
        QCOMPARE(row.data(PhonecallList::PhonecallRole).value<data::call::PhonecallQmlProxy>().item(),
            second.data());
        QCOMPARE(row.data(PhonecallList::ConferenceStateRole).toBool(), false);
        QCOMPARE(m_list->roleNames().value(PhonecallList::PhonecallRole), QByteArray("phonecall"));
        // With two rows, index(5) is invalid and yields an empty variant. That converts to a
        // default proxy whose item is null.
        QVERIFY(!m_list->index(5)
                     .data(PhonecallList::PhonecallRole)
                     .value<data::call::PhonecallQmlProxy>()
                     .item());

        // A temporary call is announced as initialised once the PBX gives it an id.
        auto temporary = PhonecallPtr::create();
        temporary->setState(Phonecall::Ringing);
        m_list->addNewCall(temporary);
        QCOMPARE(initialized.count(), 2);
        // The call is already in the list, so the list has to be listening for its id to announce
        // it now.
        temporary->initializeId(9);
        QCOMPARE(initialized.count(), 3);
        QCOMPARE(initialized.last().at(0).value<PhonecallPtr>(), temporary);
    }

    void activeCall_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("activeId");
        // Ids count from 1 in the order of the states, so activeId 2 means the second entry. Taken
        // together, the rows rank Precall before Ringing before Busy before Hold, wherever the
        // call stands in the list.
        QTest::newRow("ringing beats busy") << QList<int> { Phonecall::Busy, Phonecall::Ringing } << 2;
        QTest::newRow("precall beats both")
            << QList<int> { Phonecall::Busy, Phonecall::Ringing, Phonecall::Precall } << 3;
        // Equal states are settled by position, which is what updateActiveCall() makes use of.
        QTest::newRow("two busy: the front one") << QList<int> { Phonecall::Busy, Phonecall::Busy } << 1;
        QTest::newRow("hold after busy") << QList<int> { Phonecall::Hold, Phonecall::Busy } << 2;
    }

    void activeCall()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, activeId);
        for (int i = 0; i < states.size(); ++i)
            add(i + 1, Phonecall::PhoneStateType(states.at(i)));
        // An empty string sets no limit to a device. The proxy for the views must agree with it.
        QCOMPARE(m_list->activeCall(QString())->id(), activeId);
        QCOMPARE(m_list->activeCallQmlProxy().item()->id(), activeId);
    }

    void updateActiveCallMovesToTheFront()
    {
        add(1, Phonecall::Busy);
        const PhonecallPtr second = add(2, Phonecall::Busy);
        QSignalSpy changed(m_list, &PhonecallList::activeCallChanged);
        // Both calls are busy, so moving the second one to the front is enough to make it active.
        m_list->updateActiveCall(second);
        QCOMPARE(m_list->activeCall(QString()), second);
        QCOMPARE(changed.count(), 1);
        // It is in front already: nothing moves and nothing is announced.
        m_list->updateActiveCall(second);
        QCOMPARE(changed.count(), 1);
    }

    void activeCallOnDevice()
    {
        // Built by hand, because add() would give the call a device. Without one, the search by
        // device finds nothing.
        auto call = PhonecallPtr::create();
        call->initializeId(1);
        m_list->addNewCall(call);
        QVERIFY(!m_list->activeCall(QStringLiteral("11")));
        call->setPreferredDevice(m_desk);
        // The searched "11" is the number device() passes to the fixture, not the device's name.
        QCOMPARE(m_list->activeCall(QStringLiteral("11")), call);
    }

    void waitingCall()
    {
        add(1, Phonecall::Ringing);
        // A lone ringing call is an ordinary inbound call. It counts as waiting only beside a call
        // in progress.
        QVERIFY(!m_list->waitingCall());
        QVERIFY(m_list->hasInboundRingingCall());
        // The result of add() was dropped above, so the call is fetched back from the list.
        m_list->allCalls().first()->setState(Phonecall::Busy);
        const PhonecallPtr knocking = add(2, Phonecall::Ringing);
        QCOMPARE(m_list->waitingCall(), knocking);
        // The second call does ring, but beside a busy one it is reported as waiting and no longer
        // as an inbound ringing call.
        QVERIFY(!m_list->hasInboundRingingCall());
    }

    void finishedCallLeavesAtOnceAndLivesOneSecond()
    {
        QPointer<Phonecall> watched;
        {
            // The inner scope ends the test's own hold on the call, so what keeps it alive
            // afterwards is not this pointer.
            const PhonecallPtr call = add(1, Phonecall::Busy);
            watched = call.data();
            QSignalSpy count(m_list, &PhonecallList::callsCountChanged);
            call->markFinished(false);
            // The row is gone as soon as markFinished() returns, without any event loop.
            QCOMPARE(m_list->rowCount(), 0);
            QVERIFY(count.count() >= 1);
        }
        QVERIFY(watched);
        // The macro runs the event loop while it polls. Its limit is well above the expected
        // second, so a slow machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 5000);
    }

    void clearFinishesReportedCallsOnly()
    {
        const PhonecallPtr reported = add(1, Phonecall::Busy);
        // This call has no id. The local pointer also matters: an unfinished call sends finished
        // from its destructor, so letting it die in clear() would spoil the count of 0 below.
        auto temporary = PhonecallPtr::create();
        m_list->addNewCall(temporary);
        QSignalSpy reportedFinished(reported.data(), &Phonecall::finished);
        QSignalSpy temporaryFinished(temporary.data(), &Phonecall::finished);
        QSignalSpy removed(m_list, &QAbstractItemModel::rowsRemoved);
        m_list->clear();
        // Two calls leave, but as one removal of a range and not row by row.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(reportedFinished.count(), 1);
        QCOMPARE(temporaryFinished.count(), 0);
        QCOMPARE(m_list->callsCount(), 0);
    }

    // A call with a camera leaves the list before the conference view takes its streams away:
    // the video flag goes with the call.
    void videoFlagFollowsTheCallsThatRemain_data()
    {
        QTest::addColumn<bool>("byClear");
        QTest::newRow("finished") << false;
        QTest::newRow("cleared") << true;
    }

    void videoFlagFollowsTheCallsThatRemain()
    {
        QFETCH(bool, byClear);
        const PhonecallPtr video = add(1, Phonecall::Busy);
        QSignalSpy changed(m_list, &PhonecallList::hasAnyVideoInCallChanged);
        video->addMediaStream(data::MediaStreamPtr::create(data::ui::MediaStream::SubscribeCamera, QString(),
            QString(), QStringLiteral("phonecalls/phonecall-1/media")));
        QVERIFY(m_list->hasAnyVideoInCall());
        QCOMPARE(changed.count(), 1);
        // Neither branch takes the stream off the call, so the second change can only come from
        // the call leaving the list.
        if (byClear)
            m_list->clear();
        else
            video->markFinished(false);
        QVERIFY(!m_list->hasAnyVideoInCall());
        QCOMPARE(changed.count(), 2);
    }

    void connectionStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("kept");
        // A mere loss keeps the calls, while the three other states empty the list.
        QTest::newRow("loss") << int(data::Account::ConnectionLoss) << true;
        QTest::newRow("disconnected") << int(data::Account::ConnectionDisconnected) << false;
        QTest::newRow("failed") << int(data::Account::ConnectionFailed) << false;
        QTest::newRow("rate limit") << int(data::Account::ConnectionFailedRateLimit) << false;
    }

    void connectionStates()
    {
        QFETCH(int, state);
        QFETCH(bool, kept);
        // Starting from a state that is in none of the rows makes each row a real change of state.
        m_account->setConnectionState(data::Account::ConnectionSyncing);
        add(1, Phonecall::Busy);
        m_account->setConnectionState(data::Account::ConnectionStateEnum(state));
        QCOMPARE(m_list->callsCount(), kept ? 1 : 0);
    }

    void muteFallsBackWhenTheLastCallGoes()
    {
        const PhonecallPtr call = add(1, Phonecall::Busy);
        m_list->setMuted(true);
        // Attached after the muting, so the one recorded change is the fallback to unmuted.
        QSignalSpy muted(m_list, &PhonecallList::mutedChanged);
        call->markFinished(false);
        QCOMPARE(muted.count(), 1);
        QCOMPARE(muted.at(0).at(0).toBool(), false);
    }

    void switchDevice_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("holds");
        QTest::addColumn<int>("transfersAtOnce");
        // A ringing call is refused with a warning, a held one is transferred at once, and a busy
        // one is first put on hold and transferred later.
        QTest::newRow("ringing") << int(Phonecall::Ringing) << 0 << 0;
        QTest::newRow("held") << int(Phonecall::Hold) << 0 << 1;
        QTest::newRow("busy") << int(Phonecall::Busy) << 1 << 0;
    }

    void switchDevice()
    {
        QFETCH(int, state);
        QFETCH(int, holds);
        QFETCH(int, transfersAtOnce);
        const PhonecallPtr call = add(1, Phonecall::PhoneStateType(state));
        QSignalSpy held(call.data(), &Phonecall::doHold);
        QSignalSpy transferred(call.data(), &Phonecall::doTransfer);
        if (state == Phonecall::Ringing)
            QTest::ignoreMessage(QtWarningMsg, "Can not switch a call which is not busy");
        m_list->switchDevice(QStringLiteral("101"));
        QCOMPARE(held.count(), holds);
        QCOMPARE(transferred.count(), transfersAtOnce);
        if (holds) {
            // The transfer follows the hold that the PBX reports.
            call->setState(Phonecall::Hold);
            QCOMPARE(transferred.count(), 1);
            // The target given to switchDevice() has to be kept until the hold arrives, since
            // setState() knows nothing of it.
            QCOMPARE(transferred.at(0).at(0).toString(), QStringLiteral("101"));
        }
    }

    void hangupAndAcceptTheOnlyCall()
    {
        const PhonecallPtr call = add(1, Phonecall::Ringing);
        QSignalSpy hangups(call.data(), &Phonecall::doHangup);
        QSignalSpy accepts(call.data(), &Phonecall::doAccept);
        // The only call is the one to accept, so there is nothing to hang up. Even so, the accept
        // is not sent at once but waits for the next callsCountChanged.
        m_list->hangupAndAcceptPhonecallById(1);
        QCOMPARE(hangups.count(), 0);
        QCOMPARE(accepts.count(), 0);
        call->setState(Phonecall::Busy); // a state change emits callsCountChanged
        QCOMPARE(accepts.count(), 1);
    }

    void hangupAllWalksASnapshot()
    {
        const PhonecallPtr first = add(1, Phonecall::Busy);
        const PhonecallPtr second = add(2, Phonecall::Hold);
        // A hang-up that ends its call at once must not skip the next call.
        // (The call itself, not a shared pointer: the connection lives in the call and would keep it.)
        Phonecall* const ending = first.data();
        connect(ending, &Phonecall::doHangup, ending, [ending] { ending->markFinished(false); });
        QSignalSpy secondHangup(second.data(), &Phonecall::doHangup);
        // The first hang-up removes row 0 while the walk is under way. On the live list the second
        // call would move into row 0 and a step to row 1 would miss it.
        m_list->hangupAllCalls();
        QCOMPARE(secondHangup.count(), 1);
    }

    void conference()
    {
        const PhonecallPtr first = add(1, Phonecall::Busy);
        const PhonecallPtr second = add(2, Phonecall::Hold);
        // One busy and one held call on the same capable device are enough for a conference to be
        // possible, though neither is in one yet.
        QVERIFY(m_list->isConferencePossible());
        QVERIFY(m_list->attendedTransferAvailable());
        QSignalSpy newConference(m_list, &PhonecallList::newConferenceCall);
        QSignalSpy rows(m_list, &QAbstractItemModel::dataChanged);
        // Two busy calls on one device are what checkConference() takes as a running conference.
        second->setState(Phonecall::Busy);
        // The state change may have touched rows too, so only what checkConference() announces is
        // counted from here.
        rows.clear();
        m_list->checkConference();
        QVERIFY(first->inConference());
        QVERIFY(second->inConference());
        QVERIFY(m_list->index(0).data(PhonecallList::ConferenceStateRole).toBool());
        // Both rows change as one range of the conference state; a check that changes nothing
        // announces nothing.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(rows.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(rows.first().at(2).value<QList<int>>(), QList<int>({ PhonecallList::ConferenceStateRole }));
        m_list->checkConference();
        QCOMPARE(rows.size(), 1);
        // wait() succeeds only on a signal that arrives while it runs, so the announcement must
        // come later from the event loop. Two checks were made, yet it comes once.
        QVERIFY(newConference.wait(2000));
        QCOMPARE(newConference.count(), 1);

        // On two devices the marks go.
        second->setPreferredDevice(device(QStringLiteral("mobile")));
        m_list->checkConference();
        QVERIFY(!first->inConference());
    }

    void conferenceNotPossible_data()
    {
        QTest::addColumn<int>("calls");
        QTest::addColumn<QStringList>("capabilities");
        QTest::newRow("three calls") << 3 << QStringList { "conference" };
        QTest::newRow("no capability") << 2 << QStringList();
    }

    void conferenceNotPossible()
    {
        QFETCH(int, calls);
        QFETCH(QStringList, capabilities);
        // All calls share this one phone, so different devices cannot be the reason for the
        // refusal: it is the third call in one row and the missing capability in the other.
        const data::DevicePtr phone = device(QStringLiteral("phone"), QStringLiteral("sip"), capabilities);
        add(1, Phonecall::Busy, false, phone);
        add(2, Phonecall::Hold, false, phone);
        if (calls == 3)
            add(3, Phonecall::Hold, false, phone);
        QVERIFY(!m_list->isConferencePossible());
    }

    void canSwap()
    {
        const data::DevicePtr soft
            = device(QStringLiteral("soft"), QString::fromLatin1(data::Device::IntegratedSoftphoneType));
        const PhonecallPtr first = add(1, Phonecall::Busy, false, soft);
        const PhonecallPtr second = add(2, Phonecall::Hold, false, soft);
        // A swap needs one active and one held call. With both busy, as tried below, there is
        // nothing to swap.
        QVERIFY(m_list->canSwap());
        QSignalSpy unheld(second.data(), &Phonecall::doUnhold);
        m_list->swapCalls();
        // The swap is requested through the held call, which is asked to resume.
        QCOMPARE(unheld.count(), 1);
        second->setState(Phonecall::Busy);
        QVERIFY(!m_list->canSwap());
        second->setState(Phonecall::Hold);
        // Held again, but now on another device than the busy call, so no swap is offered.
        second->setPreferredDevice(m_desk);
        QVERIFY(!m_list->canSwap());
        // A held call with no device at all is not treated as being on a different one, so the
        // swap is possible again.
        second->setPreferredDevice({});
        QVERIFY(m_list->canSwap());
    }
};

// A core application is enough here: the delayed signals and deletions need its event loop but no
// display.
QTEST_GUILESS_MAIN(TestPhonecallList)
#include "tst_phonecalllist.moc"
