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

} // namespace data
