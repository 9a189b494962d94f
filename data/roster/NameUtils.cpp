#include "data/roster/NameUtils.h"

#include <QRegularExpression>

namespace data {

QString NameUtils::idFromName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("(?:^|/)[a-z]+-(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool NameUtils::isGroupName(const QString& name)
{
    return name.section(QLatin1Char('/'), -1).startsWith(QLatin1String("group-"));
}

QString NameUtils::participantToGroupName(const QString& participantName)
{
    static const QRegularExpression pattern(QStringLiteral("^groups/group-(\\d+)/participants/.+-.+$"));
    const QRegularExpressionMatch match = pattern.match(participantName);
    return match.hasMatch() ? QStringLiteral("groups/group-%1").arg(match.captured(1)) : QString();
}

std::optional<quint64> NameUtils::eventIdNumber(const QString& eventId)
{
    const qsizetype dash = eventId.lastIndexOf(QLatin1Char('-'));
    if (dash < 1)
        return std::nullopt;
    const QStringView digits = QStringView(eventId).mid(dash + 1);
    // toULongLong would take a sign or blanks; an event number is plain digits.
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const quint64 number = digits.toULongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

quint64 NameUtils::eventIdToNumber(const QString& eventId)
{
    return eventIdNumber(eventId).value_or(0);
}

} // namespace data
