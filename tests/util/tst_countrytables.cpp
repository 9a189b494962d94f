#include "util/phone/CountryTables.h"

#include <QTest>

using namespace util::countrytables;

class TestCountryTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialCodeForRegion_data();
    void dialCodeForRegion();
    void countryNameForCode_data();
    void countryNameForCode();
    void northAmericanAreaCodes_data();
    void northAmericanAreaCodes();
};

void TestCountryTables::dialCodeForRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("dialCode");

    QTest::newRow("DE") << "DE"
                        << "0049";
    QTest::newRow("first key") << "AD"
                               << "00376";
    QTest::newRow("last key") << "ZW"
                              << "00263";
    for (const char* region : { "US", "CA", "PR", "BS", "VI" })
        QTest::newRow(region) << region << "001";
    for (const char* region : { "RU", "KZ" })
        QTest::newRow(region) << region << "007";
    for (const char* region : { "GB", "GG", "IM", "JE" })
        QTest::newRow(region) << region << "0044";
    QTest::newRow("former Netherlands Antilles") << "AN"
                                                 << "00599";
    QTest::newRow("Kosovo") << "XK"
                            << "00383";
    QTest::newRow("Moldova") << "MD"
                             << "00373";
    QTest::newRow("lower case") << "de"
                                << "";
    QTest::newRow("region without entry") << "GP"
                                          << "";
    QTest::newRow("prefix of a key") << "D"
                                     << "";
    QTest::newRow("longer than a key") << "DEU"
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCountryTables::dialCodeForRegion()
{
    QFETCH(QString, region);
    QFETCH(QString, dialCode);
    QCOMPARE(util::countrytables::dialCodeForRegion(region), dialCode);
}

void TestCountryTables::countryNameForCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name"); // null: not a key

    QTest::newRow("49") << "49"
                        << "Germany";
    QTest::newRow("44") << "44"
                        << "United Kingdom";
    QTest::newRow("Jersey") << "441534"
                            << "Jersey";
    QTest::newRow("first key") << "20"
                               << "Egypt";
    QTest::newRow("last key") << "998"
                              << "Uzbekistan";
    QTest::newRow("not a key: part of a key") << "4415" << QString();
    QTest::newRow("not a key: 1") << "1" << QString();
    QTest::newRow("not a key: 7") << "7" << QString();
    QTest::newRow("no prefix match") << "491" << QString();
    QTest::newRow("empty") << "" << QString();

    // Calling codes that several countries share name their main country.
    QTest::newRow("47") << "47"
                        << "Norway";
    QTest::newRow("61") << "61"
                        << "Australia";
    QTest::newRow("64") << "64"
                        << "New Zealand";
    QTest::newRow("212") << "212"
                         << "Morocco";
    QTest::newRow("262") << "262"
                         << "Reunion";
    QTest::newRow("599") << "599"
                         << "Curacao";
}

void TestCountryTables::countryNameForCode()
{
    QFETCH(QString, code);
    QFETCH(QString, name);

    const char* found = util::countrytables::countryNameForCode(code);
    if (name.isNull())
        QCOMPARE(found, nullptr);
    else
        QCOMPARE(QString::fromUtf8(found), name);
}

void TestCountryTables::northAmericanAreaCodes_data()
{
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<bool>("canada");
    QTest::addColumn<bool>("usa");
    QTest::addColumn<QString>("territory"); // null: not a key

    QTest::newRow("Canada") << "403" << true << false << QString();
    QTest::newRow("Canada, last") << "942" << true << false << QString();
    QTest::newRow("United States") << "212" << false << true << QString();
    QTest::newRow("United States, first") << "201" << false << true << QString();
    QTest::newRow("United States, last") << "989" << false << true << QString();
    QTest::newRow("Puerto Rico 787") << "787" << false << false << "Commonwealth of Puerto Rico";
    QTest::newRow("Puerto Rico 939") << "939" << false << false << "Commonwealth of Puerto Rico";
    QTest::newRow("trailing blank kept") << "268" << false << false << "Antigua and Barbuda ";
    QTest::newRow("accented name") << "829" << false << false << QStringLiteral("República Dominicana");
    QTest::newRow("US territory") << "340" << false << false << "United States Virgin Islands";
    QTest::newRow("toll free") << "800" << false << false << QString();
    QTest::newRow("two digits") << "40" << false << false << QString();
}

void TestCountryTables::northAmericanAreaCodes()
{
    QFETCH(QString, areaCode);
    QFETCH(bool, canada);
    QFETCH(bool, usa);
    QFETCH(QString, territory);

    QCOMPARE(isCanadaAreaCode(areaCode), canada);
    QCOMPARE(isUsaAreaCode(areaCode), usa);
    const char* name = nanpNameForAreaCode(areaCode);
    if (territory.isNull())
        QCOMPARE(name, nullptr);
    else
        QCOMPARE(QString::fromUtf8(name), territory);
}

QTEST_GUILESS_MAIN(TestCountryTables)
#include "tst_countrytables.moc"
