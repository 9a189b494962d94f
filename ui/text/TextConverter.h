#pragma once

#include "ui/controller/AbstractController.h"
#include "util/text/ConvertedChatMessage.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace ui {

// The text functions of the views, published to QML as the context property "TextConverter":
// chat text for display (links, Markdown, emoji-only test, width), telephone numbers,
// durations, plain and single-line text, the emoji picker's tables and the icon font's
// code points.
//
// It takes the link colour and the font sizes from the theme, the markdown feature flag from
// the account's environment and keeps the recently used emoji in the settings store.
class TextConverter : public ui::AbstractController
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

    explicit TextConverter(QObject* parent = nullptr);
    ~TextConverter() override;

    void stop() override;
    // Builds the emoticon rules and follows the theme and the sent messages.
    void initController() override;

    // The current theme's link colour as "#rrggbb"; empty before initController().
    QString linkColor() const;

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
    // What the emoji picker offers for an emoji with skin tones: the emoji itself and its variants;
    // empty for an emoji without them.
    Q_INVOKABLE QStringList skinToneChoices(const QString& emoji) const;

    // A time in the user's local time, written in the language of the user interface: date and
    // time in short or long form, the time of day alone, and a day ("yyyy-MM-dd") in long form.
    Q_INVOKABLE QString shortDateTime(const QDateTime& time) const;
    Q_INVOKABLE QString longDateTime(const QDateTime& time) const;
    Q_INVOKABLE QString shortTime(const QDateTime& time) const;
    Q_INVOKABLE QString longDay(const QString& isoDay) const;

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
    // Every run of white space (line breaks too) as one space, for a text shown in one line.
    QString collapseWhitespace(const QString& text) const;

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
