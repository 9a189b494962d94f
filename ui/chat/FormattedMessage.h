#pragma once

#include <QObject>
#include <QString>

namespace ui {

// A message text as the views show it, made by the chat-text formatter: text is HTML (or Markdown
// when markdown is true) in which only links of an allowed scheme are live and everything the
// sender typed is escaped; onlyEmojis asks for the big font.
class FormattedMessage
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(bool markdown MEMBER markdown FINAL)
    Q_PROPERTY(bool onlyEmojis MEMBER onlyEmojis FINAL)

public:
    QString text;
    bool markdown = false;
    bool onlyEmojis = false;
};

} // namespace ui
