#include "util/text/DayAndMonth.h"

#include <QTest>

// The day and month of a date in the order and words of each language the client speaks, and of
// the regions that write it otherwise.
class TestDayAndMonth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inTheLocalesOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de_DE") << "de_DE"
                               << "5. März";
        QTest::newRow("de_CH") << "de_CH"
                               << "5. März";
        QTest::newRow("en_US") << "en_US"
                               << "Mar 5";
        QTest::newRow("en_GB") << "en_GB"
                               << "5 Mar";
        QTest::newRow("en_DE") << "en_DE"
                               << "5 Mar";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "5 mars";
        QTest::newRow("it_IT") << "it_IT"
                               << "5 mar";
        QTest::newRow("es_ES") << "es_ES"
                               << "5 de mar";
        QTest::newRow("nl_NL") << "nl_NL"
                               << "5 mrt.";
        QTest::newRow("C") << "C"
                           << "5 Mar";
    }

    void inTheLocalesOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(util::dayAndMonth(QDate(2026, 3, 5), QLocale(locale)), shown);
    }

    // Without a locale it is the default locale's.
    void defaultLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QString shown = util::dayAndMonth(QDate(2026, 12, 24));
        QLocale::setDefault(before);
        QCOMPARE(shown, QStringLiteral("Dec 24"));
    }
};

QTEST_GUILESS_MAIN(TestDayAndMonth)
#include "tst_dayandmonth.moc"
