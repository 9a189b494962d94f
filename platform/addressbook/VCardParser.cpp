#include "platform/addressbook/VCardParser.h"

#include <QCryptographicHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

// One property of a card: its name without group, its parameters (names upper-case, values as
// written) and its value bytes as they stand in the line.
struct ContentLine
{
    QByteArray name;
    QList<QPair<QByteArray, QByteArray>> params;
    QByteArray value;

    QList<QByteArray> paramValues(const QByteArray& key) const
    {
        QList<QByteArray> values;
        for (const auto& param : params) {
            if (param.first == key) {
                for (const QByteArray& part : param.second.split(','))
                    values.append(part.trimmed());
            }
        }
        return values;
    }
};

bool endsWithSoftBreak(const QByteArray& line)
{
    if (!line.endsWith('='))
        return false;
    const int colon = int(line.indexOf(':'));
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// The logical lines: folded lines (a line break followed by a blank or tab) and quoted-printable
// soft breaks joined.
QList<QByteArray> unfold(const QByteArray& data)
{
    QList<QByteArray> lines;
    for (QByteArray physical : data.split('\n')) {
        if (physical.endsWith('\r'))
            physical.chop(1);
        if (!lines.isEmpty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            lines.last().append(physical.mid(1));
            continue;
        }
        if (!lines.isEmpty() && endsWithSoftBreak(lines.last())) {
            lines.last().chop(1);
            lines.last().append(physical);
            continue;
        }
        lines.append(physical);
    }
    return lines;
}

// Splits at the separator where it stands outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator)
{
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    parts.append(current);
    return parts;
}

bool parseLine(const QByteArray& line, ContentLine* out)
{
    bool quoted = false;
    int colon = -1;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0)
        return false;
    const QList<QByteArray> head = splitOutsideQuotes(line.left(colon), ';');
    QByteArray name = head.first().trimmed().toUpper();
    const int dot = int(name.lastIndexOf('.'));
    if (dot >= 0)
        name = name.mid(dot + 1); // "item1.TEL"
    out->name = name;
    out->params.clear();
    for (int i = 1; i < head.size(); ++i) {
        const QByteArray param = head.at(i).trimmed();
        if (param.isEmpty())
            continue;
        const int eq = int(param.indexOf('='));
        QByteArray key = eq < 0 ? QByteArray("TYPE") : param.left(eq).trimmed().toUpper();
        QByteArray value = eq < 0 ? param : param.mid(eq + 1).trimmed();
        value.replace('"', QByteArray());
        out->params.append({ key, value });
    }
    out->value = line.mid(colon + 1);
    return true;
}

QByteArray decodeQuotedPrintable(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '=' && i + 2 < text.size()) {
            bool ok = false;
            const int byte = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(byte));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// The value as text: quoted-printable undone, then read in the named charset (UTF-8 when none is
// named; Latin-1 when the bytes are no valid UTF-8, as older exports write).
QString decodeValue(const ContentLine& line)
{
    QByteArray bytes = line.value;
    const QList<QByteArray> encodings = line.paramValues("ENCODING");
    if (!encodings.isEmpty() && encodings.first().toUpper() == "QUOTED-PRINTABLE")
        bytes = decodeQuotedPrintable(bytes);
    const QList<QByteArray> charsets = line.paramValues("CHARSET");
    if (!charsets.isEmpty()) {
        QStringDecoder decoder(charsets.first().constData());
        if (decoder.isValid()) {
            const QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

// Splits a structured value at unescaped semicolons and undoes the escapes of each part.
QStringList splitStructured(const QString& value)
{
    QStringList parts;
    QString current;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                current.append(QLatin1Char('\n'));
            else
                current.append(next); // \, \; \\ and anything else escaped
            continue;
        }
        if (c == QLatin1Char(';')) {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    parts.append(current);
    return parts;
}

QString unescape(const QString& value)
{
    // A plain text value has no structure: an unescaped semicolon is part of the text.
    return splitStructured(value).join(QLatin1Char(';')).trimmed();
}

AddressBookCard::PhoneLabel phoneLabel(const ContentLine& line)
{
    QSet<QByteArray> types;
    for (const QByteArray& type : line.paramValues("TYPE"))
        types.insert(type.toLower());
    using Label = AddressBookCard::PhoneLabel;
    if (types.contains("fax")) {
        if (types.contains("work"))
            return Label::WorkFax;
        if (types.contains("home"))
            return Label::HomeFax;
        return Label::OtherFax;
    }
    if (types.contains("iphone"))
        return Label::IPhone;
    if (types.contains("cell") || types.contains("mobile"))
        return Label::Mobile;
    if (types.contains("main"))
        return Label::Main;
    if (types.contains("work"))
        return Label::Work;
    if (types.contains("home"))
        return Label::Home;
    return Label::Other;
}

// A number value: a "tel:" address (vCard 4.0) loses its scheme and its parameters.
QString phoneNumber(const QString& value)
{
    QString number = unescape(value);
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        number = number.mid(4);
        const int semicolon = int(number.indexOf(QLatin1Char(';')));
        if (semicolon >= 0)
            number.truncate(semicolon);
    }
    return number.trimmed();
}

void addProperty(const ContentLine& line, AddressBookCard* card)
{
    const QByteArray& name = line.name;
    if (name == "UID") {
        card->id = unescape(decodeValue(line));
    } else if (name == "N") {
        const QStringList parts = splitStructured(decodeValue(line));
        card->familyName = parts.value(0).trimmed();
        card->givenName = parts.value(1).trimmed();
    } else if (name == "FN") {
        card->formattedName = unescape(decodeValue(line));
    } else if (name == "ORG") {
        card->organisation = splitStructured(decodeValue(line)).value(0).trimmed();
    } else if (name == "TEL") {
        const QString number = phoneNumber(decodeValue(line));
        if (!number.isEmpty())
            card->phones.append({ phoneLabel(line), number });
    } else if (name == "EMAIL") {
        QString email = unescape(decodeValue(line));
        if (email.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            email = email.mid(7);
        if (!email.isEmpty())
            card->emails.append(email);
    }
}

// Data in UTF-16 or UTF-32 (with byte-order mark) as UTF-8, everything else as it is.
QByteArray asEightBit(const QByteArray& data)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(data);
    if (!encoding || *encoding == QStringConverter::Utf8) {
        if (data.startsWith("\xEF\xBB\xBF"))
            return data.mid(3);
        return data;
    }
    QStringDecoder decoder(*encoding);
    const QString text = decoder.decode(data);
    return text.toUtf8();
}

// A card without UID gets an id from its text, the same on every import of the same card.
void finish(AddressBookCard* card, const QByteArray& cardText, QList<AddressBookCard>* cards)
{
    if (card->id.isEmpty())
        card->id = QString::fromLatin1(
            QCryptographicHash::hash(cardText, QCryptographicHash::Sha1).toHex().left(20));
    cards->append(*card);
}

} // namespace

QList<AddressBookCard> VCardParser::parse(const QByteArray& data)
{
    QList<AddressBookCard> cards;
    AddressBookCard card;
    QByteArray cardText;
    int depth = 0;
    for (const QByteArray& line : unfold(asEightBit(data))) {
        ContentLine content;
        if (!parseLine(line, &content))
            continue;
        const QByteArray value = content.value.trimmed().toUpper();
        if (content.name == "BEGIN" && value == "VCARD") {
            if (depth++ == 0) {
                card = AddressBookCard();
                cardText.clear();
            }
            continue;
        }
        if (depth == 0)
            continue;
        if (content.name == "END" && value == "VCARD") {
            if (--depth == 0)
                finish(&card, cardText, &cards);
            continue;
        }
        if (depth != 1)
            continue; // a card inside a card (AGENT) is not a contact of its own here
        cardText.append(line).append('\n');
        addProperty(content, &card);
    }
    if (depth > 0)
        finish(&card, cardText, &cards);
    return cards;
}

} // namespace platform
