#include "cmd/core/CommandDescription.h"

#include "cmd/core/Command.h"

namespace qv::cmd {

void CommandDescription::addSecret(const char* name, const QString& value)
{
    if (value.isEmpty())
        append(name, QStringLiteral("\"\""));
    else
        append(name, QLatin1String("<<") + QString::fromLatin1(name).toUpper() + QLatin1String(">>"));
}

void CommandDescription::addPart(const char* name, const Command& part)
{
    append(name, partText(part));
}

void CommandDescription::addAttributes(const char* name, const QHash<QString, QString>& attributes)
{
    QStringList keys = attributes.keys();
    keys.sort();
    QStringList parts;
    parts.reserve(keys.size());
    for (const QString& key : keys)
        parts.append(key + QLatin1String(": ") + quoted(attributes.value(key)));
    append(name, QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}'));
}

QString CommandDescription::text() const
{
    return QLatin1Char('{') + m_fields.join(QLatin1String(", ")) + QLatin1Char('}');
}

void CommandDescription::append(const char* name, const QString& value)
{
    m_fields.append(QString::fromLatin1(name) + QLatin1String(": ") + value);
}

QString CommandDescription::quoted(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString CommandDescription::quotedList(const QStringList& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const QString& value : values)
        parts.append(quoted(value));
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString CommandDescription::partText(const Command& part)
{
    CommandDescription fields;
    part.describe(fields);
    return fields.text();
}

} // namespace qv::cmd
