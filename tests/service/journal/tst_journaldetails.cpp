// The details of a call-history entry against the simulator on 127.0.0.104: opening an entry asks
// the PBX for the hops of its call and for its recordings; the hops show with the entry's own hop
// found, and every recorded file is announced so that it can be played.
#include "JournalEvents.h"
#include "areas/RecordingArea.h"
#include "data/journal/PhonecallChain.h"
#include "data/recording/Record.h"
#include "data/recording/Recordings.h"
#include "service/call/PhonecallService.h"
#include "service/journal/JournalService.h"
#include "service/recording/RecordingService.h"
#include "service/store/JournalStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"

#include <QSignalSpy>

using data::Account;
using pbxsim::RecordingArea;
using Msg = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 104;
const QString kAccount = QStringLiteral("users/user-7");

qv::proto::event::Event recordedCall(const QString& record, const QString& recordId)
{
    qv::proto::event::Event event
        = journaltest::journalCall(QStringLiteral("trunks/trunk-1"), kAccount, record);
    journaltest::entryOf(event)->set_recordid(recordId.toStdString());
    return event;
}

qv::proto::legacy::PhonecallRecord hop(int id, const QString& userName, const QString& location)
{
    qv::proto::legacy::PhonecallRecord record;
    record.set_id(id);
    record.set_srcusername(userName.toStdString());
    record.set_srclocationname(location.toStdString());
    record.set_dstlocationname("elsewhere");
    return record;
}

qv::proto::legacy::Record recorded(const QString& rule, const QString& file)
{
    return journaltest::recordedFile(rule, file, 30, 48000);
}

} // namespace

class TestJournalDetails : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    service::JournalService* journal = nullptr;

    RecordingArea* area() const { return f->sim->area<RecordingArea>(); }

private Q_SLOTS:
    void initTestCase()
    {
        journal = new service::JournalService;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 }, { journal, 99 },
                { new service::PhonecallService, 100 }, { new service::RecordingService, 100 } });
        // The controller without the views' engine: set up by hand once the services run.
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        QVERIFY(f->signIn());
        f->sim->pushEvent(recordedCall("pcrs/chain-7/5", "rec-7"));
        f->sim->pushEvent(recordedCall(QString(), QString()));
        QTRY_VERIFY(
            f->registry.get<service::store::JournalStore>()->findJournalEntryByRecord("pcrs/chain-7/5"));
    }

    void cleanupTestCase() { f.reset(); }

    void openingAnEntryFetchesItsHopsAndRecordings()
    {
        const QString user = f->account()->username();
        area()->setChain(QStringLiteral("chain-7"),
            { hop(4, QStringLiteral("bob"), QStringLiteral("queue")),
                hop(5, user, QStringLiteral("office")) });
        area()->setRecords(QStringLiteral("rec-7"),
            { recorded(QStringLiteral("1"), QStringLiteral("a.wav")),
                recorded(QStringLiteral("2"), QStringLiteral("b.wav")) });
        QList<data::recording::Record*> announced;
        QObject listening;
        connect(journal, &service::JournalService::newRecord, &listening,
            [&announced](data::recording::Record* record) { announced.append(record); });

        controller->selectEntry(QStringLiteral("events/event-1"));
        QVERIFY(controller->selectedEntry());
        data::PhonecallChain* chain = controller->selectedEntry()->callChain();
        QVERIFY(chain);
        QTRY_COMPARE(chain->rowCount(), 2);
        // Opening marks the entry read, and the entry is read again from the store: what the
        // details fetched stays with it.
        QTRY_VERIFY(controller->selectedEntry()->handled() > 0);
        const data::JournalEntryPtr entry = controller->selectedEntry();
        QCOMPARE(entry->callChain(), chain);
        QVERIFY(chain->myPhonecallRecord());
        QCOMPARE(chain->myPhonecallRecord()->id(), 5);
        QCOMPARE(chain->myPhonecallRecord()->location(), QStringLiteral("office"));
        QCOMPARE(QString::fromStdString(area()->requests(Msg::kFindChain).last().findchain().chain()),
            QStringLiteral("chain-7"));

        data::recording::Recordings* recordings = entry->recordings();
        QVERIFY(recordings);
        QTRY_COMPARE(recordings->rowCount(), 2);
        QCOMPARE(announced, recordings->records());
    }

    // An entry without record name or record id asks for neither. The entry with both, opened
    // next, asks through the same services: once its requests are in, none came before them.
    void entryWithoutRecordAsksNothing()
    {
        area()->clearRecord();
        controller->selectEntry(QStringLiteral("events/event-2"));
        QVERIFY(controller->selectedEntry());
        QVERIFY(!controller->selectedEntry()->callChain());
        controller->selectEntry(QStringLiteral("events/event-1"));
        QTRY_VERIFY(
            !area()->requests(Msg::kFindChain).isEmpty() && !area()->requests(Msg::kFindRecord).isEmpty());
        QCOMPARE(area()->requests(Msg::kFindChain).size(), 1);
        QCOMPARE(QString::fromStdString(area()->requests(Msg::kFindChain).first().findchain().chain()),
            QStringLiteral("chain-7"));
        QCOMPARE(area()->requests(Msg::kFindRecord).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestJournalDetails)
#include "tst_journaldetails.moc"
