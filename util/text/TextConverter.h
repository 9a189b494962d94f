#pragma once

#include "util/text/ConvertedChatMessage.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace ui {

// The text functions of the views, published to QML as the context property "TextConverter":
// chat text for display (links, Markdown, emoji-only test, width), telephone numbers,
// durations, plain and single-line text, the emoji picker's tables and the icon font's
// code points.
//
// The converter depends on no service. What it needs from the rest of the client reaches it
// through setters that the start-up code calls before `initController()`: the markdown
// feature flag, the theme's link colour and font sizes, the store of the recent emoji and
// the duration text. Without them it works on built-in defaults (flag off, a blue link
// colour, 16 and 28.8 point fonts, an in-memory recent list).
class TextConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList recentEmojis READ recentEmojis NOTIFY recentEmojisChanged)
    Q_PROPERTY(QStringList peopleEmojis READ peopleEmojis CONSTANT)
    Q_PROPERTY(QStringList animalEmojis READ animalEmojis CONSTANT)
    Q_PROPERTY(QStringList foodEmojis READ foodEmojis CONSTANT)
    Q_PROPERTY(QStringList placesEmojis READ placesEmojis CONSTANT)
    Q_PROPERTY(QStringList activitiesEmojis READ activitiesEmojis CONSTANT)
    Q_PROPERTY(QStringList objectsEmojis READ objectsEmojis CONSTANT)
    Q_PROPERTY(QStringList symbolsEmojis READ symbolsEmojis CONSTANT)
    Q_PROPERTY(QStringList flagsEmojis READ flagsEmojis CONSTANT)

public:
    // ASCII emoticon to emoji.
    static const QHash<QString, QString> EMOJI_SOURCE;

    // Settings key of the recent-emoji list.
    static constexpr const char* RECENT_EMOJIS_KEY = "client~recentEmojis";
    static constexpr int MAX_RECENT_EMOJIS = 25;

    using FlagProvider = std::function<bool()>;
    using RecentEmojiReader = std::function<QStringList()>;
    using RecentEmojiWriter = std::function<void(const QStringList&)>;
    using DurationFormatter = std::function<QString(quint64)>;

    explicit TextConverter(QObject* parent = nullptr);
    ~TextConverter() override;

    // Wiring, see the class comment.
    void setMarkdownFlagProvider(FlagProvider provider);
    void setLinkColor(const QColor& color);
    QString linkColor() const;
    void setFontPointSizes(qreal basePointSize, qreal bigPointSize);
    void setRecentEmojiStore(RecentEmojiReader reader, RecentEmojiWriter writer);
    void setDurationFormatter(DurationFormatter formatter);

    // Builds the emoticon rules; run once when the converter starts.
    void initController();
    void stop() { }

    QStringList recentEmojis() const;
    QStringList peopleEmojis() const;
    QStringList animalEmojis() const;
    QStringList foodEmojis() const;
    QStringList placesEmojis() const;
    QStringList activitiesEmojis() const;
    QStringList objectsEmojis() const;
    QStringList symbolsEmojis() const;
    QStringList flagsEmojis() const;

    Q_INVOKABLE QStringList getEmojiVariants(const QString& emoji) const;

    QString convertText(const QString& text, bool detectSpecialText) const;
    bool detectEmojis(const QString& text, bool detectSpecialText) const;
    int calculateTextWidth(const QString& text, bool bigFont) const;
    int calculateConvertedTextWidth(const QString& text) const;

public slots:
    QVariant convert(const QString& text, bool detectSpecialText = true) const;
    QVariant fromConvertedText(const QString& text) const;
    QString translateEmojis(const QString& text);
    void insertEmoji(const QString& text);
    void addToRecent(const QString& text);
    QString cleanupAndFormatNumberWithLocation(const QString& number) const;
    QString canonicalizeAndFormatNumber(const QString& number) const;
    QString cleanupNumber(const QString& number) const;
    QString cleanupAndFormatNumber(const QString& number) const;
    QString formatNumberWithLocation(const QString& text);
    QString formatNumber(const QString& text);
    QString formatSecondsAsTimestamp(const QString& seconds);
    QString materialCodePoint(const QString& iconName) const;
    QString toPlainText(const QString& richText) const;
    QString toCleanedText(const QString& richText) const;
    QString toPlainTextSingleLine(const QString& richText) const;
    QString toSingleLine(const QString& text) const;

signals:
    void clickedOnEmoji(const QString& emoji);
    void recentEmojisChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool markdown() const;
    util::ConvertedChatMessage convertMessage(const QString& text, bool detectSpecialText) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
