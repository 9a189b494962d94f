#pragma once

#include <QMap>
#include <QString>

namespace qv::cmd {

// A command of the legacy protocol that carries a free bag of named attributes.
// Minimal until the command layer lands: the attribute bag only.
class ExpandoCommand
{
public:
    // The attribute's text, empty when missing.
    QString value(const QString& key) const { return m_attributes.value(key); }
    bool contains(const QString& key) const { return m_attributes.contains(key); }
    void setValue(const QString& key, const QString& value) { m_attributes.insert(key, value); }

private:
    QMap<QString, QString> m_attributes;
};

} // namespace qv::cmd
