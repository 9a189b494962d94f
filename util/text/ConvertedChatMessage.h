#pragma once

#include <QMetaType>
#include <QString>

namespace util {

// What the chat views show for one message text.
struct ConvertedChatMessage
{
    Q_GADGET
    Q_PROPERTY(QString convertedText MEMBER convertedText)
    Q_PROPERTY(QString plainText MEMBER plainText)
    Q_PROPERTY(bool onlyEmojis MEMBER onlyEmojis)
    Q_PROPERTY(int textWidth MEMBER textWidth)

public:
    QString convertedText; // HTML, Markdown or escaped text for display
    QString plainText; // the text as given (copied to the clipboard)
    bool onlyEmojis = false; // shown in the big font size
    int textWidth = 0; // pixels the text needs

    friend bool operator==(const ConvertedChatMessage&, const ConvertedChatMessage&) = default;
};

} // namespace util

Q_DECLARE_METATYPE(util::ConvertedChatMessage)
