#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <type_traits>

namespace qv::cmd {

class Command;

// The fields of a command as they appear in its log line, "{name: value, ...}". Texts are quoted,
// numbers and flags written plainly. A secret (a password, a PIN, DTMF digits, SIP credentials)
// goes in through addSecret and shows only as <<NAME>>, so it never reaches the log.
class CommandDescription
{
public:
    template<typename T>
    void add(const char* name, const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            append(name, value ? QStringLiteral("true") : QStringLiteral("false"));
        else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>)
            append(name, QString::number(static_cast<quint64>(value)));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            append(name, QString::number(static_cast<qint64>(value)));
        else if constexpr (std::is_same_v<T, QStringList>)
            append(name, quotedList(value));
        else
            append(name, quoted(value));
    }

    // An empty secret shows as "" (there is nothing to hide); any other value as <<NAME>>.
    void addSecret(const char* name, const QString& value);

    // An embedded command with its own fields, as "name: {...}".
    void addPart(const char* name, const Command& part);

    // The items of a list command, as "name: [{...}, {...}]".
    template<typename T>
    void addList(const char* name, const QList<T>& items)
    {
        QStringList parts;
        parts.reserve(items.size());
        for (const T& item : items)
            parts.append(partText(item));
        append(name, QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']'));
    }

    // An attribute bag, as "name: {key: "value", ...}" in the order of the keys.
    void addAttributes(const char* name, const QHash<QString, QString>& attributes);

    bool isEmpty() const { return m_fields.isEmpty(); }
    QString text() const;

private:
    void append(const char* name, const QString& value);
    static QString quoted(const QString& value);
    static QString quotedList(const QStringList& values);
    static QString partText(const Command& part);

    QStringList m_fields;
};

} // namespace qv::cmd
