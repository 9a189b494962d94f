#include "base.pb.h"
#include "service/connection/FailureText.h"

#include <QTest>

using Failure = qv::proto::base::Failure;

// What the user reads of a refused request: a sentence for each reason, the PBX's message only
// where it is words, never a code.
class TestFailureText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentences_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString generic = QStringLiteral("The PBX could not carry out the request.");
        QTest::newRow("reason, message ignored") << int(Failure::FAILURE_FORBIDDEN) << "denied"
                                                 << "You are not allowed to do this.";
        QTest::newRow("profile server error")
            << int(Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR) << "FAILURE_PROFILE_CRUD_SERVER_ERROR"
            << "The PBX could not save the profile. Please try again.";
        QTest::newRow("unknown reason, code")
            << int(Failure::FAILURE_UNKNOWN) << "FAILURE_PROFILE_CRUD_SERVER_ERROR" << generic;
        QTest::newRow("unknown reason, words") << int(Failure::FAILURE_UNKNOWN) << "Number is blocked"
                                               << "Number is blocked";
        QTest::newRow("unknown reason, nothing") << int(Failure::FAILURE_UNKNOWN) << "" << generic;
        QTest::newRow("reason of a later protocol, code") << 999 << "E_BUSY" << generic;
    }

    void sentences()
    {
        QFETCH(int, reason);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(service::FailureText::forReason(reason, message), shown);
    }

    // Every reason of the protocol has a sentence of its own, whatever the PBX's message.
    void everyReasonHasASentence()
    {
        const google::protobuf::EnumDescriptor* reasons = Failure::Reason_descriptor();
        const QString generic = service::FailureText::forReason(Failure::FAILURE_UNKNOWN, QString());
        for (int i = 0; i < reasons->value_count(); ++i) {
            const int reason = reasons->value(i)->number();
            if (reason == Failure::FAILURE_UNKNOWN)
                continue;
            const QString text = service::FailureText::forReason(reason, QStringLiteral("CODE"));
            QVERIFY2(text != generic && text.endsWith(QLatin1Char('.')), reasons->value(i)->name().c_str());
            QVERIFY2(!text.contains(QLatin1String("FAILURE_")), reasons->value(i)->name().c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestFailureText)
#include "tst_failuretext.moc"
