#pragma once

#include "service/store/AbstractStore.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class QSqlRecord;

namespace data {
class Contact;
class RosterItem;
class RosterUser;
class Group;
class GroupParticipant;
class TeamEntry;
class PhonebookEntry;
class Guest;
class ExtensionSwitch;
class Doorbell;
class AiAgent;
namespace roster {
class RosterList;
}
} // namespace data

namespace service::store {

// The account's roster (table roster, one row per entry keyed by its resource name) and the members
// of every group (table groupparticipant). Stores what the services received from the server and
// hands it back for an offline start; every write is one part of the shared store transaction.
class RosterStore : public AbstractStore
{
    Q_OBJECT

public:
    // Makes the chat markers of a pair of entries (first, second) inside the store transaction;
    // true when every statement succeeded. By default initChatMarkers; replaceable so a failing
    // marker write can be shown to roll the entry back.
    using MarkerInitializer = std::function<bool(const QString& first, const QString& second)>;

    RosterStore();
    ~RosterStore() override;

    void init() override;

    void setMarkerInitializer(MarkerInitializer initializer);

    // The chatmarker rows of a pair: both directions between two users, the user towards a group
    // only. Existing rows are kept.
    bool initChatMarkers(const QString& first, const QString& second);

    // Writes the entry by its kind; true for a null contact or one of no stored kind.
    bool writeContact(const QSharedPointer<data::Contact>& contact);
    // Writes every contact in one transaction. True when everything was stored.
    bool writeContacts(const QList<QSharedPointer<data::Contact>>& contacts);
    // The full-sync write: contacts named in names or not stored yet are written; entries of the
    // in-memory roster that the list no longer holds are hidden. True when everything was stored.
    bool writeInitialContacts(
        const QList<QSharedPointer<data::Contact>>& contacts, const QSet<QString>& names);
    // A part of the full-sync write: contacts named in changed or missing from stored (the names
    // stored before the sync) are written. True when everything was stored.
    bool writeListedContacts(const QList<QSharedPointer<data::Contact>>& contacts,
        const QSet<QString>& changed, const QSet<QString>& stored);
    // The hiding rule of the full sync alone: entries of the in-memory roster that are not listed
    // are hidden; true when the hidden marks and the removed memberships were stored.
    bool markAllNonExistingAsHidden(const QList<QSharedPointer<data::Contact>>& contacts);
    bool markAllNonExistingAsHidden(const QSet<QString>& listed);
    bool markItemAsHidden(const QString& name, bool hidden);

    bool writeUser(const QSharedPointer<data::RosterUser>& user);
    bool writeUser(data::RosterUser* user);
    bool writeGroup(const QSharedPointer<data::Group>& group,
        const QList<QSharedPointer<data::GroupParticipant>>& participants);
    // A null expiry draws one 72 to 120 hours ahead.
    bool writeTeam(const QSharedPointer<data::TeamEntry>& team, const QDateTime& expires);
    bool writePhonebookEntry(data::PhonebookEntry* entry);
    bool writeGuest(const QSharedPointer<data::Guest>& guest);
    bool writeExtensionSwitch(const QSharedPointer<data::ExtensionSwitch>& extensionSwitch);
    bool writeDoorbell(const QSharedPointer<data::Doorbell>& doorbell);
    bool writeAiAgent(const QSharedPointer<data::AiAgent>& agent);

    bool itemExists(const QString& name);
    // The names of every stored row; nothing when the read failed.
    std::optional<QSet<QString>> selectStoredNames();
    bool writeExpires(const QString& name, const QDateTime& expires);
    QDateTime cacheExpirationForUser(const QString& name);
    bool userExists(const QString& name, QDateTime* expires = nullptr);

    // Group members. With replace the stored members of the group become exactly the given ones
    // (stored ones keep their pin); without it new ones are added and stored ones get the given pin.
    bool writeParticipants(const QString& groupName,
        const QList<QSharedPointer<data::GroupParticipant>>& participants, bool replace);
    bool writeParticipant(
        const QString& groupName, const QSharedPointer<data::GroupParticipant>& participant);
    bool writeParticipant(const QString& groupName, data::GroupParticipant* participant);
    bool participantExists(const QString& participantName);
    // The group name is not used: the participant name identifies the row.
    bool deleteParticipant(const QString& groupName, const QString& participantName);
    // Removes the contact's memberships in all groups.
    bool deleteParticipantByName(const QString& contactName);
    QList<QSharedPointer<data::GroupParticipant>> selectAllParticipantsForGroup(const QString& groupName);
    // The members of every group in one statement, by group name; members whose contact the
    // in-memory roster lacks are left out, as for one group.
    QHash<QString, QList<QSharedPointer<data::GroupParticipant>>> selectAllParticipants();
    QSharedPointer<data::GroupParticipant> selectGroupParticipantByName(const QString& participantName);
    QString participantName(const QString& groupName, const QString& contactName);

    // Reading. Every entry but the account's own, each with its time of last activity.
    QList<QSharedPointer<data::RosterItem>> selectAllRosterItems();
    // One part of that read, in the order of the rows: at most limit entries stored after the row
    // afterRow (0 for the first part). lastRow becomes the last row read, or stays when none was.
    // A read in parts sees every row stored after the one it has reached, those written since it
    // began too. Its entries come with their role names.
    QList<QSharedPointer<data::RosterItem>> selectRosterItemsPart(
        qint64 afterRow, int limit, qint64& lastRow);
    // The stored entries (but the account's own) that the roster does not hold.
    QList<QSharedPointer<data::RosterItem>> selectMissingRosterItems(const data::roster::RosterList& roster);
    bool fillItem(data::RosterItem* item);
    bool fillItem(const QSharedPointer<data::RosterItem>& item);
    QHash<QString, QDateTime> selectLastActivities();
    // The same for one part of the rows, in their order (as selectRosterItemsPart).
    QHash<QString, QDateTime> selectLastActivitiesPart(qint64 afterRow, int limit, qint64& lastRow);
    void updateLastActivities(const QList<QSharedPointer<data::RosterItem>>& items);
    // The roster-row query for that name, prepared and not yet executed.
    QSqlQuery selectItemByName(const QString& name);

private:
    using Columns = QList<std::pair<QString, QVariant>>;

    // The entries of the rows of an executed roster-row query; lastRow becomes the last row's id.
    QList<QSharedPointer<data::RosterItem>> readRosterItems(QSqlQuery& query, qint64* lastRow);

    // The statement of that text, prepared once per opening of the database and used again. A
    // statement that reads must be finished by its caller once read.
    QSqlQuery& statement(const QString& text);
    QSqlQuery selectRosterItemsQuery(const QString& name);
    QSharedPointer<data::RosterItem> rosterItemFromRecord(const QSqlRecord& record);
    QSharedPointer<data::GroupParticipant> participantFromRecord(
        const QSqlRecord& record, const QString& groupName);

    // Updates the row of that name with update, or inserts a row with insert.
    bool writeRow(const QString& name, const Columns& update, const Columns& insert, bool insertOrIgnore);
    bool writeGroupRow(data::Group* group);
    void refreshConversationForGuest(const QString& guestName);
    // Writes the hiding rule for the entries of the in-memory roster that are not listed; the
    // in-memory marks follow once the transaction has committed. False when a statement failed.
    bool hideVanished(const QSet<QString>& listed);

    MarkerInitializer m_markerInitializer;
    std::map<QString, QSqlQuery> m_statements;
    QSqlQuery m_failedStatement;
};

} // namespace service::store
