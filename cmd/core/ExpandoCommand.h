#pragma once

#include "cmd/core/Command.h"

#include <QHash>
#include <QString>

namespace qv::cmd {

// A command whose content is a bag of named text attributes instead of fixed fields: the parts of
// the user's configuration that the client reads only by name (identity, fax device, CS proxy).
// Keys are compared exactly; a value may be empty, and the key is present all the same. Copies
// share the bag until one of them is written.
class ExpandoCommand : public Command
{
public:
    ExpandoCommand(QString cmdModule, QString cmdTagName);

    bool contains(const QString& key) const { return m_attributes.contains(key); }
    // The stored text; a null QString when the key is absent.
    QString value(const QString& key) const { return m_attributes.value(key); }
    // Adds the attribute or replaces the value of an existing key.
    void insert(const QString& key, const QString& value) { m_attributes.insert(key, value); }

    void describe(CommandDescription& description) const override;

private:
    QHash<QString, QString> m_attributes;
};

} // namespace qv::cmd
