// The note service against the simulator on 127.0.0.220: pushed note events become notes or symbol
// changes of their entry, read marks become annotations and the entry's read state, and "mark all
// read" over many entries comes back as one mark for everything up to the newest entry (all checked
// in client.db through sqlite3).
#include "JournalEvents.h"
#include "areas/JournalArea.h"
#include "data/sqlmodel/SqlJournal.h"
#include "data/whatsapp/WhatsappEntry.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"

#include <QJsonDocument>
#include <QJsonObject>

using data::Account;
using pbxsim::JournalArea;
using Annotation = qv::proto::call::JournalAnnotation;

namespace {

constexpr int hostNumber = 220;
const QString kAccount = QStringLiteral("users/user-7");

qv::proto::api::CreateSessionResponse sessionResponse()
{
    qv::proto::api::CreateSessionResponse response;
    auto* info = response.mutable_user_info();
    info->set_name("Alice Example");
    info->mutable_identity()->set_userid(7);
    return response;
}

qv::proto::event::Event noteEvent(
    const QString& source, const QString& entry, const QString* text, int symbol)
{
    qv::proto::event::Event event;
    event.set_source(source.toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    auto* note = event.mutable_payload()->mutable_call_journalnote();
    note->set_event_name(entry.toStdString());
    if (text)
        note->mutable_message()->set_message(text->toStdString());
    note->set_symbol(qv::proto::call::JournalNote::Symbol(symbol));
    if (!text) {
        auto* op = note->add_label_operations();
        op->set_display_name("Topic");
        op->set_value("billing");
    }
    return event;
}

qv::proto::event::Event markEvent(
    qint64 number, const QString& record, bool handled, Annotation::HandledType type, qint64 seconds)
{
    qv::proto::event::Event event;
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source(kAccount.toStdString());
    event.mutable_update_time()->set_seconds(seconds);
    auto* mark = event.mutable_payload()->mutable_call_journalannotation();
    mark->set_record(record.toStdString());
    mark->set_handled(handled);
    mark->set_handled_type(type);
    return event;
}

} // namespace

class TestNoteService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<service::JournalService> journal;
    QSharedPointer<service::NoteService> notes;
    int m_records = 0;

    JournalArea* area() const { return f->sim->area<JournalArea>(); }

    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    int count(const QString& sql) { return db(sql).value(0).toInt(); }

    // Pushes calls and waits until they are stored; returns the record of the last, empty when
    // they were not stored in time.
    QString pushCalls(int calls, const QString& target = kAccount)
    {
        const int expected = count("SELECT count(*) FROM journal;") + calls;
        QString record;
        for (int i = 0; i < calls; ++i) {
            record = QStringLiteral("pcrs/n%1/1").arg(++m_records);
            // Later calls are newer, also within one second.
            qv::proto::event::Event event = journaltest::journalCall("trunks/trunk-1", target, record);
            event.mutable_update_time()->set_nanos(m_records * 1000);
            f->sim->pushEvent(event);
        }
        if (!QTest::qWaitFor([&] { return count("SELECT count(*) FROM journal;") == expected; }, 20000))
            return {};
        return record;
    }

    QString nameOf(const QString& record)
    {
        return db(QStringLiteral("SELECT name FROM journal WHERE record = '%1';").arg(record)).value(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 },
                { new service::store::WhatsappStore, 100 }, { new service::store::NoteStore, 100 },
                { new service::JournalService, 99 }, { new service::NoteService, 100 } });
        journal = f->registry.get<service::JournalService>();
        notes = f->registry.get<service::NoteService>();
        QVERIFY(f->startSimulator());
        f->sim->setSessionResponse(sessionResponse());
        QVERIFY(f->startSignedOut(kAccount));
        area()->setUserName(kAccount);
        QVERIFY(f->signIn());
    }

    void cleanupTestCase()
    {
        journal.reset();
        notes.reset();
        f.reset();
    }

    void init() { area()->clearRecord(); }

    // A text makes a note, an empty text a symbol change, a note of label operations nothing here.
    // An entry whose stored document is no JSON object takes the note as its first.
    void noteEvents_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("hasMessage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("lastSymbol");
        QTest::newRow("note with clock")
            << QString() << kAccount << true << "<b>call back</b>" << 3 << "notes"
            << "<b>call back</b>" << 3;
        QTest::newRow("symbol change") << QString() << kAccount << true << "" << 3 << "annotations"
                                       << "Alice Example changed the symbol to Clock" << 3;
        QTest::newRow("symbol change to none") << QString() << kAccount << true << "" << 0 << "annotations"
                                               << "Alice Example changed the symbol to Unknown" << -1;
        QTest::newRow("symbol out of range") << QString() << kAccount << true << "x" << 7 << "notes"
                                             << "x" << -1;
        QTest::newRow("unknown author") << QString() << "users/user-99" << true << "" << 1 << "annotations"
                                        << "Someone changed the symbol to Note" << 1;
        QTest::newRow("labels only") << QString() << kAccount << false << "" << 2 << ""
                                     << "" << -1;
        QTest::newRow("note on an array") << "[]" << kAccount << true << "after the damage" << 2 << "notes"
                                          << "after the damage" << 2;
        QTest::newRow("symbol change on text") << "damaged" << kAccount << true << "" << 5 << "annotations"
                                               << "Alice Example changed the symbol to Check mark" << 5;
    }

    void noteEvents()
    {
        QFETCH(QString, document);
        QFETCH(QString, source);
        QFETCH(bool, hasMessage);
        QFETCH(QString, text);
        QFETCH(int, symbol);
        QFETCH(QString, member);
        QFETCH(QString, stored);
        QFETCH(int, lastSymbol);
        const QString record = pushCalls(1);
        QVERIFY(!record.isEmpty());
        const QString entry = nameOf(record);
        if (!document.isNull())
            db(QStringLiteral("UPDATE journal SET annotations = '%1' WHERE name = '%2';")
                    .arg(document, entry));
        f->sim->pushEvent(noteEvent(source, entry, hasMessage ? &text : nullptr, symbol));
        if (!hasMessage) {
            // The labels arrive with the line of their change, named by its event; no note is
            // written.
            QTRY_COMPARE(db(QStringLiteral("SELECT json_extract(labels, '$.Topic.val'), "
                                           "json_array_length(annotations, '$.annotations'), "
                                           "ifnull(json_type(annotations, '$.notes'), 'none'), "
                                           "json_extract(annotations, '$.annotations[0].eventId') "
                                           "FROM journal WHERE name = '%1';")
                                 .arg(entry)),
                QStringList({ QStringLiteral("billing|1|none|%1").arg(f->sim->lastEventName()) }));
            return;
        }
        const QString path = QStringLiteral("$.%1[0]").arg(member);
        QTRY_COMPARE(
            db(QStringLiteral("SELECT json_extract(annotations, '%1.message'), json_extract(annotations, "
                              "'%1.author'), json_extract(annotations, '%1.symbol'), "
                              "ifnull(json_extract(annotations, '$.last_symbol'), -1) FROM journal WHERE "
                              "name = '%2';")
                    .arg(path, entry)),
            QStringList({ QStringLiteral("%1|%2|%3|%4")
                              .arg(stored, source)
                              .arg(symbol >= 1 && symbol <= 5 ? symbol : 0)
                              .arg(lastSymbol) }));
    }

    // handled or the type HANDLED read the entry; the last mark of a batch decides; every mark is
    // kept as an annotation.
    void readMarks_data()
    {
        QTest::addColumn<QList<bool>>("handled");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("lastText");
        QTest::newRow("handled, type unread") << QList<bool> { true } << QList<int> { Annotation::UNREAD }
                                              << true << "Alice Example marked this entry as read";
        QTest::newRow("type handled") << QList<bool> { false } << QList<int> { Annotation::HANDLED } << true
                                      << "Alice Example marked this entry as read";
        QTest::newRow("unknown type") << QList<bool> { false } << QList<int> { Annotation::UNKNOWN } << false
                                      << "Alice Example marked this entry as unread";
        QTest::newRow("read, then unread")
            << QList<bool> { true, false } << QList<int> { Annotation::HANDLED, Annotation::UNREAD } << false
            << "Alice Example marked this entry as unread";
    }

    void readMarks()
    {
        QFETCH(QList<bool>, handled);
        QFETCH(QList<int>, types);
        QFETCH(bool, read);
        QFETCH(QString, lastText);
        const QString record = pushCalls(1);
        QVERIFY(!record.isEmpty());
        QList<qv::proto::event::Event> batch;
        for (int i = 0; i < handled.size(); ++i)
            batch << markEvent(900000 + m_records * 10 + i, record, handled.at(i),
                Annotation::HandledType(types.at(i)), 1750000000);
        notes->onJournalAnnotationEvents(batch);
        QCOMPARE(
            db(QStringLiteral("SELECT handled, json_array_length(annotations, '$.annotations'), "
                              "json_extract(annotations, '$.annotations[#-1].message') FROM journal WHERE "
                              "record = '%1';")
                    .arg(record)),
            QStringList(
                { QStringLiteral("%1|%2|%3").arg(read ? 1750000000 : 0).arg(handled.size()).arg(lastText) }));
    }

    // The read mark the user sets goes out and comes back as the PBX's event.
    void ownReadMarkComesBack()
    {
        const QString record = pushCalls(1);
        QVERIFY(!record.isEmpty());
        journal->onToggleHandled(nameOf(record), true);
        QTRY_COMPARE(area()->annotations().size(), 1);
        QTRY_COMPARE(
            db(QStringLiteral("SELECT json_extract(annotations, '$.annotations[0].message'), handled > 0 "
                              "FROM journal WHERE record = '%1';")
                    .arg(record)),
            QStringList({ "Alice Example marked this entry as read|1" }));
    }

    // Up to 49 unread entries are marked one by one; from 50 on, one mark for everything up to the
    // newest entry goes out, and its echo marks every unread call and conversation of the file. A
    // list that shows less than the whole history (a team's, a search's) marks its entries one by
    // one however many there are.
    void markAllRead_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("search");
        QTest::newRow("49") << 49 << QString() << QString();
        QTest::newRow("50") << 50 << QString() << QString();
        QTest::newRow("50 of a team") << 50 << "queues/queue-3" << QString();
        QTest::newRow("50 found by a search") << 50 << QString() << "4930123";
    }

    void markAllRead()
    {
        QFETCH(int, unread);
        QFETCH(QString, team);
        QFETCH(QString, search);
        db("UPDATE journal SET handled = 1 WHERE handled <= 0;");
        db("DELETE FROM whatsapp;");
        const bool wholeHistory = team.isEmpty() && search.isEmpty();
        // An unread call that the list does not show: of the user, or no match of the search.
        const QString outside = wholeHistory ? QString() : pushCalls(1);
        if (!wholeHistory) {
            QVERIFY(!outside.isEmpty());
            db(QStringLiteral("UPDATE journal SET number = '+4940999' WHERE record = '%1';").arg(outside));
        }
        const QString newest = pushCalls(unread, team.isEmpty() ? kAccount : team);
        QVERIFY(!newest.isEmpty());
        // Two messages of one conversation, older than the newest call.
        auto message = [](const QString& name, qint64 time) {
            auto entry = data::WhatsappEntry::newShared();
            entry->setName(name);
            entry->setSource(QStringLiteral("queues/queue-4/whatsapp"));
            entry->setTarget(QStringLiteral("queues/queue-4"));
            entry->setTime(QDateTime::fromSecsSinceEpoch(time));
            entry->setNumber(QStringLiteral("+4930111"));
            entry->setWamid(QStringLiteral("wamid.") + name);
            entry->setBody(QStringLiteral(R"({"msg": "hello"})"));
            return entry;
        };
        QVERIFY(f->registry.get<service::store::WhatsappStore>()->writeWhatsappEntries(
            { message("events/event-1", 1000), message("events/event-2", 1001) }));

        AbstractFilterOptions options;
        options.showAll = true;
        options.teamName = team;
        options.filter = search;
        journal->markAllHandled(options);
        if (unread < 50 || !wholeHistory) {
            QTRY_COMPARE(area()->annotations().size(), unread);
            for (const Annotation& sent : area()->annotations())
                QCOMPARE(sent.handled_type(), Annotation::HANDLED);
            QTRY_COMPARE(count("SELECT count(*) FROM journal WHERE handled <= 0 AND annotatable = 1;"),
                wholeHistory ? 0 : 1);
            // The echoes of the marks are in once a later call is.
            QVERIFY(!pushCalls(1).isEmpty());
            QCOMPARE(count("SELECT count(*) FROM whatsapp WHERE handled <= 0;"), 2);
            if (!wholeHistory)
                QCOMPARE(db(QStringLiteral("SELECT handled FROM journal WHERE record = '%1';").arg(outside)),
                    QStringList({ "0" }));
            return;
        }
        QTRY_COMPARE(area()->annotations().size(), 1);
        QCOMPARE(area()->annotations().first().handled_type(), Annotation::HANDLED_ALL_BEFORE);
        QCOMPARE(QString::fromStdString(area()->annotations().first().record()), newest);
        QCOMPARE(area()->annotations().first().handled(), false);
        QTRY_COMPARE(count("SELECT count(*) FROM journal WHERE handled <= 0 AND annotatable = 1;"), 0);
        QCOMPARE(count("SELECT count(*) FROM whatsapp WHERE handled <= 0;"), 0);
        // Each newly read call carries the mark of the echo; the conversation once.
        const QString mark = f->sim->lastEventName();
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM journal WHERE json_extract(annotations, "
                                 "'$.annotations[#-1].eventId') = '%1' AND json_extract(annotations, "
                                 "'$.annotations[#-1].message') = 'Alice Example marked this entry as read';")
                      .arg(mark)),
            unread);
        QCOMPARE(count("SELECT count(*) FROM whatsapp WHERE json_extract(content, "
                       "'$.annotations[0].message') IS NOT "
                       "NULL;"),
            1);
        // A call that comes later stays unread.
        const QString later = pushCalls(1);
        QVERIFY(!later.isEmpty());
        QCOMPARE(db(QStringLiteral("SELECT handled FROM journal WHERE record = '%1';").arg(later)),
            QStringList({ "0" }));
    }
};

QTEST_MAIN(TestNoteService)
#include "tst_noteservice.moc"
