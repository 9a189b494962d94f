#pragma once

#include "service/registry/AbstractService.h"

#include <QString>

namespace data {
class AudioEntry;
}

namespace service {

// Uploads and downloads of chat files.
// Stand-in until chat lands: only the two signals through which a finished download is reported
// (the saved file's local path and the chat message's event id, empty for a plain download).
class FileTransferService : public AbstractService
{
    Q_OBJECT

public:
    explicit FileTransferService(QObject* parent = nullptr);
    ~FileTransferService() override;

Q_SIGNALS:
    // A download that was asked for with the open request.
    void openFile(const QString& file, const QString& eventId);
    void fileDownloaded(const QString& file, const QString& eventId);
    // An audio entry's file is at hand and should play; an audio entry asks to stop playing.
    void doPlayAudio(data::AudioEntry* entry);
    void doStopAudio(data::AudioEntry* entry);
};

} // namespace service
