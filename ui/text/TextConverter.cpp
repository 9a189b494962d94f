#include "ui/text/TextConverter.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Conversation.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/theme/QuveraTheme.h"
#include "util/emoji/EmojiTables.h"
#include "util/icons/MaterialIcons.h"
#include "util/phone/NumberCanonicalizer.h"
#include "util/phone/NumberInfo.h"
#include "util/text/ChatText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace {

const QString PEOPLE = QStringLiteral("Smileys & People");
const QString ANIMALS = QStringLiteral("Animals & Nature");
const QString FOOD = QStringLiteral("Food & Drink");
const QString PLACES = QStringLiteral("Travel & Places");
const QString ACTIVITIES = QStringLiteral("Activities");
const QString OBJECTS = QStringLiteral("Objects");
const QString SYMBOLS = QStringLiteral("Symbols");
const QString FLAGS = QStringLiteral("Flags");

QString formatDuration(quint64 seconds)
{
    if (seconds >= 3600) {
        return QCoreApplication::translate("QObject", "%1 hours %2 min %3 sec")
            .arg(seconds / 3600)
            .arg((seconds % 3600) / 60)
            .arg(seconds % 60);
    }
    if (seconds >= 60)
        return QCoreApplication::translate("QObject", "%1 min %2 sec").arg(seconds / 60).arg(seconds % 60);
    return QCoreApplication::translate("QObject", "%1 sec").arg(seconds);
}

util::NumberInfo shortNumberInfo(const QString& trimmed)
{
    util::NumberInfo info;
    info.formatted = trimmed;
    return info;
}

// The number as a local user dials it: the own country's calling code replaced by the
// trunk prefix, other numbers in international form.
util::NumberInfo localNumberInfo(const QString& number)
{
    const QString trimmed = number.trimmed();
    if (trimmed.size() <= 4)
        return shortNumberInfo(trimmed);

    QString canonical = util::canonicalizeNumber(trimmed);
    QString trunkPrefix;
    QString dialCode;
    if (!canonical.startsWith(QStringLiteral("00"))) {
        if (canonical.startsWith(u'0')) {
            trunkPrefix = QStringLiteral("0");
            canonical.remove(0, 1);
        }
        dialCode = util::dialCodeForLocale(QLocale::system());
        canonical.prepend(dialCode);
    }
    util::NumberInfo info = util::formatNumber(canonical);
    QString text = info.formatted;
    if (!dialCode.isEmpty()) {
        qsizetype cut = dialCode.size();
        if (text.startsWith(u'+') && dialCode.startsWith(QStringLiteral("00")))
            --cut;
        text.remove(0, cut);
    }
    info.formatted = trunkPrefix + text;
    return info;
}

util::NumberInfo canonicalNumberInfo(const QString& number)
{
    const QString trimmed = number.trimmed();
    if (trimmed.size() <= 4)
        return shortNumberInfo(trimmed);
    const QString canonical = util::canonicalizeNumber(trimmed);
    util::NumberInfo info = util::formatNumber(canonical);
    if (info.formatted == canonical)
        info.formatted = number;
    return info;
}

QString removeDisallowed(QString text)
{
    static const QList<QChar> disallowed = { u'<', u'>', u'&', u';', u'"', u'\'' };
    for (QChar c : disallowed)
        text.remove(c);
    return text;
}

int documentWidth(const QTextDocument& document)
{
    return int(std::lround(document.size().width()));
}

} // namespace

namespace ui {

const QHash<QString, QString> TextConverter::EMOJI_SOURCE = [] {
    QHash<QString, QString> source;
    source.reserve(10);
    source.insert(QStringLiteral(":-D"), QStringLiteral(u"\U0001F601"));
    source.insert(QStringLiteral(":D"), QStringLiteral(u"\U0001F601"));
    source.insert(QStringLiteral(":-("), QStringLiteral(u"\U0001F641"));
    source.insert(QStringLiteral(":("), QStringLiteral(u"\U0001F641"));
    source.insert(QStringLiteral(":-)"), QStringLiteral(u"\U0001F642"));
    source.insert(QStringLiteral(":)"), QStringLiteral(u"\U0001F642"));
    source.insert(QStringLiteral(":-P"), QStringLiteral(u"\U0001F61B"));
    source.insert(QStringLiteral(":P"), QStringLiteral(u"\U0001F61B"));
    source.insert(QStringLiteral(";-)"), QStringLiteral(u"\U0001F609"));
    source.insert(QStringLiteral(";)"), QStringLiteral(u"\U0001F609"));
    return source;
}();

struct TextConverter::Private
{
    QList<QPair<QRegularExpression, QString>> emoticons;
    QString linkColor;
    QSharedPointer<QuveraTheme> theme;
    // Metrics of the base and the big font with the point size they were made for, made on
    // first use and again when the application font or the theme's sizes change.
    struct Metrics
    {
        qreal pointSize = 0;
        std::optional<QFontMetrics> metrics;
    };
    Metrics baseMetrics;
    Metrics bigMetrics;

    const QFontMetrics& metrics(bool big)
    {
        Metrics& cached = big ? bigMetrics : baseMetrics;
        const qreal pointSize = big ? QuveraTheme::fontBig() : QuveraTheme::fontBasePointSize();
        if (!cached.metrics || !qFuzzyCompare(cached.pointSize, pointSize)) {
            QFont font = QGuiApplication::font();
            font.setPointSizeF(pointSize);
            cached.metrics.emplace(font);
            cached.pointSize = pointSize;
        }
        return *cached.metrics;
    }
};

TextConverter::TextConverter(QObject* parent)
    : AbstractController(parent)
    , d(std::make_unique<Private>())
{
    // The measuring fonts follow the application font.
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

TextConverter::~TextConverter() = default;

bool TextConverter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
        d->baseMetrics.metrics.reset();
        d->bigMetrics.metrics.reset();
    }
    return AbstractController::eventFilter(watched, event);
}

QString TextConverter::linkColor() const
{
    return d->linkColor;
}

void TextConverter::stop() { }

void TextConverter::initController()
{
    d->emoticons.clear();
    for (auto it = EMOJI_SOURCE.cbegin(); it != EMOJI_SOURCE.cend(); ++it)
        d->emoticons.append({ QRegularExpression(QRegularExpression::escape(it.key())), it.value() });

    d->theme = getRegistry()->get<QuveraTheme>();
    d->linkColor = d->theme->textLink().name();
    connect(d->theme.data(), &QuveraTheme::themeChanged, this,
        [this] { d->linkColor = d->theme->textLink().name(); });

    // Every sent message may have added to the recent emoji; the views read the list again.
    if (data::Conversation* conversation = account()->conversation())
        connect(conversation, &data::Conversation::doSendMessage, this, &TextConverter::recentEmojisChanged);
}

bool TextConverter::markdown() const
{
    return account()->environment()->featureFlagMarkdown();
}

QStringList TextConverter::recentEmojis() const
{
    return getRegistry()->get<service::SettingsStore>()->getValueAsStringList(
        QString::fromLatin1(RECENT_EMOJIS_KEY), QStringList());
}

QStringList TextConverter::peopleEmojis() const
{
    return util::emoji::categoryEmojis(PEOPLE);
}

QStringList TextConverter::animalEmojis() const
{
    return util::emoji::categoryEmojis(ANIMALS);
}

QStringList TextConverter::foodEmojis() const
{
    return util::emoji::categoryEmojis(FOOD);
}

QStringList TextConverter::placesEmojis() const
{
    return util::emoji::categoryEmojis(PLACES);
}

QStringList TextConverter::activitiesEmojis() const
{
    return util::emoji::categoryEmojis(ACTIVITIES);
}

QStringList TextConverter::objectsEmojis() const
{
    return util::emoji::categoryEmojis(OBJECTS);
}

QStringList TextConverter::symbolsEmojis() const
{
    return util::emoji::categoryEmojis(SYMBOLS);
}

QStringList TextConverter::flagsEmojis() const
{
    return util::emoji::categoryEmojis(FLAGS);
}

QStringList TextConverter::getEmojiVariants(const QString& emoji) const
{
    return util::emoji::skinToneVariants(emoji);
}

QStringList TextConverter::skinToneChoices(const QString& emoji) const
{
    const QStringList tones = util::emoji::skinToneVariants(emoji);
    if (tones.isEmpty())
        return {};
    return QStringList { emoji } + tones;
}

QString TextConverter::shortDateTime(const QDateTime& time) const
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString TextConverter::longDateTime(const QDateTime& time) const
{
    return QLocale().toString(time.toLocalTime(), QLocale::LongFormat);
}

QString TextConverter::shortTime(const QDateTime& time) const
{
    return QLocale().toString(time.toLocalTime().time(), QLocale::ShortFormat);
}

QString TextConverter::longDay(const QString& isoDay) const
{
    return QLocale().toString(QDate::fromString(isoDay, Qt::ISODate), QLocale::LongFormat);
}

QString TextConverter::convertText(const QString& text, bool detectSpecialText) const
{
    if (!detectSpecialText)
        return text.toHtmlEscaped();
    if (markdown())
        return util::formatChatTextMarkdown(text);
    return util::formatChatText(text, d->linkColor);
}

bool TextConverter::detectEmojis(const QString& text, bool detectSpecialText) const
{
    return detectSpecialText && util::emoji::isEmojiOnly(text);
}

int TextConverter::calculateTextWidth(const QString& text, bool bigFont) const
{
    if (!bigFont && markdown()) {
        QTextDocument document;
        document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
        return documentWidth(document);
    }
    const QFontMetrics& metrics = d->metrics(bigFont);
    if (!text.contains(u'\n'))
        return metrics.horizontalAdvance(text);
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

int TextConverter::calculateConvertedTextWidth(const QString& text) const
{
    QTextDocument document;
    if (markdown())
        document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    else
        document.setHtml(text);
    return documentWidth(document);
}

util::ConvertedChatMessage TextConverter::convertMessage(const QString& text, bool detectSpecialText) const
{
    util::ConvertedChatMessage message;
    message.onlyEmojis = detectEmojis(text, detectSpecialText);
    message.convertedText = convertText(text, detectSpecialText);
    message.textWidth = calculateTextWidth(text, message.onlyEmojis);
    message.plainText = text;
    return message;
}

QVariant TextConverter::convert(const QString& text, bool detectSpecialText) const
{
    return QVariant::fromValue(convertMessage(text, detectSpecialText));
}

QVariant TextConverter::fromConvertedText(const QString& text) const
{
    if (!markdown())
        return convert(text, true);
    util::ConvertedChatMessage message;
    message.convertedText = text;
    message.plainText = text;
    message.onlyEmojis = detectEmojis(text, true);
    message.textWidth = calculateConvertedTextWidth(text);
    return QVariant::fromValue(message);
}

QString TextConverter::translateEmojis(const QString& text)
{
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (word.startsWith(QStringLiteral("http")) || word.startsWith(QStringLiteral("www")))
            continue;
        for (const auto& [pattern, emoji] : std::as_const(d->emoticons)) {
            if (!pattern.match(word).hasMatch())
                continue;
            addToRecent(emoji);
            word.replace(pattern, emoji);
        }
    }
    return words.join(u' ');
}

void TextConverter::insertEmoji(const QString& text)
{
    addToRecent(text);
    emit clickedOnEmoji(text);
}

void TextConverter::addToRecent(const QString& text)
{
    QStringList recent = recentEmojis();
    recent.removeAll(text);
    recent.prepend(text);
    while (recent.size() > MAX_RECENT_EMOJIS)
        recent.removeLast();
    getRegistry()->get<service::SettingsStore>()->setStringList(
        QString::fromLatin1(RECENT_EMOJIS_KEY), recent);
}

QString TextConverter::cleanupAndFormatNumberWithLocation(const QString& number) const
{
    return localNumberInfo(number).displayFormatted();
}

QString TextConverter::canonicalizeAndFormatNumber(const QString& number) const
{
    return canonicalNumberInfo(number).displayFormatted();
}

QString TextConverter::cleanupNumber(const QString& number) const
{
    QString result;
    result.reserve(number.size() + 1);
    qsizetype i = 0;
    if (number.startsWith(u'+')) {
        result += QStringLiteral("00");
        i = 1;
    }
    for (; i < number.size(); ++i) {
        if (number.at(i).isDigit())
            result += number.at(i);
    }
    return result;
}

QString TextConverter::cleanupAndFormatNumber(const QString& number) const
{
    return localNumberInfo(number).formatted;
}

QString TextConverter::formatNumberWithLocation(const QString& text)
{
    return util::formatNumber(text).displayFormatted();
}

QString TextConverter::formatNumber(const QString& text)
{
    return util::formatNumber(text).formatted;
}

QString TextConverter::formatSecondsAsTimestamp(const QString& seconds)
{
    return formatDuration(seconds.toULongLong(nullptr, 10));
}

QString TextConverter::materialCodePoint(const QString& iconName) const
{
    const QString codePoint = util::icons::materialCodePoint(iconName);
    return codePoint.isEmpty() ? QStringLiteral("ERR") : codePoint;
}

QString TextConverter::toPlainText(const QString& richText) const
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

QString TextConverter::toCleanedText(const QString& richText) const
{
    return removeDisallowed(richText).trimmed();
}

QString TextConverter::toPlainTextSingleLine(const QString& richText) const
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\n\t\r]"));
    QTextDocument document;
    document.setMarkdown(richText, QTextDocument::MarkdownDialectGitHub);
    return removeDisallowed(document.toPlainText()).remove(lineBreaks);
}

QString TextConverter::collapseWhitespace(const QString& text) const
{
    static const QRegularExpression spaces(
        QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).replace(spaces, QStringLiteral(" "));
}

QString TextConverter::toSingleLine(const QString& text) const
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\n\t\r]"));
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText().replace(lineBreaks, QStringLiteral(" "));
}

} // namespace ui
