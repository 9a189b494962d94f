// vCard files as desktop address books, mail clients and phones export them, read into cards.
#include "platform/addressbook/VCardAddressBookSource.h"
#include "platform/addressbook/VCardParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using platform::AddressBookCard;
using platform::AddressBookSource;
using Label = AddressBookCard::PhoneLabel;

namespace {

QString fixture(const QString& name)
{
    // QV_FIXTURES must expand to a plain string literal, since the compiler joins it with the
    // literal beside it before QStringLiteral sees the text.
    return QStringLiteral(QV_FIXTURES "/addressbook/") + name;
}

// Opens a new source for each call, so no state passes from one import to the next. The outcome
// goes out through the pointer, and the cards come back as the return value, to be looped over or
// compared directly.
QList<AddressBookCard> read(const QString& location, AddressBookSource::Outcome* outcome)
{
    platform::VCardAddressBookSource source(location);
    QList<AddressBookCard> cards;
    *outcome = source.read(&cards);
    return cards;
}

// "label:number" for each number of a card.
QStringList phones(const AddressBookCard& card)
{
    QStringList result;
    for (const AddressBookCard::Phone& phone : card.phones)
        result.append(QString::number(int(phone.label)) + QLatin1Char(':') + phone.number);
    return result;
}

// Builds the expected side of the comparison with phones(), so both must keep the same form: the
// label as its enum number, a colon, then the number exactly as the parser stored it, with spaces
// and hyphens intact.
QString phone(Label label, const char* number)
{
    return QString::number(int(label)) + QLatin1Char(':') + QString::fromUtf8(number);
}

// Writes each UTF-16 unit with its low byte first: Ä (U+00C4) becomes C4 00. No byte-order mark is
// added, so a caller that wants one puts U+FEFF at the start of the text, which comes out as FF
// FE.
QByteArray utf16LE(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

class TestVCardParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsOfDesktopAddressBooks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("emails");

        // Plain literals in a row are turned into QString as UTF-8, so umlauts can be written
        // directly. The second value is the card's position in the file, which lets three rows
        // test three cards of one file.
        QTest::newRow("3.0: groups, folded line, escaped comma, several numbers and mails")
            << "desktop-3.0.vcf" << 0 << "c1-jürgen"
            << "Jürgen"
            << "Müller"
            << "Jürgen Müller"
            << "Bäckerei Müller, Söhne"
            << QStringList { phone(Label::Work, "+49 30 12345678"), phone(Label::Mobile, "+49 171 5550001"),
                   phone(Label::HomeFax, "+49 30 12345679") }
            << QStringList { "juergen@example.org", "second@example.org" };
        QTest::newRow("3.0: given name only")
            << "desktop-3.0.vcf" << 1 << ""
            << "Zoë"
            << ""
            << "Zoë"
            << "" << QStringList { phone(Label::Home, "030 7654321") } << QStringList();
        // The formatted name is expected to stay empty although given and family name are both
        // known: the parser must not fill it in from the name parts.
        QTest::newRow("3.0: a card without numbers is still a card")
            << "desktop-3.0.vcf" << 2 << ""
            << "Nummer"
            << "Ohne"
            << ""
            << "" << QStringList() << QStringList { "nobody@example.org" };
        // The expected numbers carry no "tel:" prefix but keep the hyphens of the URI. Both name
        // parts stay empty, because this card has only a formatted name and an organisation.
        QTest::newRow("4.0: tel URIs, quoted type lists")
            << "mail-client-4.0.vcf" << 0 << "urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1"
            << ""
            << ""
            << "Ångström AG"
            << "Ångström AG"
            << QStringList { phone(Label::Work, "+49-89-5550100"), phone(Label::WorkFax, "+49-89-5550199") }
            << QStringList { "info@example.com" };
        QTest::newRow("2.1: quoted-printable in Latin-1 and UTF-8, soft breaks, bare types")
            << "phone-2.1.vcf" << 0 << ""
            << "Björn"
            << "Grüßner"
            << "Björn Grüßner mit einem sehr langen Namen"
            << "" << QStringList { phone(Label::Mobile, "0171 5550002"), phone(Label::Work, "089 5550300") }
            << QStringList();
    }

    void exportsOfDesktopAddressBooks()
    {
        QFETCH(QString, file);
        QFETCH(int, card);
        QFETCH(QString, id);
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, formatted);
        QFETCH(QString, organisation);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, emails);

        AddressBookSource::Outcome outcome;
        const QList<AddressBookCard> cards = read(fixture(file), &outcome);
        QCOMPARE(outcome, AddressBookSource::Outcome::Read);
        // Checked before at(), which asserts on an index outside the list. A file that yields too
        // few cards then fails this row instead of ending the program.
        QVERIFY(card < cards.size());
        const AddressBookCard& found = cards.at(card);
        // An empty id in the row means that the card has no UID. Only the length of the generated
        // id is checked here; that it repeats and differs between cards is left to
        // idsWithoutUidAreStable().
        if (id.isEmpty())
            QCOMPARE(found.id.size(), 20); // made from the card's text
        else
            QCOMPARE(found.id, id);
        QCOMPARE(found.givenName, given);
        QCOMPARE(found.familyName, family);
        QCOMPARE(found.formattedName, formatted);
        QCOMPARE(found.organisation, organisation);
        QCOMPARE(phones(found), numbers);
        QCOMPARE(found.emails, emails);
    }

    // A card without UID gets the same id on every import, and different cards different ids.
    void idsWithoutUidAreStable()
    {
        AddressBookSource::Outcome outcome;
        const QList<AddressBookCard> first = read(fixture(QStringLiteral("desktop-3.0.vcf")), &outcome);
        const QList<AddressBookCard> second = read(fixture(QStringLiteral("desktop-3.0.vcf")), &outcome);
        // Guards the at(1) and at(2) below. The card at 0 is left out because it brings its own
        // id, c1-jürgen, and would say nothing about generated ones.
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(1).id, second.at(1).id);
        QVERIFY(first.at(1).id != first.at(2).id);
    }

    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("no location chosen")
            << "" << int(AddressBookSource::Outcome::AccessRefused) << QStringList();
        QTest::newRow("missing file")
            << fixture("gone.vcf") << int(AddressBookSource::Outcome::Failed) << QStringList();
        // The families are compared as an ordered list, so Anders must come before Carlsen, and a
        // card from any further file would fail the row as well.
        QTest::newRow("folder with subfolder, other files passed over") << fixture(
            "folder") << int(AddressBookSource::Outcome::Read) << QStringList { "Anders", "Carlsen" };
    }

    void locations()
    {
        QFETCH(QString, location);
        QFETCH(int, outcome);
        QFETCH(QStringList, families);
        AddressBookSource::Outcome got;
        QStringList names;
        // read() runs once, before the first pass of the loop, so the outcome is set even when no
        // card comes back and the loop body never runs.
        for (const AddressBookCard& card : read(location, &got))
            names.append(card.familyName);
        QCOMPARE(int(got), outcome);
        QCOMPARE(names, families);
    }

    // Only regular files are read, each up to the size cap: a link to a device or a FIFO would
    // never end.
    void specialFilesAndOversizedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<int>("outcome");
        // The same three special files appear twice. Inside a folder each is skipped and the
        // import still counts as Read; chosen directly, there is nothing else to read and the
        // import is Failed.
        QTest::newRow("link to a device in a folder")
            << "device" << true << int(AddressBookSource::Outcome::Read);
        QTest::newRow("FIFO in a folder") << "fifo" << true << int(AddressBookSource::Outcome::Read);
        QTest::newRow("oversized file in a folder") << "big" << true << int(AddressBookSource::Outcome::Read);
        QTest::newRow("link to a device") << "device" << false << int(AddressBookSource::Outcome::Failed);
        QTest::newRow("FIFO") << "fifo" << false << int(AddressBookSource::Outcome::Failed);
        QTest::newRow("oversized file") << "big" << false << int(AddressBookSource::Outcome::Failed);
    }

    void specialFilesAndOversizedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inFolder);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An ordinary card file lies next to the special one, so the folder rows can show that
        // skipping one file does not lose its neighbour.
        QVERIFY(QFile::copy(fixture(QStringLiteral("folder/a.vcf")), dir.filePath(QStringLiteral("a.vcf"))));
        // The special file also ends in .vcf, so its name alone does not set it apart from a real
        // card file.
        const QString special = dir.filePath(QStringLiteral("b.vcf"));
        if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), special));
        } else if (kind == QLatin1String("fifo")) {
            // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would
            // hang the test rather than fail it.
            QCOMPARE(::mkfifo(QFile::encodeName(special).constData(), 0600), 0);
        } else {
            QFile big(special);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // The card is well formed, so "Big" would turn up among the names if the file were
            // read. The note alone is MaxFileBytes long, which puts the whole file over the cap.
            // The file object closes at the end of this block, and that flushes the data before
            // read() looks at it.
            QByteArray card("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Big;Bert;;;\r\nTEL:0301\r\nNOTE:");
            card.append(QByteArray(platform::VCardAddressBookSource::MaxFileBytes, 'x'));
            card.append("\r\nEND:VCARD\r\n");
            QCOMPARE(big.write(card), card.size());
        }
        AddressBookSource::Outcome got;
        QStringList names;
        for (const AddressBookCard& card : read(inFolder ? dir.path() : special, &got))
            names.append(card.familyName);
        QCOMPARE(int(got), outcome);
        QCOMPARE(names, inFolder ? QStringList { "Anders" } : QStringList());
    }

    void unusualData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("given");
        // The mark is part of the text and passes through utf16LE() like any other character,
        // giving FF FE as the first two bytes.
        QTest::newRow("UTF-16 with byte-order mark")
            << utf16LE(QStringLiteral("\uFEFFBEGIN:VCARD\r\nN:Ä;Ölaf\r\nEND:VCARD\r\n"))
            << QStringList { "Ölaf" };
        // The literal is split after \xBF because a hex escape takes in every hex digit that
        // follows, and the B and E of BEGIN are hex digits.
        QTest::newRow("UTF-8 byte-order mark, LF only") << QByteArray("\xEF\xBB\xBF"
                                                                      "BEGIN:VCARD\nN:;Eva\nEND:VCARD\n")
                                                        << QStringList { "Eva" };
        // The byte F6 followed by "r" is not valid UTF-8, so the parser has to fall back to
        // Latin-1, where F6 is ö.
        QTest::newRow("Latin-1 without charset")
            << QByteArray("BEGIN:VCARD\nN:;J\xF6rg\nEND:VCARD\n") << QStringList { "Jörg" };
        QTest::newRow("missing END counts at the end")
            << QByteArray("BEGIN:VCARD\nN:;Ida\n") << QStringList { "Ida" };
        // The name ahead of the first BEGIN belongs to no card. The inner card must neither be
        // listed nor replace the outer name, and its END must close only itself.
        QTest::newRow("lines outside cards and a card inside a card") << QByteArray(
            "N:;Nobody\nBEGIN:VCARD\nN:;Outer\nAGENT:\nBEGIN:VCARD\nN:;Agent\nEND:VCARD\nEND:VCARD\n")
                                                                      << QStringList { "Outer" };
        // The data holds a single backslash before the semicolon. Splitting there would cut the
        // given name to its first half and push "Marie" into the next name part.
        QTest::newRow("escaped semicolon stays in the name")
            << QByteArray("BEGIN:VCARD\nN:;Anne\\;Marie\nEND:VCARD\n") << QStringList { "Anne;Marie" };
    }

    void unusualData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, given);
        QStringList names;
        for (const AddressBookCard& card : platform::VCardParser::parse(data))
            names.append(card.givenName);
        QCOMPARE(names, given);
    }
};

QTEST_GUILESS_MAIN(TestVCardParser)
#include "tst_vcardparser.moc"
