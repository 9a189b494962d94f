#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

namespace data {
class VoicemailEntry;
}

namespace service {

class ConnectionService;

// Fetches a voicemail message's details from the PBX and moves messages between the folders
// "INBOX" and "Old" when an entry asks to be marked read or unread. Each request has a dispatcher
// of its own, parented to the entry, so nothing is left waiting once the entry is gone.
class VoicemailService : public AbstractService
{
    Q_OBJECT

public:
    VoicemailService();
    ~VoicemailService() override;

    void init() override;
    void stop() override { }

    // Wires the entry's read and unread requests to the moves, once however often it is announced.
    void onNewEntry(data::VoicemailEntry* entry);
    void updateVoicemailEntry(data::VoicemailEntry* entry);
    // The folder changes locally only when the PBX confirms the move.
    void moveToFolder(data::VoicemailEntry* entry, const QString& target);

private:
    QSharedPointer<ConnectionService> m_connection;
};

} // namespace service
