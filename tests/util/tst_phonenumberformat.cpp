/*
 * Drives util::formatNumber(), NumberInfo::displayFormatted() and the area code tables behind them
 * through data-driven Qt Test cases. Each function ending in _data fills a table of rows, and Qt
 * Test runs the function of the same name without that suffix once per row, which fetches the
 * columns and compares. Calls pass the language explicitly except in one test, because the
 * one-argument form keeps the first language it reads for the whole process. Another test installs
 * a translator that echoes its lookup, to show the context in which each country name is
 * translated. The last test walks the raw tables and checks the order that the prefix search
 * needs.
 */
#include "util/phone/AreaCodeTables.h"
#include "util/phone/NumberInfo.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Answers a few source texts in one context, so that a test sees which context a name
// was translated in.
class ContextTranslator : public QTranslator
{
public:
    // The answer is the lookup itself, joined by a colon: context "QObject" and text "Canada" give
    // "QObject:Canada". Every lookup gets an answer, so an untranslated name cannot pass
    // unnoticed.
    QString translate(
        const char* context, const char* sourceText, const char* /*disambiguation*/, int /*n*/) const override
    {
        // Both parts are decoded as UTF-8, which lets accented source texts come through intact.
        return QString::fromUtf8(context) + QLatin1Char(':') + QString::fromUtf8(sourceText);
    }
    // A QTranslator with no loaded file counts as empty, and installTranslator() returns false for
    // an empty one. Without this override the QVERIFY around the installation would fail.
    bool isEmpty() const override { return false; }
};

class TestPhoneNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatNumber_data();
    void formatNumber();
    void groupingRules_data();
    void groupingRules();
    void placeLanguage_data();
    void placeLanguage();
    void displayFormatted_data();
    void displayFormatted();
    void countryNamesPassTheTranslatorInTheirContexts_data();
    void countryNamesPassTheTranslatorInTheirContexts();
    void processLanguageIsReadOnce();
    void areaCodeTablesAreOrdered();
};

void TestPhoneNumberFormat::formatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("country");

    // A null QString compares equal to an empty one, so rows using it accept either as "nothing
    // found".
    const QString none;
    // The leading "00" turns into "+", 49 is the calling code, and 30 is the area prefix that
    // yields the place. With no grouping rule for 49, the digits after the prefix stay in one
    // block.
    QTest::newRow("Berlin") << "004930123456"
                            << "+49 30 123456"
                            << "Berlin"
                            << "Germany";
    // The place column can hold the name of a network instead of a town, since mobile prefixes are
    // looked up in the same way.
    QTest::newRow("mobile network") << "004915112345678"
                                    << "+49 151 12345678"
                                    << "T-Mobile"
                                    << "Germany";
    QTest::newRow("New York") << "0012125551234"
                              << "+1 212 555 1234"
                              << "New York, NY"
                              << "United States of America";
    // The calling code alone is enough for the country here, and the spaces come from a grouping
    // rule, not from a matched area prefix.
    QTest::newRow("France, no place") << "0033123456789"
                                      << "+33 1 23 45 67 89" << none << "France";
    QTest::newRow("Zurich") << "0041441234567"
                            << "+41 44 123 45 67"
                            << "Zurich"
                            << "Switzerland";
    QTest::newRow("Moscow") << "0074951234567"
                            << "+7 495 1234567"
                            << "Moscow"
                            << "Russian Federation";
    // Shares calling code 1 with the New York row, so the country has to be decided by the area
    // code 416.
    QTest::newRow("Canada") << "0014165551234"
                            << "+1 416 555 1234"
                            << "Ontario"
                            << "Canada";

    // Input that is not in "00" form of at least five characters comes back unchanged.
    QTest::newRow("national") << "030123456"
                              << "030123456" << none << none;
    QTest::newRow("plus form") << "+4930123456"
                               << "+4930123456" << none << none;
    // Four characters is one below the minimum. "00491" further down has five and does get its
    // "+".
    QTest::newRow("four characters") << "0049"
                                     << "0049" << none << none;
    QTest::newRow("empty") << ""
                           << "" << none << none;

    // Digit strings that are no number skip tables and rules.
    QTest::newRow("inner spaces") << "0049 30 1234"
                                  << "+49 30 1234" << none << none;
    // Only the leading "00" is replaced; everything after it is kept character for character,
    // without inserted spaces.
    QTest::newRow("dial characters") << "0049*30#1"
                                     << "+49*30#1" << none << none;
    // Two of the five zeros become "+", and the other three remain.
    QTest::newRow("only zeros") << "00000"
                                << "+000" << none << none;
    // The "00" is replaced once only. The second pair stays in the output, and the 49 behind it is
    // not taken for a calling code.
    QTest::newRow("leading zeros") << "0000491234"
                                   << "+00491234" << none << none;

    // Prefixes: the longest listed one wins, only within its own range.
    QTest::newRow("no prefix matches") << "00491"
                                       << "+491" << none << none;
    // The digits 493 are a beginning of the prefix 4930 but do not contain it, so no match may be
    // reported. The country stays empty as well.
    QTest::newRow("shorter than the prefix") << "00493"
                                             << "+493" << none << none;
    // The space after the prefix is inserted even when no digits follow, hence the trailing blank
    // in the expected text.
    QTest::newRow("digits end at the prefix") << "004930"
                                              << "+49 30 "
                                              << "Berlin"
                                              << "Germany";
    // 1 201 leads to the state, while 1 201 530 leads to a town inside it. The longer match
    // decides the place, but the grouping stays that of calling code 1.
    QTest::newRow("nested prefix") << "0012015301234"
                                   << "+1 201 530 1234"
                                   << "Teaneck, NJ"
                                   << "United States of America";
    // One step past 530 the town no longer matches, and the search has to fall back to the shorter
    // prefix 1 201. Looking only at the nearest lower key could stop at a longer prefix that does
    // not fit and lose the state.
    QTest::newRow("after a nested prefix") << "0012015311234"
                                           << "+1 201 531 1234"
                                           << "New Jersey"
                                           << "United States of America";
    // Together with the next row this pins an upper edge: 475 still gives the town, 476 gives the
    // state again.
    QTest::newRow("right after a nested range") << "0012014761234"
                                                << "+1 201 476 1234"
                                                << "New Jersey"
                                                << "United States of America";
    QTest::newRow("inside a nested range") << "0012014751234"
                                           << "+1 201 475 1234"
                                           << "Fair Lawn, NJ"
                                           << "United States of America";
    // The grouping for calling code 1 applies without any table match, so the number is split
    // although place and country are empty.
    QTest::newRow("below the first key") << "0012005551234"
                                         << "+1 200 555 1234" << none << none;
    // The search must stay inside the table when the digits sort after its last key. The result is
    // the bare "+" form.
    QTest::newRow("beyond the last key") << "009999912345"
                                         << "+9999912345" << none << none;

    // North American territories and the ranges of +7.
    QTest::newRow("NANP territory") << "0013405551234"
                                    << "+1 340 555 1234" << none << "United States Virgin Islands";
    // Calling code 1 by itself does not imply the United States: with an area code that belongs to
    // no country, the country stays empty.
    QTest::newRow("NANP toll free") << "0018005551234"
                                    << "+1 800 555 1234" << none << none;
    // The rule puts spaces at indexes 2, 6 and 10, as in "+1 212 555 1234". "+1 403" has only 6
    // characters, so the text is padded until index 10 holds a space. That makes 11 characters, 5
    // of them trailing blanks.
    QTest::newRow("NANP short: splits beyond the end")
        << "001403" << QStringLiteral("+1 403") + QString(5, u' ') << "Alberta"
        << "Canada";
    // Unlike calling code 1, 7 has a default country when no prefix matches.
    QTest::newRow("+7 without prefix") << "0070001234"
                                       << "+70001234" << none << "Russian Federation";
    // The number starts with 7 like a Russian one; the range after the 7 selects the other
    // country.
    QTest::newRow("Kazakhstan") << "0077172123456"
                                << "+7 717 2123456"
                                << "Astana"
                                << "Republic of Kazakhstan";
    // Place and split follow the table prefix 94, while the country follows the longer range 940.
    // The two lookups are independent.
    QTest::newRow("Abkhazia 940") << "0079401234567"
                                  << "+7 94 01234567"
                                  << "GLONASS"
                                  << "Abkhazia";
    // The counterpart to the row above: no table prefix matches, so there is neither place nor
    // split, yet the range 840 still gives the country.
    QTest::newRow("Abkhazia 840") << "0078402123456"
                                  << "+78402123456" << none << "Abkhazia";
    QTest::newRow("St Petersburg") << "0078121234567"
                                   << "+7 812 1234567"
                                   << "St Petersburg"
                                   << "Russian Federation";

    // A calling code shared by several countries names its main country.
    QTest::newRow("Norway") << "004722123456"
                            << "+47 2 21 23 45 6"
                            << "Oslo"
                            << "Norway";
    QTest::newRow("Australia") << "0061292123456"
                               << "+61 2 9212 3456"
                               << "Sydney"
                               << "Australia";
}

// No translator is installed during this test, so country names are expected as their English
// source texts.
void TestPhoneNumberFormat::formatNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, formatted);
    QFETCH(QString, place);
    QFETCH(QString, country);

    const util::NumberInfo info = util::formatNumber(number, QStringLiteral("en"));
    QCOMPARE(info.formatted, formatted);
    QCOMPARE(info.place, place);
    QCOMPARE(info.country, country);
}

// Row names are the leading digits that select a rule. "Other" rows use the same calling code with
// different digits after it, to show that the special case does not spread to its neighbours.
void TestPhoneNumberFormat::groupingRules_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("33") << "0033123456789"
                        << "+33 1 23 45 67 89";
    // The French rule puts its last space at index 14, so the 5 characters of "+33 1" grow to 15,
    // which means 10 added blanks.
    QTest::newRow("33 splits beyond the end") << "00331" << QStringLiteral("+33 1") + QString(10, u' ');
    QTest::newRow("41") << "0041441234567"
                        << "+41 44 123 45 67";
    QTest::newRow("431") << "00431123456"
                         << "+43 1 123456";
    QTest::newRow("43463") << "00434631234"
                           << "+43 463 1234";
    // Calling code 43 has rules for 1 and 463 only as far as these rows go; 662 is split after the
    // area prefix found in the table.
    QTest::newRow("43, other: table") << "0043662123456"
                                      << "+43 662 123456";
    QTest::newRow("45") << "004512345678"
                        << "+45 1234 5678";
    // An 8 after the 47 selects groups of 3, 2 and 3 digits. The next row, starting with 2, gets
    // 1, 2, 2, 2 and the rest.
    QTest::newRow("478") << "004781234567"
                         << "+47 812 34 567";
    QTest::newRow("47, other") << "004722123456"
                               << "+47 2 21 23 45 6";
    // A 4 after the 61 selects three groups of three; other numbers get 1, 4 and 4 digits.
    QTest::newRow("614") << "0061412345678"
                         << "+61 412 345 678";
    QTest::newRow("61, other") << "0061212345678"
                               << "+61 2 1234 5678";
    QTest::newRow("224") << "00224621234567"
                         << "+224 621 234 567";
    QTest::newRow("354") << "003541234567"
                         << "+354 123 4567";
    QTest::newRow("852") << "0085212345678"
                         << "+852 1234 5678";
    QTest::newRow("853") << "0085312345678"
                         << "+853 1234 5678";
    QTest::newRow("1") << "0012125551234"
                       << "+1 212 555 1234";
    // Without a rule there is a single split after the matched area prefix, and the remaining
    // digits are left unbroken.
    QTest::newRow("7: table splits") << "0074951234567"
                                     << "+7 495 1234567";
    QTest::newRow("no rule: table splits") << "004915112345678"
                                           << "+49 151 12345678";
}

void TestPhoneNumberFormat::groupingRules()
{
    QFETCH(QString, number);
    QFETCH(QString, formatted);
    QCOMPARE(util::formatNumber(number, QStringLiteral("en")).formatted, formatted);
}

void TestPhoneNumberFormat::placeLanguage_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("place");

    QTest::newRow("German name") << "004989123456"
                                 << "de" << QStringLiteral("München");
    QTest::newRow("English name") << "004989123456"
                                  << "en"
                                  << "Munich";
    // Only the exact text "de" selects German names. "DE" is treated like any other language and
    // gets the English one.
    QTest::newRow("language is case-sensitive") << "004989123456"
                                                << "DE"
                                                << "Munich";
    QTest::newRow("other language") << "004989123456"
                                    << "fr"
                                    << "Munich";
    QTest::newRow("German, Switzerland") << "0041441234567"
                                         << "de" << QStringLiteral("Zürich");
    // The entry has a German name slot that is empty; the English name must appear instead of an
    // empty place.
    QTest::newRow("empty German name falls back") << "0035224951234"
                                                  << "de"
                                                  << "Wiltz";
    QTest::newRow("no German name: English") << "0012125551234"
                                             << "de"
                                             << "New York, NY";
}

void TestPhoneNumberFormat::placeLanguage()
{
    QFETCH(QString, number);
    QFETCH(QString, language);
    QFETCH(QString, place);
    QCOMPARE(util::formatNumber(number, language).place, place);
}

void TestPhoneNumberFormat::displayFormatted_data()
{
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("display");

    QTest::newRow("place and country") << "+49 30 123456"
                                       << "Berlin"
                                       << "Germany"
                                       << "+49 30 123456 (Berlin, Germany)";
    QTest::newRow("country only") << "+33 1 23 45 67 89"
                                  << ""
                                  << "France"
                                  << "+33 1 23 45 67 89 (France)";
    QTest::newRow("place only") << "+7 495 1234567"
                                << "Moscow"
                                << ""
                                << "+7 495 1234567 (Moscow)";
    QTest::newRow("neither") << "030123456"
                             << ""
                             << ""
                             << "030123456";
    // Chained arg() calls would take the "%2" inside the number for a placeholder and put the
    // place there. All three texts have to be inserted verbatim.
    QTest::newRow("percent signs are no placeholders") << "+1 %2"
                                                       << "%1 Place"
                                                       << "%2"
                                                       << "+1 %2 (%1 Place, %2)";
}

void TestPhoneNumberFormat::displayFormatted()
{
    QFETCH(QString, formatted);
    QFETCH(QString, place);
    QFETCH(QString, country);
    QFETCH(QString, display);

    // The struct is filled directly in the order formatted, place, country, so this test depends
    // on neither the tables nor formatNumber().
    const util::NumberInfo info { formatted, place, country };
    QCOMPARE(info.displayFormatted(), display);
}

// The part before the colon is the expected translation context. A name looked up in another
// context would miss its translation at run time.
void TestPhoneNumberFormat::countryNamesPassTheTranslatorInTheirContexts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("country");

    QTest::newRow("by calling code") << "004930123456"
                                     << "country-name-by-prefix:Germany";
    QTest::newRow("Canada") << "0014165551234"
                            << "QObject:Canada";
    QTest::newRow("United States") << "0012125551234"
                                   << "QObject:United States of America";
    // The trailing blank belongs to the source text. Translations are found by exact text, so
    // trimming it in only one place would break the lookup.
    QTest::newRow("NANP territory") << "0012685551234"
                                    << "nanp-prefixes:Antigua and Barbuda ";
    QTest::newRow("accented name") << "0018095551234" << QStringLiteral("nanp-prefixes:República Dominicana");
    QTest::newRow("Russia") << "0074951234567"
                            << "QObject:Russian Federation";
}

void TestPhoneNumberFormat::countryNamesPassTheTranslatorInTheirContexts()
{
    QFETCH(QString, number);
    QFETCH(QString, country);

    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The name is translated while formatNumber() runs. The result must keep that text after the
    // translator has been removed, which is why the comparison can come last.
    const util::NumberInfo info = util::formatNumber(number, QStringLiteral("en"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(info.country, country);
}

// An earlier one-argument call in this process would fix the language before the property is set
// here. New tests should therefore keep passing the language explicitly.
void TestPhoneNumberFormat::processLanguageIsReadOnce()
{
    // The only test of the one-argument form: the first call fixes the language.
    QCoreApplication::instance()->setProperty("QV_LANGUAGE", QStringLiteral("de"));
    QCOMPARE(util::formatNumber(QStringLiteral("004989123456")).place, QStringLiteral("München"));
    // Changing the property now must have no effect; if it were read again, the next call would
    // return "Munich".
    QCoreApplication::instance()->setProperty("QV_LANGUAGE", QStringLiteral("en"));
    QCOMPARE(util::formatNumber(QStringLiteral("004989123456")).place, QStringLiteral("München"));
}

void TestPhoneNumberFormat::areaCodeTablesAreOrdered()
{
    // The binary search relies on the order; among equal keys the longest prefix stands last.
    using namespace util::areacodes;
    // With an empty table the loop below would check nothing and the test would pass.
    QVERIFY(entryCount > 0);
    for (std::size_t i = 0; i < entryCount; ++i) {
        // Each length byte packs two numbers: the low four bits hold the digits of the calling
        // code, the high four bits those of the area part. A byte of 0x22 would mean 2 + 2, a
        // prefix of 4 digits such as 4930.
        const int callingCode = lengthmap[i] & 0x0F;
        const int prefixLength = callingCode + (lengthmap[i] >> 4);
        // Calling codes have one to three digits, and the area part must add at least one more.
        if (callingCode < 1 || callingCode > 3 || prefixLength <= callingCode)
            QFAIL(qPrintable(QStringLiteral("bad lengths at %1").arg(i)));
        // The first entry has no predecessor, and i - 1 would wrap around for an unsigned index.
        if (i == 0)
            continue;
        const int previousLength = (lengthmap[i - 1] & 0x0F) + (lengthmap[i - 1] >> 4);
        // Keys may repeat, but only with growing prefix length: lengths 4 then 5 pass, while 5
        // then 4, or 5 twice, fail. A strict increase also rules out duplicate entries.
        if (areacodemap[i - 1] > areacodemap[i]
            || (areacodemap[i - 1] == areacodemap[i] && previousLength >= prefixLength))
            QFAIL(qPrintable(QStringLiteral("out of order at %1").arg(i)));
    }
}

// Creates a QCoreApplication without a GUI, which the translator and the QV_LANGUAGE property
// need. The moc include is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPhoneNumberFormat)
#include "tst_phonenumberformat.moc"
