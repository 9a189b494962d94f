#pragma once

#include "ui/chat/FormattedMessage.h"
#include "ui/chat/ReactionChip.h"
#include "ui/controller/AbstractController.h"

#include <QDateTime>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace data {
class ChatMessage;
class RosterItem;
} // namespace data

namespace service {
class ChatService;
class FileTransferService;
class SettingsStore;
} // namespace service

namespace ui {

class MainFormController;
class TextConverter;
class ToastController;

// The chat views' entry point for what reaches beyond the open conversation's model: opening the
// chat with a user or group (scrolled to its first unread message), remembering the last open chat,
// and file downloads.
class ChatController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/ChatMessage.h")
    Q_PROPERTY(QString lastConversation READ lastConversation WRITE setLastConversation NOTIFY
            lastConversationChanged)
    Q_PROPERTY(int maxTextLength READ maxTextLength CONSTANT)
    // How far the open conversation's input line reaches up from the window's bottom edge (0
    // without one); the toasts at the bottom edge stay above it.
    Q_PROPERTY(
        int inputLineHeight READ inputLineHeight WRITE setInputLineHeight NOTIFY inputLineHeightChanged)

public:
    static constexpr int maxTextLengthChars = 5000;
    static constexpr int maxAvatarSize = 256;

    explicit ChatController(QObject* parent = nullptr);
    ~ChatController() override;

    void initController() override;

    // A colour of its own for a participant's name ("#rrggbb"), the same on every call once handed
    // out; no two participants share one. Empty when two random draws both hit a taken colour.
    Q_INVOKABLE QString getColorForParticipant(const QString& participant);
    // Opens the conversation with a roster entry, scrolled to a message (negative: the first
    // unread one, if any).
    Q_INVOKABLE void openConversation(const QString& name, qint64 messageId = -1);
    // Deletes a file message, sent or still waiting for its upload.
    Q_INVOKABLE void deleteAsset(data::ChatMessage* message);
    // Deletes the user's own text message (for 8 hours after it was written).
    Q_INVOKABLE void deleteMessage(data::ChatMessage* message);
    // Adds the user's reaction, or takes it back when the message already holds it.
    Q_INVOKABLE void reactToMessage(data::ChatMessage* message, const QString& emoji, bool remove = false);
    // Downloads the file of a message; with open set the file-transfer service reports it
    // through openFile instead of fileDownloaded.
    Q_INVOKABLE void downloadAsset(data::ChatMessage* message, bool open);
    // Makes a picture file the group's avatar: read, cut down to maxAvatarSize and sent as PNG.
    // False when the file is no picture the client can read.
    Q_INVOKABLE bool changeGroupAvatar(data::RosterItem* group, const QUrl& file);

    // A message text as the conversation shows it, made by the chat-text formatter (Markdown with
    // the markdown feature).
    Q_INVOKABLE ui::FormattedMessage formatMessage(const QString& text) const;
    // Opens a link of a formatted text; false, and nothing opened, for a scheme not allowed.
    Q_INVOKABLE bool openLink(const QString& link);
    // The time stamp of a message, relative to now: "14:05" today, "Yesterday 14:05", the week
    // day within the last week, the date before that (with the year when it is another).
    Q_INVOKABLE QString messageTime(const QDateTime& time) const;
    static QString messageTime(const QDateTime& time, const QDateTime& now);
    // The reactions under a message, one ui::ReactionChip per emoji in the message's order (who
    // reacted one per line, the user as "You").
    Q_INVOKABLE QVariantList reactionChips(data::ChatMessage* message) const;

    // Group requests of the views; the group's chat opens, its title changes, or it goes, once
    // the server's contact list says so.
    Q_INVOKABLE void createGroup(const QString& title, const QStringList& users);
    Q_INVOKABLE void renameGroup(data::RosterItem* group, const QString& title);
    Q_INVOKABLE void leaveGroup(data::RosterItem* group);

    QString lastConversation() const { return m_lastConversation; }
    void setLastConversation(const QString& name);
    int maxTextLength() const { return maxTextLengthChars; }
    int inputLineHeight() const { return m_inputLineHeight; }
    void setInputLineHeight(int height);

public Q_SLOTS:
    void reopenLastConversation();

Q_SIGNALS:
    void lastConversationChanged();
    void messageDeleted(const QString& eventId);
    void fileAssetTransferProgressChanged(const QString& eventId, float progress);
    void inputLineHeightChanged();
    void conversationOpened(const QString& name, qint64 messageId);
    void assetDownloadRequested(data::ChatMessage* message, bool open);

private:
    QSharedPointer<MainFormController> m_mainForm;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::ChatService> m_chatService;
    QSharedPointer<service::FileTransferService> m_fileTransfers;
    QSharedPointer<ToastController> m_toasts;
    QSharedPointer<TextConverter> m_textConverter;
    QString m_lastConversation;
    int m_inputLineHeight = 0;
    QMap<QString, QString> m_participantColors;
};

} // namespace ui
