#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phonebook {

// Copies an entry from one phonebook into another.
class CopyPhonebookEntry : public Command
{
public:
    CopyPhonebookEntry();

    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }
    QString sourceType() const { return m_sourceType; }
    void setSourceType(QString sourceType) { m_sourceType = std::move(sourceType); }
    QString sourceName() const { return m_sourceName; }
    void setSourceName(QString sourceName) { m_sourceName = std::move(sourceName); }
    QString targetType() const { return m_targetType; }
    void setTargetType(QString targetType) { m_targetType = std::move(targetType); }
    QString targetName() const { return m_targetName; }
    void setTargetName(QString targetName) { m_targetName = std::move(targetName); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    int m_phonebookEntryId = 0;
    QString m_sourceType;
    QString m_sourceName;
    QString m_targetType;
    QString m_targetName;
};

} // namespace qv::cmd::phonebook
