/*
 * Converts between the forms of server resource names and sorts them by their last part. Most
 * conversions pull a number or part out with a pattern, through capture(), and build the new name
 * around it, giving an empty string when the input does not fit. The paths used for long contact
 * lists scan characters by hand in lastNamePart instead, and the kind tests rest on that same
 * scan. The functions keep no state except the table of translated profile names, which is filled
 * by the first lookup.
 */
#include "data/roster/NameUtils.h"

#include <QCoreApplication>

namespace data {

// Only lower-case kinds fit here, while RegExpLastPart also takes capitals. These patterns are
// built during static initialization, so static objects of other source files must not rely on
// them in their constructors.
const QRegularExpression NameUtils::RegExpName(QStringLiteral("^.*\\/[a-z]+\\-(\\d+)$"));
const QRegularExpression NameUtils::RegExpLastPart(QStringLiteral("^.*\\/([a-zA-Z]+\\-\\d+)$"));
const QRegularExpression NameUtils::RegExpGroupNumber(QStringLiteral("^\\*42#(\\d+)$"));
// Captures the member, "user-5" from "groups/group-3/participants/user-5"; RegExpGroupParticipant
// captures the group number "3" from the same name.
const QRegularExpression NameUtils::RegExpParticipant(
    QStringLiteral("^groups/group-\\d+/participants/(.+-\\d+)$"));
// The part after "media" is optional: "groups/group-3/media" and "groups/group-3/media/user-5"
// both capture "3".
const QRegularExpression NameUtils::RegExpGroupMedia(
    QStringLiteral("^groups/group-(\\d+)/media/?(.+-\\d+)?$"));
const QRegularExpression NameUtils::RegExpGroupParticipant(
    QStringLiteral("^groups/group-(\\d+)/participants/.+-.+$"));
const QRegularExpression NameUtils::RegExpPhonecallMedia(
    QStringLiteral("^phonecalls/phonecall-(\\d+)/media/?(.+-\\d+)?$"));
// The greedy group runs to the last slash before the digits: "pcrs/a/b/12" gives the chain "a/b",
// and the next pattern gives the record "12".
const QRegularExpression NameUtils::RegExpJournalChain(QStringLiteral("^pcrs/(.*)/\\d+$"));
const QRegularExpression NameUtils::RegExpJournalPhonecallRecord(QStringLiteral("^pcrs/.*/(\\d+)$"));
const QRegularExpression NameUtils::RegExpAssetTarget(QStringLiteral("^.*\\/assets$"));
const QRegularExpression NameUtils::RegExpQueueRoute(QStringLiteral("^queues/queue-\\d+/outboundroute$"));
const QRegularExpression NameUtils::RegExpQueueWhatsapp(QStringLiteral("^(queues/queue-\\d+)/?.*$"));

namespace {

// Filled on first use, on the main thread; a later change of language does not refresh it.
QMap<QString, QString> translatedProfileDisplayNames;

} // namespace

QString NameUtils::capture(const QRegularExpression& pattern, const QString& text, int group)
{
    // No match and a group that took no part in the match both come back as an empty string, so
    // callers test only for emptiness.
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(group) : QString();
}

bool NameUtils::lastPartStartsWith(const QString& name, QLatin1String prefix)
{
    // The last part is empty unless it is letters, a dash and digits, so "users/user-" fails the
    // prefix "user-".
    return lastNamePart(name).startsWith(prefix);
}

int NameUtils::deviceIdToNumber(const QString& id)
{
    const qsizetype dash = id.lastIndexOf(QLatin1Char('-'));
    // A dash must follow at least one character: "phone-12" gives 12, while "-12" gives 0. Text
    // that is no number or overflows int also gives 0.
    if (dash <= 0)
        return 0;
    bool ok = false;
    const int number = id.mid(dash + 1).toInt(&ok);
    return ok ? number : 0;
}

QString NameUtils::idFromName(const QString& name)
{
    return capture(RegExpName, name, 1);
}

QString NameUtils::lastNamePart(const QString& name)
{
    // What RegExpLastPart captures, without running it (every contact of a list goes through here):
    // letters, a dash and digits after the last slash, at the end or before a final line break,
    // with no line break before the slash.
    qsizetype end = name.size();
    if (end > 0 && name.at(end - 1) == QLatin1Char('\n'))
        --end;
    const qsizetype slash = end > 0 ? name.lastIndexOf(QLatin1Char('/'), end - 1) : -1;
    if (slash < 0 || name.left(slash).contains(QLatin1Char('\n')))
        return {};
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype at = slash + 1;
    const qsizetype kindStart = at;
    while (at < end && isLetter(name.at(at)))
        ++at;
    // The bound is tested before at() reads the character, so "users/user" ends here without
    // reading past the end.
    if (at == kindStart || at >= end || name.at(at) != QLatin1Char('-'))
        return {};
    const qsizetype numberStart = ++at;
    while (at < end && isDigit(name.at(at)))
        ++at;
    // Digits must reach the end: "users/user-5x" stops at the "x" and is refused.
    if (at == numberStart || at != end)
        return {};
    return name.mid(slash + 1, end - slash - 1);
}

QString NameUtils::nameToContactName(const QString& name)
{
    const QString part = lastNamePart(name);
    return part.isEmpty() ? QString() : QStringLiteral("contacts/%1").arg(part);
}

QString NameUtils::participantToContactName(const QString& name)
{
    const QString member = capture(RegExpParticipant, name, 1);
    return member.isEmpty() ? QString() : QStringLiteral("contacts/%1").arg(member);
}

QString NameUtils::contactNameToName(const QString& name)
{
    // Every entry of a contact list comes through here: "kind-number" after the last slash names
    // "kinds/kind-number" (the telephony kinds "telephony/kind-number"), made without a split.
    const QString part = lastNamePart(name);
    const qsizetype dash = part.indexOf(QLatin1Char('-'));
    // An empty part has no dash, so a name without kind and number comes back unchanged here,
    // where nameToContactName would return an empty string.
    if (dash < 0 || part.indexOf(QLatin1Char('-'), dash + 1) >= 0)
        return name;
    const QStringView kind = QStringView(part).left(dash);
    QString result;
    if (kind.startsWith(QLatin1String("extensionswitch")) || kind.startsWith(QLatin1String("doorbell"))) {
        // 10 is the length of "telephony/", so the appends need no second allocation.
        result.reserve(10 + part.size());
        result.append(QLatin1String("telephony/"));
    } else {
        // The 2 covers "s/": for "user-7" that is 4 + 2 + 6 = 12, the length of "users/user-7".
        result.reserve(kind.size() + 2 + part.size());
        result.append(kind).append(QLatin1String("s/"));
    }
    result.append(part);
    // A name already in that form is shared rather than copied.
    return result == name ? name : result;
}

QString NameUtils::assetNameToName(const QString& name)
{
    QString result = name;
    // Takes out each "/assets", wherever it stands: "users/user-5/assets" gives "users/user-5".
    return result.remove(QStringLiteral("/assets"));
}

QString NameUtils::groupToParticipantName(const QString& group)
{
    // Only the number is taken and the kind is not checked, so callers must pass the name of a
    // group.
    const QString id = idFromName(group);
    return id.isEmpty() ? QString() : QStringLiteral("groups/group-%1/participants").arg(id);
}

QString NameUtils::numberToGroupName(const QString& number)
{
    const QString id = capture(RegExpGroupNumber, number, 1);
    return id.isEmpty() ? QString() : QStringLiteral("groups/group-%1").arg(id);
}

QString NameUtils::participantToGroupName(const QString& name)
{
    const QString id = capture(RegExpGroupParticipant, name, 1);
    return id.isEmpty() ? QString() : QStringLiteral("groups/group-%1").arg(id);
}

QString NameUtils::mediaNameToGroupName(const QString& name)
{
    const QString id = capture(RegExpGroupMedia, name, 1);
    return id.isEmpty() ? QString() : QStringLiteral("groups/group-%1").arg(id);
}

QString NameUtils::mediaNameToPhonecallId(const QString& name)
{
    return capture(RegExpPhonecallMedia, name, 1);
}

QString NameUtils::createParticipantName(const QString& group, const QString& contact)
{
    // "groups/group-3" with "contacts/user-5" gives "groups/group-3/participants/user-5"; the
    // contact must end in such a kind and number. Passing both values to one arg() call keeps a
    // "%2" inside the group from being replaced.
    return QStringLiteral("%1/participants/%2").arg(group, lastNamePart(contact));
}

QString NameUtils::queueRouteToQueue(const QString& name)
{
    // A match ensures a slash before "outboundroute", so the cut below leaves "queues/queue-4".
    if (!RegExpQueueRoute.match(name).hasMatch())
        return {};
    return name.left(name.lastIndexOf(QLatin1Char('/')));
}

QString NameUtils::queueTargetToQueue(const QString& name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // A trailing slash leaves no segment to look at. Otherwise the segment needs only the prefix:
    // "contacts/queue-4" gives "queues/queue-4".
    if (slash < 0 || slash == name.size() - 1)
        return {};
    const QString segment = name.mid(slash + 1);
    return segment.startsWith(QLatin1String("queue-")) ? QStringLiteral("queues/") + segment : QString();
}

QString NameUtils::queueWhatsappToQueue(const QString& name)
{
    return capture(RegExpQueueWhatsapp, name, 1);
}

bool NameUtils::isUserName(const QString& name)
{
    // Only the last part counts, so "contacts/user-5" and "groups/group-3/participants/user-5"
    // pass as well as "users/user-5".
    return lastPartStartsWith(name, QLatin1String("user-"));
}

bool NameUtils::isExtensionSwitchName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("extensionswitch-"));
}

bool NameUtils::isGroupName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("group-"));
}

bool NameUtils::isRoleName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("role-"));
}

bool NameUtils::isTeamName(const QString& name)
{
    // Teams carry the kind "queue" in their names.
    return lastPartStartsWith(name, QLatin1String("queue-"));
}

bool NameUtils::isParticipantName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("participant-"));
}

bool NameUtils::isDoorbellName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("doorbell-"));
}

bool NameUtils::isPhonebookName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("phonebook-"));
}

bool NameUtils::isAiAgentName(const QString& name)
{
    return lastPartStartsWith(name, QLatin1String("aiagent-"));
}

bool NameUtils::isAssetName(const QString& name)
{
    return name.endsWith(QLatin1String("/assets"));
}

bool NameUtils::isAssetTarget(const QString& name)
{
    return RegExpAssetTarget.match(name).hasMatch();
}

bool NameUtils::isGroupNumber(const QString& number)
{
    return RegExpGroupNumber.match(number).hasMatch();
}

QString NameUtils::recordToChainId(const QString& name)
{
    return capture(RegExpJournalChain, name, 1);
}

int NameUtils::recordToPhonecallRecordId(const QString& name)
{
    bool ok = false;
    // Without a match the captured text is empty and fails to convert, so that case and a number
    // too large for int both end as 0.
    const int id = capture(RegExpJournalPhonecallRecord, name, 1).toInt(&ok);
    return ok ? id : 0;
}

QString NameUtils::profileDisplayNameFromProto(const QString& name)
{
    // The texts are those of the translators installed at the first call, so translators must be
    // in place before it.
    if (translatedProfileDisplayNames.isEmpty()) {
        translatedProfileDisplayNames.insert(
            QStringLiteral("Available"), QCoreApplication::translate("QObject", "Available"));
        translatedProfileDisplayNames.insert(
            QStringLiteral("DND"), QCoreApplication::translate("QObject", "DND"));
    }
    return translatedProfileDisplayNames.value(name, name);
}

std::optional<quint64> NameUtils::eventIdNumber(const QString& eventId)
{
    const qsizetype dash = eventId.lastIndexOf(QLatin1Char('-'));
    // "-42" is refused because nothing stands before the dash.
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
    // Plain digits can still overflow: 18446744073709551615 is the largest accepted value, and one
    // more gives nullopt.
    if (!ok)
        return std::nullopt;
    return number;
}

quint64 NameUtils::eventIdToNumber(const QString& eventId)
{
    // 0 also results from an id such as "event-0"; callers that must tell the two apart need
    // eventIdNumber.
    return eventIdNumber(eventId).value_or(0);
}

} // namespace data
