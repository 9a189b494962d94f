// The pure rules of the event stream: reading event numbers, grouping payloads, sizing batches.
#include "data/roster/NameUtils.h"
#include "service/session/EventService.h"

#include <QTest>

using service::EventService;
using Group = EventService::GroupedPayload;
using qv::proto::event::Event;

// QtTest passes table values through QVariant, so the optional has to be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<quint64>)

class TestEventService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventNumbers_data()
    {
        // The number is the run of digits after the last dash. An empty optional means that the id
        // has none.
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<quint64>>("number");
        QTest::newRow("plain") << "events/event-42" << std::optional<quint64>(42);
        QTest::newRow("last dash counts") << "a-1/events/event-7" << std::optional<quint64>(7);
        QTest::newRow("zero") << "0" << std::optional<quint64>();
        QTest::newRow("dash first") << "-5" << std::optional<quint64>();
        QTest::newRow("no digits") << "events/event-" << std::optional<quint64>();
        QTest::newRow("letters") << "events/event-x" << std::optional<quint64>();
        // Common number parsers skip a leading blank and accept a plus sign. These two rows pin
        // down that only digits count here.
        QTest::newRow("sign") << "events/event-+5" << std::optional<quint64>();
        QTest::newRow("blank") << "events/event- 5" << std::optional<quint64>();
        // The largest value of 64 bits, 2^64 - 1, is still read. One more gives no number instead
        // of wrapping round to 0.
        QTest::newRow("largest") << "e-18446744073709551615"
                                 << std::optional<quint64>(18446744073709551615ULL);
        QTest::newRow("overflow") << "e-18446744073709551616" << std::optional<quint64>();
        QTest::newRow("empty") << "" << std::optional<quint64>();
    }

    void eventNumbers()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<quint64>, number);
        QCOMPARE(data::NameUtils::eventIdNumber(id), number);
        // The plain variant cannot express a missing number and returns 0 for it, so a caller who
        // has to tell the two apart needs eventIdNumber().
        QCOMPARE(data::NameUtils::eventIdToNumber(id), number.value_or(0));
    }

    void groups()
    {
        // Keyed by the field number of the payload. Several payloads may share a group: 1, 7, 8,
        // 20 and 21 are all handled as chat.
        const QList<QPair<int, Group>> table {
            { 1, Group::Chat },
            { 2, Group::ParticipantAdded },
            { 3, Group::ParticipantUpdated },
            { 4, Group::ParticipantDeleted },
            { 5, Group::ChatMarker },
            { 6, Group::ChatMarker },
            { 7, Group::Chat },
            { 8, Group::Chat },
            { 10, Group::ContactDeleted },
            { 20, Group::Chat },
            { 21, Group::Chat },
            { 40, Group::Discard },
            { 50, Group::JournalEntry },
            { 51, Group::JournalAnnotation },
            { 52, Group::TranscriptionRecord },
            { 53, Group::JournalNote },
            { 54, Group::Other },
            { 60, Group::AgentAdded },
            { 61, Group::AgentDeleted },
            { 70, Group::ExtensionSwitchLog },
            { 80, Group::WhatsappEntry },
        };
        // Reflection allows the cases to be set by number, so that one loop covers the table
        // without naming each generated accessor.
        const auto* descriptor = qv::proto::event::Payload::descriptor();
        for (const auto& [number, group] : table) {
            Event event;
            const auto* field = descriptor->FindFieldByNumber(number);
            // A number that the message does not define gives a null field, which must not reach
            // MutableMessage().
            QVERIFY2(field, qPrintable(QString::number(number)));
            // An empty member of the case.
            event.mutable_payload()->GetReflection()->MutableMessage(event.mutable_payload(), field);
            // Confirms that the reflection call really selected the case before the grouping is
            // judged.
            QCOMPARE(int(event.payload().payload_case()), number);
            QCOMPARE(EventService::groupOf(event), group);
        }
        // An event without a payload has a group as well, so the caller needs no check of its own.
        QCOMPARE(EventService::groupOf(Event()), Group::Other);
    }

    void batchSizes_data()
    {
        // Each row gives the first size, the times that every batch takes, and the sizes that
        // follow one another.
        QTest::addColumn<quint32>("size");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<qint64>("commitMs");
        QTest::addColumn<QList<quint32>>("sizes");
        // Growth is by a factor of 1.3, rounded down: 32 gives 41.6 and so 41, then 53.3 and so
        // 53. From 419 it would be 544, which the ceiling cuts to 512.
        QTest::newRow("fast batches grow to the ceiling")
            << 32u << qint64(5) << qint64(0)
            << QList<quint32> { 41, 53, 68, 88, 114, 148, 192, 249, 323, 419, 512, 512 };
        QTest::newRow("slow batches halve to the floor")
            << 512u << qint64(11) << qint64(0) << QList<quint32> { 256, 128, 64, 32, 32 };
        // Half of 33 would be 16, below the least size of 32.
        QTest::newRow("a 33 halves to the floor")
            << 66u << qint64(50) << qint64(0) << QList<quint32> { 33, 32 };
        QTest::newRow("6 to 10 ms keeps the size")
            << 100u << qint64(10) << qint64(0) << QList<quint32> { 100, 100 };
        QTest::newRow("6 ms keeps the size") << 100u << qint64(6) << qint64(0) << QList<quint32> { 100 };
        QTest::newRow("a zero-time batch grows") << 32u << qint64(0) << qint64(0) << QList<quint32> { 41 };
        // A commit that waits for the disk is shared by more events: the work may take as long as
        // the commit within the turn's 40 ms, past the ceiling of quick commits.
        QTest::newRow("a slow commit grows the batch past the ceiling")
            << 512u << qint64(8) << qint64(25) << QList<quint32> { 665, 864, 1123 };
        // 15 ms of work and 25 ms of commit fill the turn of 40 ms exactly, which is still
        // allowed. The next row has one millisecond more and is halved.
        QTest::newRow("a slow commit keeps work up to its length")
            << 1000u << qint64(15) << qint64(25) << QList<quint32> { 1000 };
        QTest::newRow("work and commit over the turn halve")
            << 1000u << qint64(16) << qint64(25) << QList<quint32> { 500 };
        // Only 5 ms of the turn are left after the commit, but up to 10 ms of work are still
        // tolerated. 11 ms are too many, so 1000 becomes 500.
        QTest::newRow("a commit that fills the turn leaves 6 to 10 ms of work")
            << 1000u << qint64(11) << qint64(35) << QList<quint32> { 500 };
        // The size drops from 4000 to 512 in one step, not by halving.
        QTest::newRow("a quick commit brings the ceiling back")
            << 4000u << qint64(7) << qint64(2) << QList<quint32> { 512 };
    }

    void batchSizes()
    {
        QFETCH(quint32, size);
        QFETCH(qint64, elapsedMs);
        QFETCH(qint64, commitMs);
        QFETCH(QList<quint32>, sizes);
        QList<quint32> actual;
        // Feeds each result back in as the next size, with the same times, so a row describes a
        // whole series of batches.
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            size = EventService::adaptBatchSize(size, elapsedMs, commitMs);
            actual.append(size);
        }
        QCOMPARE(actual, sizes);
    }

    void handlerMatchesItsGroupOnly()
    {
        int calls = 0;
        // The function counts events, not calls, and adds to a local variable. That works because
        // invokeFnct() runs it before returning.
        const EventService::ProtoEventHandler handler(
            Group::JournalNote, [&](EventService::EventList events) { calls += int(events.size()); });
        QVERIFY(handler.canHandle(Group::JournalNote));
        QVERIFY(!handler.canHandle(Group::JournalEntry));
        handler.invokeFnct({ Event(), Event() });
        QCOMPARE(calls, 2);
        // An empty function is accepted when the handler is built, and invoking it throws. A
        // handler that is to be invoked therefore needs a callable.
        const EventService::ProtoEventHandler empty(Group::Chat, {});
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, empty.invokeFnct({}));
    }
};

QTEST_GUILESS_MAIN(TestEventService)
#include "tst_eventservice.moc"
