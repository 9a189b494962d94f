#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

namespace data {
class SignedInUser;
class AiAgent;
class Contact;
class Doorbell;
class ExtensionSwitch;
class Guest;
class RosterItem;
class RosterUser;
} // namespace data

namespace data::roster {

// The roster of the signed-in account: every entry of the contact list in the order it was added.
// Finds entries by name, extension or bare JID, makes placeholders for names outside the roster,
// announces every new entry by its kind, and turns its entries' changes into row changes. Rows are
// never removed one by one: an entry that leaves the contact list stays, marked hidden.
//
// The entries are owned by their shared pointers alone; the list holds references, never QObject
// ownership, so that an entry outlives the list while anyone still holds it.
class RosterList : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/roster/AiAgent.h")
    Q_MOC_INCLUDE("data/roster/Doorbell.h")
    Q_MOC_INCLUDE("data/roster/ExtensionSwitch.h")
    Q_MOC_INCLUDE("data/roster/Guest.h")
    Q_MOC_INCLUDE("data/roster/RosterUser.h")

public:
    enum SortType {
        ByName = 0,
        ByExtension = 1,
        ByRecent = 2,
    };
    Q_ENUM(SortType)

    enum Roles {
        RosterItemRole = Qt::UserRole + 1,
        SharedRosterItemRole,
        IsFavoriteRole,
        NameRole,
        FullNameRole,
    };

    explicit RosterList(data::SignedInUser* account);
    ~RosterList() override;

    // Without the base's test through the virtual row and column counts: sorting a proxy of the
    // list asks for two indexes per comparison.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Fills the list from the store; a list that has rows merges with checkDelta.
    void init(const QList<QSharedPointer<data::RosterItem>>& items);
    // Merges a complete list: adds what is new, hides what is missing.
    void checkDelta(const QList<QSharedPointer<data::RosterItem>>& items);
    void addItem(const QSharedPointer<data::RosterItem>& item);
    // Adds the entries that are new to the list as one range of rows.
    void appendItems(const QList<QSharedPointer<data::RosterItem>>& items);
    // Whether the stored entries are still being read in (in parts, over several turns of the event
    // loop): until then the list lacks entries that are stored, and what compares the list with the
    // contact list waits for loadingChanged. The end of a read announces the list (initialized).
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    // Marks the entry of that name hidden; its row stays.
    void removeItem(const QString& name);
    void clear();

    QList<QSharedPointer<data::RosterItem>> items() const { return m_items; }
    // The entry of a row; null for a row outside the list. The reference stays valid until the
    // list changes: callers that keep the entry copy it.
    const QSharedPointer<data::RosterItem>& itemAt(int row) const;
    QSharedPointer<data::RosterItem> findItem(const QString& name) const;
    // The entry, the account itself, or a new placeholder that is not added.
    QSharedPointer<data::Contact> findItemOrDefault(const QString& name, const QString& displayName);
    QSharedPointer<data::RosterItem> findItemByExtension(const QString& extension) const;
    QSharedPointer<data::RosterItem> findItemByBareJid(const QString& bareJid) const;
    // Names of visible non-phonebook entries that match the filter, at most limit of them.
    QSet<QString> itemNamesMatchingFilter(const QString& filter, const int& limit);

    // Marks a row changed; the changes of a turn of the event loop are announced in the next, as
    // ranges of rows: a burst of contact changes from the PBX (thousands after a connect) would
    // otherwise sort the views' proxies and update their rows once per entry.
    void markChanged(int row);
    // The requests of the entry in a row (RosterItem::doDial and the others), announced by the
    // signals below; a row that holds another entry (or none) asks nothing.
    void requestDial(const data::RosterItem* item, int row);
    void requestFavoriteToggle(const data::RosterItem* item, int row);
    void requestPickupCall(const data::RosterItem* item, int row);
    void requestCallback(const data::RosterItem* item, int row);
    void requestFax(const data::RosterItem* item, int row, const QUrl& fileUrl);

    static QStringList splitFilter(const QString& filter);
    static bool matchesFilter(const QSharedPointer<data::RosterItem>& item, const QList<QString>& tokens);

signals:
    void itemAdded(QSharedPointer<data::RosterItem> item);
    void userAdded(QSharedPointer<data::RosterUser> user);
    void extensionSwitchAdded(QSharedPointer<data::ExtensionSwitch> extensionSwitch);
    void doorbellAdded(QSharedPointer<data::Doorbell> doorbell);
    void aiAgentAdded(QSharedPointer<data::AiAgent> aiAgent);
    void guestAdded(QSharedPointer<data::Guest> guest);
    // A team, a group and a phonebook entry are classes of the areas above the roster (queue, chat,
    // phonebook): they come as roster items of their kind, for the receiver to cast.
    void teamAdded(QSharedPointer<data::RosterItem> team);
    void groupAdded(QSharedPointer<data::RosterItem> group);
    void phonebookEntryAdded(QSharedPointer<data::RosterItem> entry);
    void refreshRosterList();
    void startInitialization();
    void initialized();
    void loadingChanged();
    // Around the announcement of a turn's changes that span many separate ranges of rows (the
    // details of a whole part of the contact list): a sorted view re-places its rows once at the
    // end instead of once per range.
    void manyRowsChanging();
    void manyRowsChanged();
    void dialRequested(QSharedPointer<data::RosterItem> item);
    void favoriteToggleRequested(QSharedPointer<data::RosterItem> item);
    void pickupCallRequested(QSharedPointer<data::RosterUser> user);
    void callbackRequested(QSharedPointer<data::RosterUser> user);
    void faxRequested(QSharedPointer<data::RosterUser> user, QUrl fileUrl);

private:
    void attach(const QSharedPointer<data::RosterItem>& item, int row);
    // The entry of the row if it is the one given, else null; a user's as a user.
    QSharedPointer<data::RosterItem> requester(const data::RosterItem* item, int row) const;
    QSharedPointer<data::RosterUser> requestingUser(const data::RosterItem* item, int row) const;
    void announceChanges();
    // From this many ranges on, an announcement comes between manyRowsChanging and manyRowsChanged.
    static constexpr qsizetype manyRanges = 8;
    void notifyAdded(const QSharedPointer<data::RosterItem>& item);
    void detachAll();

    data::SignedInUser* m_account = nullptr;
    QList<QSharedPointer<data::RosterItem>> m_items;
    QHash<QString, QSharedPointer<data::RosterItem>> m_itemsByName;
    QList<int> m_changedRows;
    bool m_announceQueued = false;
    bool m_loading = false;
};

} // namespace data::roster
