#include "data/account/Account.h"
#include "data/journal/FormatDuration.h"
#include "data/journal/JournalAnnotationListModel.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/PhonecallChain.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/recording/Recordings.h"
#include "data/roster/Contact.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QScopeGuard>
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

    // The record name gives the entry its call chain (the chain id and the entry's own hop), the
    // record id its recordings; an entry without them has neither.
    void chainAndRecordings_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("recordId");
        QTest::addColumn<QString>("chainId");
        QTest::addColumn<int>("hop");
        QTest::newRow("both") << "pcrs/a/b/17"
                              << "rec-1"
                              << "a/b" << 17;
        QTest::newRow("chain only") << "pcrs/c9/2"
                                    << ""
                                    << "c9" << 2;
        QTest::newRow("recordings only") << ""
                                         << "rec-2"
                                         << "" << 0;
        QTest::newRow("neither") << ""
                                 << ""
                                 << "" << 0;
    }

    void chainAndRecordings()
    {
        QFETCH(QString, record);
        QFETCH(QString, recordId);
        QFETCH(QString, chainId);
        QFETCH(int, hop);
        const auto read = [&] {
            return JournalEntry::fromRecord(
                row({ { "name", "events/event-9" }, { "record", record }, { "recordId", recordId } }),
                nullptr);
        };
        const auto entry = read();
        QCOMPARE(entry->callChain() != nullptr, !record.isEmpty());
        QCOMPARE(entry->recordings() != nullptr, !recordId.isEmpty());
        if (entry->callChain()) {
            QCOMPARE(entry->callChain()->id(), chainId);
            QCOMPARE(entry->callChain()->recordId(), hop);
            QCOMPARE(entry->callChain()->parent(), entry.data());
        }
        if (entry->recordings())
            QCOMPARE(entry->recordings()->id(), recordId);
        // Made once.
        data::PhonecallChain* chain = entry->callChain();
        entry->initEntry();
        QCOMPARE(entry->callChain(), chain);

        // The entry read again keeps what the details fetched for the older copy.
        const auto again = read();
        data::recording::Recordings* recordings = entry->recordings();
        again->adoptDetailsOf(entry.data());
        QCOMPARE(again->callChain(), chain);
        QCOMPARE(again->recordings(), recordings);
        QVERIFY(!entry->callChain() && !entry->recordings());
        if (chain)
            QCOMPARE(chain->parent(), again.data());
    }

    // Another record name or record id is another chain or set of recordings: nothing is taken over.
    void detailsOfAnotherCallStay()
    {
        const auto older = JournalEntry::fromRecord(
            row({ { "name", "events/event-9" }, { "record", "pcrs/a/1" }, { "recordId", "rec-1" } }),
            nullptr);
        const auto newer = JournalEntry::fromRecord(
            row({ { "name", "events/event-9" }, { "record", "pcrs/a/2" }, { "recordId", "rec-2" } }),
            nullptr);
        data::PhonecallChain* chain = newer->callChain();
        data::recording::Recordings* recordings = newer->recordings();
        newer->adoptDetailsOf(older.data());
        QCOMPARE(newer->callChain(), chain);
        QCOMPARE(newer->recordings(), recordings);
        QVERIFY(older->callChain() && older->recordings());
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

    // A row outside the list and a role of the model's range that it lacks give an empty
    // annotation; the item views' own roles give nothing.
    void annotationListGivesEmptyAnnotations()
    {
        data::JournalAnnotationListModel list;
        list.add(JournalAnnotation::newShared({}));
        const QVariant outside
            = list.data(list.index(0, 0).siblingAtRow(1), data::JournalAnnotationListModel::AnnotationRole);
        const QVariant unknown = list.data(list.index(0, 0), Qt::UserRole + 10);
        for (const QVariant& value : { outside, unknown }) {
            QVERIFY(value.canConvert<data::JournalAnnotationQmlProxy>());
            QVERIFY(!value.value<data::JournalAnnotationQmlProxy>().item());
        }
        QVERIFY(!list.data(list.index(0, 0), Qt::DisplayRole).isValid());
    }

    // What the views read of an entry by name: the enums as the enums, the group and voicemail
    // flags, the other party and the writable transcription state.
    void viewProperties_data()
    {
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        const QVariantMap call { { "name", "events/event-1" }, { "target", "users/user-7" },
            { "resultDetails", 7 }, { "viaDetails", 6 }, { "transcriptionMode", 2 } };
        QVariantMap group = call;
        group.insert("target", "groups/group-4");
        QVariantMap voicemail = call;
        voicemail.insert("voicemailId", "vm-1");
        QTest::newRow("result details")
            << call << "resultDetails" << QVariant::fromValue(JournalEntry::ResultDetails::Pickup);
        QTest::newRow("via details") << call << "viaDetails"
                                     << QVariant::fromValue(JournalEntry::ViaDetails::Pickup);
        QTest::newRow("transcription mode")
            << call << "transcriptionMode" << QVariant::fromValue(JournalEntry::TranscriptionMode::Auto);
        QTest::newRow("a user is no group") << call << "isGroup" << QVariant(false);
        QTest::newRow("a group") << group << "isGroup" << QVariant(true);
        QTest::newRow("no voicemail") << call << "hasVoicemailEntry" << QVariant(false);
        QTest::newRow("a voicemail") << voicemail << "hasVoicemailEntry" << QVariant(true);
        QTest::newRow("id") << call << "id" << QVariant(0);
    }

    void viewProperties()
    {
        QFETCH(QVariantMap, columns);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        const auto account = data::Account::create();
        const auto entry = JournalEntry::fromRecord(row(columns), account.data());
        QVERIFY(entry);
        if (property == QLatin1String("hasVoicemailEntry")) {
            QCOMPARE(entry->hasVoicemailEntry(), value.toBool());
            return;
        }
        const QVariant actual = entry->property(property.toLatin1());
        QVERIFY2(actual.isValid(), qPrintable(property));
        QCOMPARE(actual, value);
    }

    void targetProxyAndWritableTranscriptionResult()
    {
        const auto account = data::Account::create();
        const auto entry = JournalEntry::fromRecord(
            row({ { "name", "events/event-1" }, { "target", "users/user-9" }, { "transcriptionMode", 2 } }),
            account.data());
        QVERIFY(entry);
        const auto proxy = entry->property("targetProxy").value<data::ContactQmlProxy>();
        QVERIFY(proxy.item());
        QCOMPARE(proxy.item()->name(), QString("users/user-9"));
        QSignalSpy changed(entry.data(), &JournalEntry::transcriptionResultChanged);
        QVERIFY(entry->setProperty(
            "transcriptionResult", QVariant::fromValue(JournalEntry::TranscriptionResult::Success)));
        QCOMPARE(entry->transcriptionResult(), JournalEntry::TranscriptionResult::Success);
        QCOMPARE(changed.size(), 1);
    }

    void duration_data()
    {
        QTest::addColumn<quint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0 sec";
        QTest::newRow("59") << quint64(59) << "59 sec";
        QTest::newRow("60") << quint64(60) << "1 min 0 sec";
        QTest::newRow("3599") << quint64(3599) << "59 min 59 sec";
        QTest::newRow("3600") << quint64(3600) << "1 h 0 min 0 sec";
        QTest::newRow("3661") << quint64(3661) << "1 h 1 min 1 sec";
    }

    void duration()
    {
        QFETCH(quint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(data::formatDuration(seconds), text);
    }

    // The texts an entry gives of itself: the details block, the mail link and the notification line.
    void texts()
    {
        // Times as the user's language writes them, German here.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        auto entry = JournalEntry::newShared();
        entry->setDisplayName(QStringLiteral("System call"));
        entry->setNumber(QStringLiteral("+4930123"));
        entry->setTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        entry->setDuration(61);
        const QString empty = entry->getDetails();
        QCOMPARE(empty,
            QStringLiteral("Name: System call\nPhone number: +4930123\nDate / Time: 04.03.26 05:06\n"
                           "Duration: 1 min 1 sec\nLabels: \nThere are no labels yet\n\nNotes:\n"
                           "There are no notes yet"));
        QVERIFY(entry->annotationsAsString().isNull());
        // The mail names the number where the name is "System call", and is one link.
        const QString mail = entry->generateEmail();
        QVERIFY(mail.startsWith(QStringLiteral("mailto:?subject=%20shared%20information%20about%20the%20call%"
                                               "20with%20%2B4930123&body=Name%3A%20%2B4930123%0D%0A")));
        QVERIFY(mail.endsWith(QStringLiteral("There%20are%20no%20notes%20yet%0D%0A")));

        auto author = data::Contact::newShared(QStringLiteral("users/user-3"));
        author->setFullName(QStringLiteral("Bea & Co"));
        auto note = JournalAnnotation::newShared(author);
        note->setText(QStringLiteral("a\rb\nc\r\nd=?&%1"));
        note->setTime(QDateTime(QDate(2026, 3, 4), QTime(8, 0, 0)));
        note->setType(JournalAnnotation::TypeNote);
        note->setEventId(QStringLiteral("events/event-8"));
        entry->journalAnnotationList()->add(note);
        auto anonymous = JournalAnnotation::newShared({});
        anonymous->setText(QStringLiteral("x"));
        anonymous->setEventId(QStringLiteral("events/event-7"));
        anonymous->setTime(QDateTime(QDate(2026, 3, 3), QTime(8, 0, 0)));
        entry->journalAnnotationList()->add(anonymous);
        entry->labelList()->addLabel(
            data::Label::newShared(QStringLiteral("Topic"), QStringLiteral("Billing"), data::Label::User));
        entry->setVia(int(JournalEntry::Via::Fax));
        QCOMPARE(entry->annotationsAsString(),
            QStringLiteral("Bea & Co wrote at 04.03.26 08:00:\na\rb\nc\r\nd=?&%1 \n \n"
                           "Unknown wrote at 03.03.26 08:00:\nx \n \n"));
        QVERIFY(entry->getDetails().contains(
            QStringLiteral("Labels: \nTopic: Billing\n\nNotes:\nBea & Co wrote")));
        const QString faxMail = entry->generateEmail(QStringLiteral("Al"));
        QVERIFY(faxMail.startsWith(
            QStringLiteral("mailto:?subject=Al%20shared%20information%20about%20the%20fax%20with")));
        // Every line end is one CR LF; "&", "=", "?" and "%" of the texts never split the link.
        QVERIFY(faxMail.contains(QStringLiteral("a%0D%0Ab%0D%0Ac%0D%0Ad%3D%3F%26%251")));
        QCOMPARE(faxMail.count(QLatin1Char('&')), 1);
        QCOMPARE(faxMail.count(QLatin1Char('?')), 1);

        entry->setDisplayName(QStringLiteral("Dora"));
        QCOMPARE(entry->getNotificationMessage(), QStringLiteral("Dora (+4930123)"));
        entry->setTarget(QStringLiteral("queues/queue-2"));
        entry->setTeamName(QStringLiteral("Support"));
        QCOMPARE(entry->getNotificationMessage(), QStringLiteral("Support: Dora (+4930123)"));
    }
};

QTEST_MAIN(TestJournalEntry)
#include "tst_journalentry.moc"
