#include "data/Account.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/JournalEntry.h"
#include "data/label/LabelListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using data::JournalAnnotation;
using data::JournalEntry;
using Type = JournalEntry::JournalType;

namespace {

QSqlRecord row(const QVariantMap& values)
{
    QSqlRecord record;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QSqlField field(it.key(), it.value().metaType());
        field.setValue(it.value());
        record.append(field);
    }
    return record;
}

} // namespace

// The call-history entry: its journal type, and how a query row becomes an entry.
class TestJournalEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void type_data()
    {
        QTest::addColumn<bool>("inbound");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("details");
        QTest::addColumn<int>("via");
        QTest::addColumn<int>("viaDetails");
        QTest::addColumn<bool>("cce");
        QTest::addColumn<Type>("type");
        QTest::newRow("missed") << true << 2 << 0 << 0 << 0 << false << Type::InboundFailed;
        QTest::newRow("missed, picked up") << true << 2 << 7 << 0 << 0 << false << Type::InboundPickedUp;
        QTest::newRow("missed, elsewhere wins over pickup")
            << true << 2 << 7 << 0 << 0 << true << Type::InboundElsewhere;
        QTest::newRow("answered, transferred by callee")
            << true << 1 << 3 << 0 << 0 << false << Type::InboundRedirected;
        QTest::newRow("answered elsewhere") << true << 1 << 0 << 0 << 0 << true << Type::InboundElsewhere;
        QTest::newRow("answered") << true << 1 << 0 << 0 << 0 << false << Type::Inbound;
        QTest::newRow("not reached") << false << 2 << 0 << 0 << 0 << false << Type::OutboundFailed;
        QTest::newRow("transferred by callee stays outgoing")
            << false << 1 << 0 << 2 << 2 << false << Type::Outbound;
        QTest::newRow("transferred otherwise")
            << false << 1 << 0 << 2 << 0 << false << Type::OutboundRedirected;
        QTest::newRow("result transfer") << false << 3 << 0 << 0 << 0 << false << Type::OutboundRedirected;
        QTest::newRow("outgoing") << false << 1 << 0 << 0 << 0 << false << Type::Outbound;
    }

    void type()
    {
        QFETCH(bool, inbound);
        QFETCH(int, result);
        QFETCH(int, details);
        QFETCH(int, via);
        QFETCH(int, viaDetails);
        QFETCH(bool, cce);
        QFETCH(Type, type);
        auto entry = JournalEntry::newShared();
        entry->setInbound(inbound);
        entry->setResult(result);
        entry->setResultDetails(details);
        entry->setVia(via);
        entry->setViaDetails(viaDetails);
        entry->setCallCompletedElsewhere(cce);
        QCOMPARE(entry->type(), type);
    }

    void emptyRecordGivesNoEntry() { QVERIFY(!JournalEntry::fromRecord(QSqlRecord(), nullptr)); }

    void rowFields()
    {
        const auto account = data::Account::create();
        account->setName(QStringLiteral("users/user-0"));
        const auto entry = JournalEntry::fromRecord(
            row({ { "name", "events/event-5" }, { "source", "extensions/unknown" },
                { "target", "users/user-0" }, { "time", 0 }, { "inbound", 1 }, { "cce", 2 },
                { "annotatable", 1 }, { "handled", -1 },
                { "labels", R"({"A": {"n": "labels/label-1", "val": "x", "t": 1, "v": 1, "s": 2},
                                                                         "B": {"v": true}})" } }),
            account.data());
        QVERIFY(entry);
        QVERIFY(entry->isSystemCall());
        QVERIFY(entry->isOwnTarget());
        QVERIFY(entry->inbound());
        QVERIFY(!entry->callCompletedElsewhere()); // only the integer 1 is true
        QCOMPARE(entry->time().toSecsSinceEpoch(), 0);
        QCOMPARE(entry->labelList()->count(), 2);
        QVERIFY(entry->labelList()->labels().at(0)->visible());
        QCOMPARE(entry->labelList()->labels().at(0)->source(), data::Label::User);
        QVERIFY(!entry->labelList()->labels().at(1)->visible()); // a JSON true is no 1
        QCOMPARE(entry->annotatable(), true);
    }

    void annotations_data()
    {
        QTest::addColumn<QString>("annotations");
        QTest::addColumn<QString>("voicemailId");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("voicemail, transcription pending")
            << ""
            << "vm-1" << 2 << QStringList { "Transcription in progress..." };
        QTest::newRow("not an object: nothing") << "[1, 2]"
                                                << "vm-1" << 2 << QStringList {};
        QTest::newRow("notes newest first")
            << R"({"notes": [{"author": "users/user-1", "message": "old", "eventId": "e1", "timestamp": 1000, "symbol": 1},
                             {"author": "users/user-1", "message": "new", "eventId": "e2", "timestamp": 2000, "symbol": 3}]})"
            << "" << 0 << QStringList { "new", "old" };
        QTest::newRow("segments joined")
            << R"({"transcriptionRecords": [{"transcription": "one", "timeStamp": 5, "transcriptionResult": 4},
                                            {"transcription": "two", "timeStamp": 6, "transcriptionResult": 4}]})"
            << "vm-2" << 2 << QStringList { "one\n\ntwo" };
    }

    void annotations()
    {
        QFETCH(QString, annotations);
        QFETCH(QString, voicemailId);
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        const auto account = data::Account::create();
        const auto entry
            = JournalEntry::fromRecord(row({ { "name", "events/event-1" }, { "annotations", annotations },
                                           { "voicemailId", voicemailId }, { "transcriptionMode", mode } }),
                account.data());
        QAbstractItemModelTester tester(
            entry->journalAnnotationList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList actual;
        for (const auto& annotation : entry->journalAnnotationList()->allAnnotations())
            actual << annotation->text();
        QCOMPARE(actual, texts);
    }

    void annotationListIdentityByEventId()
    {
        data::JournalAnnotationListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto a = JournalAnnotation::newShared({});
        a->setEventId("e1");
        auto b = JournalAnnotation::newShared({});
        b->setEventId("e1");
        list.add(a);
        list.add(b);
        list.add({});
        QCOMPARE(list.rowCount(), 1);
        QVERIFY(list.toStringList().first().startsWith("Unknown wrote"));
        QVERIFY(!list.data(list.index(0, 0), data::JournalAnnotationListModel::MetaRole).toBool());
    }
};

QTEST_MAIN(TestJournalEntry)
#include "tst_journalentry.moc"
