/*
 * Checks how phone numbers are brought into one dialable form, shortened to a key that depends on
 * the locale, and read out of dial links. The key builds on the canonical form: the locale's own
 * dial code or the national leading zero is dropped, so that different spellings of one number
 * meet. Most slots run over rows from their _data partner; one calls the conversion from several
 * threads at once, and one depends on the LANG the program was started with.
 */
#include "util/phone/DialLink.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QLocale>
#include <QTest>

#include <thread>
#include <vector>

class TestNumberCanonicalizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void canonicalizeNumber_data();
    void canonicalizeNumber();
    void dialCodeForLocale_data();
    void dialCodeForLocale();
    void canonicalizeAndShortenNumber_data();
    void canonicalizeAndShortenNumber();
    void shortenWithSystemLocale_data();
    void shortenWithSystemLocale();
    void canonicalizeFromSeveralThreads();
    void numberFromDialLink_data();
    void numberFromDialLink();
};

void TestNumberCanonicalizer::canonicalizeNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("canonical");

    // The plus becomes 00, and the (0) goes because a country code stands before it.
    QTest::newRow("international with trunk zero") << "+49 (0)30 123456"
                                                   << "004930123456";
    QTest::newRow("00 with spaces") << "0049 30 123456"
                                    << "004930123456";
    // With nothing before it, the (0) is the real leading zero and keeps its digit.
    QTest::newRow("leading (0)") << "(0)30 / 123 456"
                                 << "030123456";
    QTest::newRow("tel: URI") << "tel:+41 44 123 45 67"
                              << "0041441234567";
    // A bracket before the plus does not stop it from counting as leading.
    QTest::newRow("(+ before the plus") << "(+49) 30 1234"
                                        << "0049301234";
    QTest::newRow("surrounding blanks and hyphen") << " 0800-123 456 "
                                                   << "0800123456";
    QTest::newRow("only the first plus") << "+49 30 123+4"
                                         << "0049301234";
    QTest::newRow("dial characters") << "*21#"
                                     << "*21#";
    // The percent sign survives, so encoded text must be decoded before it gets here.
    QTest::newRow("percent kept") << "%12 34"
                                  << "%1234";
    // 00 stands for the plus, the (0) is dropped, and 30 remains.
    QTest::newRow("plus then (0)") << "+(0)30"
                                   << "0030";
    QTest::newRow("inner (0) removed") << "1 (0) 2"
                                       << "12";
    QTest::newRow("dots and slashes") << "030.123/45"
                                      << "03012345";
    QTest::newRow("plus after a digit is dropped") << "1+49"
                                                   << "149";
    // QChar::isDigit accepts these digits too; only 0 to 9 may be kept.
    QTest::newRow("other scripts' digits removed") << QStringLiteral("٣٠ 12") << "12";
    // Nothing dialable: the input comes back exactly as passed.
    QTest::newRow("name") << "Max"
                          << "Max";
    QTest::newRow("blanks") << "  "
                            << "  ";
    QTest::newRow("empty") << ""
                           << "";
    // A plus counts as dialable, so the result is 00 and not the input with its blanks.
    QTest::newRow("only a plus") << " + "
                                 << "00";
}

void TestNumberCanonicalizer::canonicalizeNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, canonical);
    QCOMPARE(util::canonicalizeNumber(number), canonical);
}

void TestNumberCanonicalizer::dialCodeForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dialCode");

    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "0049";
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << "0043";
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << "0041";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "001";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "0044";
    // Russia and Kazakhstan share the code 7, so the dial code does not identify a territory.
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "007";
    QTest::newRow("kk_KZ") << QLocale(QLocale::Kazakh, QLocale::Kazakhstan) << "007";
    QTest::newRow("ro_MD") << QLocale(QLocale::Romanian, QLocale::Moldova) << "00373";
    // An empty string is the answer for a territory without an entry; the shortening then has no
    // country to go by.
    QTest::newRow("territory not in the table") << QLocale(QLocale::French, QLocale::Guadeloupe) << "";
    QTest::newRow("C") << QLocale::c() << "";
}

void TestNumberCanonicalizer::dialCodeForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, dialCode);
    QCOMPARE(util::dialCodeForLocale(locale), dialCode);
}

void TestNumberCanonicalizer::canonicalizeAndShortenNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("key");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale austrian(QLocale::German, QLocale::Austria);
    const QLocale american(QLocale::English, QLocale::UnitedStates);

    // The canonical form is 004930123456; without 0049 it is 30123456. The next two rows reach the
    // same key, the national one by losing its single leading 0.
    QTest::newRow("own country, international") << "+49 (0)30 123456" << german << "30123456";
    QTest::newRow("own country, 00") << "0049 30 123456" << german << "30123456";
    QTest::newRow("national") << "030 / 123456" << german << "30123456";
    // A foreign number keeps both zeros: the 00 must not be mistaken for a national leading zero.
    QTest::newRow("other country") << "+43 1 234" << german << "00431234";
    QTest::newRow("other country, 00") << "00431234" << german << "00431234";
    // Dropping the leading zero can leave nothing, so an empty key is a possible result.
    QTest::newRow("trunk zero alone") << "0" << german << "";
    QTest::newRow("toll free") << "0800 123456" << german << "800123456";
    QTest::newRow("dial code") << "*21#" << german << "*21#";
    QTest::newRow("internal extension") << "123" << german << "123";
    QTest::newRow("no digits") << "Max" << german << "Max";
    QTest::newRow("Austrian locale") << "+43 1 234" << austrian << "1234";
    QTest::newRow("Austrian locale, German number") << "+49 30 123456" << austrian << "004930123456";
    QTest::newRow("US locale") << "+1 212 555 1234" << american << "2125551234";
    // Without a dial code it is unknown whether a leading 0 is a national prefix, so it stays.
    QTest::newRow("unknown territory keeps the 0")
        << "030123456" << QLocale(QLocale::French, QLocale::Guadeloupe) << "030123456";
    QTest::newRow("C locale keeps the 0") << "030123456" << QLocale::c() << "030123456";
    QTest::newRow("C locale keeps 00") << "+49 30 123456" << QLocale::c() << "004930123456";
}

void TestNumberCanonicalizer::canonicalizeAndShortenNumber()
{
    QFETCH(QString, number);
    QFETCH(QLocale, locale);
    QFETCH(QString, key);
    QCOMPARE(util::canonicalizeAndShortenNumber(number, locale), key);
}

void TestNumberCanonicalizer::shortenWithSystemLocale_data()
{
    // Callers pass the system locale, which follows LANG; this program runs once with a
    // German LANG and once with LANG=C.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("germanKey");
    QTest::addColumn<QString>("cKey");

    // The same input has two right answers: 0049 is cut under the German locale, while the C
    // locale has no dial code to cut.
    QTest::newRow("international") << "+49 (0)30 123456"
                                   << "30123456"
                                   << "004930123456";
    QTest::newRow("national") << "030 / 123456"
                              << "30123456"
                              << "030123456";
    QTest::newRow("other country") << "+43 1 234"
                                   << "00431234"
                                   << "00431234";
}

void TestNumberCanonicalizer::shortenWithSystemLocale()
{
    QFETCH(QString, number);
    QFETCH(QString, germanKey);
    QFETCH(QString, cKey);

    const QByteArray lang = qgetenv("LANG");
    const bool german = lang.startsWith("de_DE");
    // Expected keys exist for these two settings only. An unset LANG reads as empty and is skipped
    // as well.
    if (!german && lang != "C")
        QSKIP("runs under LANG=de_DE.UTF-8 or LANG=C");
    // Settles first that the system locale has the expected territory; otherwise a wrong key below
    // would be hard to explain. A null QString compares equal to an empty one.
    QCOMPARE(util::dialCodeForLocale(QLocale::system()), german ? QStringLiteral("0049") : QString());
    QCOMPARE(util::canonicalizeAndShortenNumber(number, QLocale::system()), german ? germanKey : cKey);
}

void TestNumberCanonicalizer::canonicalizeFromSeveralThreads()
{
    // The compiled patterns are shared by every thread that canonicalises.
    constexpr int threadCount = 4;
    // One counter for each thread, allocated before the threads start. No thread touches another's
    // element, so no lock is needed.
    std::vector<int> mismatches(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 500; ++i) {
                // The ranges do not overlap: thread 2 uses 2000 to 2499, so its i = 7 must give
                // 0049302007. A result mixed up between threads would show as a mismatch.
                const QString number = QStringLiteral("+49 (0)30 %1").arg(i + t * 1000);
                // Mismatches are counted here and compared later, because a failing QCOMPARE
                // returns from the function it stands in, which would be only the lambda.
                if (util::canonicalizeNumber(number) != QStringLiteral("004930%1").arg(i + t * 1000))
                    ++mismatches[t];
            }
        });
    }
    // Joining comes before the counters are read, and a std::thread destroyed while still joinable
    // would end the program.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(mismatches, std::vector<int>(threadCount, 0));
}

// Links that dial: the number is the text after the scheme, never a URL's host.
void TestNumberCanonicalizer::numberFromDialLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("number");
    // Kept apart from the number, since a link can have a dialing scheme and still yield no
    // number.
    QTest::addColumn<bool>("dials");
    QTest::newRow("tel") << "tel:100"
                         << "100" << true;
    // Only the part before the @ is the number; digits in a host name must not get in.
    QTest::newRow("sip with host") << "sip:200@pbx.example.com"
                                   << "200" << true;
    QTest::newRow("callto with slashes") << "callto://+4930123456"
                                         << "004930123456" << true;
    // A URL parser takes "+4930123" after "//" for an IPv4 address of the host.
    QTest::newRow("plus number read as a host") << "tel://+4930123"
                                                << "004930123" << true;
    // The number ends at the semicolon; the hyphens before it are dropped as usual.
    QTest::newRow("parameters") << "tel:+49-30-123;phone-context=example.com"
                                << "004930123" << true;
    QTest::newRow("query") << "sip:300?subject=call"
                           << "300" << true;
    // Decoding has to come first: canonicalizeNumber keeps the percent sign, and the 20 would end
    // up among the digits.
    QTest::newRow("percent-encoded blank") << "tel:+49%2030%20123"
                                           << "004930123" << true;
    QTest::newRow("scheme in capitals") << "TEL:555"
                                        << "555" << true;
    QTest::newRow("surrounding blanks") << "  tel:555 "
                                        << "555" << true;
    // Unlike canonicalizeNumber, which hands back text without dialable characters, this gives an
    // empty string, so letters are never passed on as a number.
    QTest::newRow("letters only") << "tel:abc"
                                  << "" << true;
    // The user part is empty, and the host must not take its place.
    QTest::newRow("nothing after the scheme") << "sip:@example.com"
                                              << "" << true;
    QTest::newRow("other scheme") << "quvera:100"
                                  << "" << false;
    QTest::newRow("web link") << "https://example.com/100"
                              << "" << false;
    // A bare number is not a link: without a scheme nothing is extracted, even though 100 could be
    // dialed.
    QTest::newRow("no scheme") << "100"
                               << "" << false;
}

void TestNumberCanonicalizer::numberFromDialLink()
{
    QFETCH(QString, link);
    QFETCH(QString, number);
    QFETCH(bool, dials);
    // Both functions are checked on the same link, so they cannot drift apart on which schemes
    // dial.
    QCOMPARE(util::numberFromDialLink(link), number);
    QCOMPARE(util::isDialLink(link), dials);
}

QTEST_GUILESS_MAIN(TestNumberCanonicalizer)
#include "tst_numbercanonicalizer.moc"
