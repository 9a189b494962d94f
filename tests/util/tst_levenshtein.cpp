/*
 * Table-driven checks of the name folding and of the edit distance behind a name comparison. A
 * slot ending in _data fills a table, and Qt Test then runs the slot of the same name once for
 * each row, which fetches its columns by name. Text columns are QByteArray, so malformed UTF-8 can
 * be written down and results are compared byte for byte; the conversion to std::string happens at
 * the call.
 */
#include "util/phone/Levenshtein.h"

#include <QTest>

#include <string>

using util::levenshtein::levenshteinDistance;
using util::levenshtein::normalizeName;

class TestLevenshtein : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizeName_data();
    void normalizeName();
    void levenshteinDistance_data();
    void levenshteinDistance();
};

void TestLevenshtein::normalizeName_data()
{
    // Values streamed into a row must follow the order in which the columns are added.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("normalized");

    QTest::newRow("trimmed and folded") << QByteArray("  \xC3\x85ngstr\xC3\xB6m\t") << QByteArray("angstrom");
    // The d is written as \x64 because a hex escape takes in every hex digit after it; a plain d
    // would become part of \xB3.
    QTest::newRow("Extended-A") << QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA") << QByteArray("lodz");
    QTest::newRow("sharp s") << QByteArray("Stra\xC3\x9F\x65") << QByteArray("strase");
    // A sharp s folds to one s, never to two, so the length in letters stays the same.
    QTest::newRow("capital sharp s") << QByteArray("\xE1\xBA\x9E") << QByteArray("s");
    QTest::newRow("ligature AE") << QByteArray("\xC3\x86sir") << QByteArray("asir");
    QTest::newRow("ligature OE") << QByteArray("\xC5\x92uvre") << QByteArray("ouvre");
    QTest::newRow("upper case") << QByteArray("M\xC3\x9CLLER") << QByteArray("muller");
    QTest::newRow("long s and y with diaeresis")
        << QByteArray("\xC5\xBF\xC3\xBF\xC5\xB8") << QByteArray("syy");
    QTest::newRow("Greek keeps its case")
        << QByteArray("\xCE\x91\xCE\x92\xCE\x93") << QByteArray("\xCE\x91\xCE\x92\xCE\x93");
    // These code points lie among the accented letters of Latin-1 and Extended-A, so folding by
    // range alone would change them.
    QTest::newRow("not folded: signs, kra, n with apostrophe")
        << QByteArray("\xC3\x97\xC3\xB7\xC4\xB8\xC5\x89") << QByteArray("\xC3\x97\xC3\xB7\xC4\xB8\xC5\x89");
    QTest::newRow("Latin Extended-B keeps its accent") << QByteArray("\xC7\x8D") << QByteArray("\xC7\x8D");
    QTest::newRow("four-byte character")
        << QByteArray("A\xF0\x9F\x98\x80") << QByteArray("a\xF0\x9F\x98\x80");
    QTest::newRow("ASCII punctuation kept")
        << QByteArray("O'Brien-Smith, Jr.") << QByteArray("o'brien-smith, jr.");
    QTest::newRow("inner tab kept") << QByteArray("A\tB") << QByteArray("a\tb");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("only white space") << QByteArray(" \t\r\n ") << QByteArray("");
    QTest::newRow("vertical tab is not trimmed") << QByteArray("\vAb") << QByteArray("\vab");
    QTest::newRow("no-break space is not trimmed") << QByteArray("\xC2\xA0x") << QByteArray("\xC2\xA0x");

    // Malformed input: a byte that starts no complete sequence is a code point of its own.
    QTest::newRow("lone Latin-1 byte") << QByteArray("\xC9") << QByteArray("e");
    // The e follows from two-byte decoding that takes the second byte as it is: 3 << 6 | 0x28 is
    // 0xE8, an e with grave. C3 alone would be an A with tilde and give a.
    QTest::newRow("bad continuation consumed") << QByteArray("\xC3\x28") << QByteArray("e");
    // Byte 80 comes back as that single byte, not encoded anew as C2 80. The literal is split
    // because b is a hex digit.
    QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                          "b")
                                            << QByteArray("a\x80"
                                                          "b");
    // E1 stands alone as an accented a and folds; BA is then a code point of its own and is kept
    // as one byte.
    QTest::newRow("truncated three-byte sequence") << QByteArray("\xE1\xBA") << QByteArray("a\xBA");
    QTest::newRow("byte F8 taken as Latin-1 o with stroke") << QByteArray("\xF8x") << QByteArray("ox");
    QTest::newRow("lone multiplication sign byte") << QByteArray("\xD7") << QByteArray("\xD7");
}

void TestLevenshtein::normalizeName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, normalized);

    const std::string input = name.toStdString();
    // The qualified name is needed: inside the class, the slot of the same name hides the
    // function.
    const std::string result = util::levenshtein::normalizeName(input);
    QCOMPARE(QByteArray::fromStdString(result), normalized);
    QCOMPARE(QByteArray::fromStdString(input), name); // the argument is left alone
}

void TestLevenshtein::levenshteinDistance_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("distance");

    QTest::newRow("saturday/sunday") << QByteArray("saturday") << QByteArray("sunday") << 3;
    // Two edits: drop the f, append an n.
    QTest::newRow("flaw/lawn") << QByteArray("flaw") << QByteArray("lawn") << 2;
    QTest::newRow("kitten/sitting") << QByteArray("kitten") << QByteArray("sitting") << 3;
    QTest::newRow("empty and abc") << QByteArray("") << QByteArray("abc") << 3;
    QTest::newRow("both empty") << QByteArray("") << QByteArray("") << 0;
    QTest::newRow("equal") << QByteArray("meier") << QByteArray("meier") << 0;
    QTest::newRow("case counts") << QByteArray("a") << QByteArray("A") << 1;
    // Swapping neighbours is not one edit, so ab to ba costs two.
    QTest::newRow("no transposition") << QByteArray("ab") << QByteArray("ba") << 2;
    // The accented e is two bytes: one is replaced and one removed, hence 2.
    QTest::newRow("bytes, not characters") << QByteArray("\xC3\xA9") << QByteArray("e") << 2;
    // The explicit length 3 keeps the bytes after the NUL, where the constructor would otherwise
    // stop.
    QTest::newRow("embedded NUL counts") << QByteArray("a\0b", 3) << QByteArray("ab") << 1;
}

void TestLevenshtein::levenshteinDistance()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, distance);

    QCOMPARE(util::levenshtein::levenshteinDistance(a.toStdString(), b.toStdString()), distance);
    // The distance must not depend on the order of the arguments.
    QCOMPARE(util::levenshtein::levenshteinDistance(b.toStdString(), a.toStdString()), distance);
}

QTEST_GUILESS_MAIN(TestLevenshtein)
#include "tst_levenshtein.moc"
