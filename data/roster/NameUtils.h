#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace data {

// Resource names of server entities: "users/user-5", "telephony/doorbell-2",
// "groups/group-3/participants/user-5", and the contact names "contacts/user-5" under which the
// contact protocol addresses them. Builds, parses and classifies them; static functions only.
class NameUtils
{
public:
    NameUtils() = delete;

    static const QRegularExpression RegExpName;
    static const QRegularExpression RegExpLastPart;
    static const QRegularExpression RegExpGroupNumber;
    static const QRegularExpression RegExpParticipant;
    static const QRegularExpression RegExpGroupMedia;
    static const QRegularExpression RegExpGroupParticipant;
    static const QRegularExpression RegExpPhonecallMedia;
    static const QRegularExpression RegExpJournalChain;
    static const QRegularExpression RegExpJournalPhonecallRecord;
    static const QRegularExpression RegExpAssetTarget;
    static const QRegularExpression RegExpQueueRoute;
    static const QRegularExpression RegExpQueueWhatsapp;

    // The same as eventIdNumber, 0 for an id without a number.
    static quint64 eventIdToNumber(const QString& id);
    static int deviceIdToNumber(const QString& id);

    // The digits of a last part made of lower-case letters, a hyphen and digits; else empty.
    static QString idFromName(const QString& name);
    // The last part ("user-7") of a name with a slash; else empty.
    static QString lastNamePart(const QString& name);

    static QString nameToContactName(const QString& name);
    static QString participantToContactName(const QString& name);
    // "contacts/user-7" -> "users/user-7", "contacts/doorbell-2" -> "telephony/doorbell-2".
    static QString contactNameToName(const QString& name);
    static QString assetNameToName(const QString& name);
    static QString groupToParticipantName(const QString& group);
    // The group of a dial code "*42#N"; else empty.
    static QString numberToGroupName(const QString& number);
    static QString participantToGroupName(const QString& name);
    static QString mediaNameToGroupName(const QString& name);
    static QString mediaNameToPhonecallId(const QString& name);
    static QString createParticipantName(const QString& group, const QString& contact);
    static QString queueRouteToQueue(const QString& name);
    static QString queueTargetToQueue(const QString& name);
    static QString queueWhatsappToQueue(const QString& name);

    static bool isUserName(const QString& name);
    static bool isExtensionSwitchName(const QString& name);
    static bool isGroupName(const QString& name);
    static bool isRoleName(const QString& name);
    static bool isTeamName(const QString& name);
    static bool isParticipantName(const QString& name);
    static bool isDoorbellName(const QString& name);
    static bool isPhonebookName(const QString& name);
    static bool isAiAgentName(const QString& name);
    static bool isAssetName(const QString& name);
    static bool isAssetTarget(const QString& name);
    static bool isGroupNumber(const QString& number);

    static QString recordToChainId(const QString& name);
    static int recordToPhonecallRecordId(const QString& name);

    // The server's names of the built-in presence profiles, translated; other names unchanged.
    static QString profileDisplayNameFromProto(const QString& name);

    // The number of a server event id ("events/event-42" gives 42): the unsigned decimal after its
    // last "-"; ids are compared only by that number. nullopt when there is no "-" after the first
    // character or the text behind it is not plain digits.
    static std::optional<quint64> eventIdNumber(const QString& eventId);

private:
    static QString capture(const QRegularExpression& pattern, const QString& text, int group);
    static bool lastPartStartsWith(const QString& name, QLatin1String prefix);
};

} // namespace data
