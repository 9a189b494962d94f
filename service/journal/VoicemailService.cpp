#include "service/journal/VoicemailService.h"

#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "cmd/voicemailbox/Find.h"
#include "cmd/voicemailbox/Move.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "data/journal/VoicemailEntry.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/journal/JournalService.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>
#include <QPointer>

namespace service {

Q_LOGGING_CATEGORY(lcVoicemailService, "service.VoicemailService")

VoicemailService::VoicemailService() = default;

VoicemailService::~VoicemailService() = default;

void VoicemailService::init()
{
    AbstractService::init();
    m_connection = getRegistry()->get<ConnectionService>();
    if (getRegistry()->has<JournalService>()) {
        connect(getRegistry()->get<JournalService>().data(), &JournalService::newVoicemailEntry, this,
            &VoicemailService::onNewEntry);
    }
}

void VoicemailService::onNewEntry(data::VoicemailEntry* entry)
{
    if (!entry)
        return;
    // An entry announced again (its details fetched again) keeps one wiring: one play, one move.
    disconnect(entry, &data::VoicemailEntry::doMarkAsUnread, this, nullptr);
    disconnect(entry, &data::VoicemailEntry::doMarkAsRead, this, nullptr);
    connect(entry, &data::VoicemailEntry::doMarkAsUnread, this,
        [this, entry] { moveToFolder(entry, data::VoicemailEntry::InboxFolder); });
    connect(entry, &data::VoicemailEntry::doMarkAsRead, this,
        [this, entry] { moveToFolder(entry, data::VoicemailEntry::OldFolder); });
}

void VoicemailService::updateVoicemailEntry(data::VoicemailEntry* entry)
{
    if (!entry || !m_connection)
        return;
    auto* dispatcher = new IQDispatcher(m_connection, entry);
    const QPointer<data::VoicemailEntry> guard(entry);
    dispatcher->commandDispatcher.addListener<qv::cmd::voicemailbox::VoicemailEntry>(
        [guard](const qv::cmd::voicemailbox::VoicemailEntry& reply) {
            if (guard)
                guard->onCommand(reply);
        });
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Failure>(
        [guard](const qv::cmd::base::Failure& failure) {
            if (guard)
                guard->onCommand(failure);
        });
    auto find = QSharedPointer<qv::cmd::voicemailbox::Find>::create();
    find->setId(entry->id());
    if (!entry->mailbox().isEmpty())
        find->setMailbox(entry->mailbox());
    dispatcher->sendCommand(find, false);
}

void VoicemailService::moveToFolder(data::VoicemailEntry* entry, const QString& target)
{
    if (!entry || !m_connection)
        return;
    if (entry->folder() == target) {
        qCWarning(lcVoicemailService).noquote() << "Can't move folder because it's already in" << target;
        return;
    }
    auto* dispatcher = new IQDispatcher(m_connection, entry);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>([](const qv::cmd::base::Success&) {});
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, entry,
        [entry, target] { entry->setFolder(target); });
    auto move = QSharedPointer<qv::cmd::voicemailbox::Move>::create();
    move->setId(entry->id());
    move->setTargetfolder(target);
    if (!entry->mailbox().isEmpty())
        move->setMailbox(entry->mailbox());
    dispatcher->sendCommand(move, false);
}

} // namespace service
