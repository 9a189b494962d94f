#pragma once

#include "ui/AbstractController.h"

#include <QString>

namespace data {
class ChatMessage;
}

namespace ui {

// The controller of the chat views.
// Stand-in until chat lands: the two requests that other controllers make of it, announced as
// signals (nothing carries them out yet).
class ChatController : public AbstractController
{
    Q_OBJECT

public:
    explicit ChatController(QObject* parent = nullptr);
    ~ChatController() override;

    void initController() override;

    // Opens the conversation with a roster entry, scrolled to a message (-1: the newest).
    void openConversation(const QString& name, qint64 messageId);
    // Downloads the file of a message; with open set the file-transfer service reports it
    // through openFile instead of fileDownloaded.
    void downloadAsset(data::ChatMessage* message, bool open);

Q_SIGNALS:
    void conversationOpened(const QString& name, qint64 messageId);
    void assetDownloadRequested(data::ChatMessage* message, bool open);
};

} // namespace ui
