#pragma once

#include "data/chat/MediaStream.h"
#include "data/roster/Contact.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "ui/controller/AbstractController.h"

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

namespace data {
class Doorbell;
class ExtensionSwitch;
namespace ui {
class ExtensionSwitchLogModel;
}
} // namespace data

namespace service {
class ContactService;
class SettingsStore;
namespace provider {
class ContactsSearchProvider;
}
namespace store {
class ChatMessageStore;
class ExtensionSwitchStore;
class RoleStore;
class RosterStore;
} // namespace store
} // namespace service

namespace ui {

class QvViewPortManager;
class RosterProxyModel;

// What the roster views talk to: the sorted and filtered lists of the roster (the main contact
// list and the pickers of teams, groups, transfer targets and the dial pad), the predicates the
// main list can filter by, the stored roster preferences, the selected doorbell and extension
// switch, lookups, and the subscriptions of what the lists show or the filter finds. Re-reads the
// roster from the store when the store is ready and whenever the contact service stored changes.
class RosterController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/roster/RosterProxyModel.h")
    Q_MOC_INCLUDE("data/extensionswitch/ExtensionSwitchLogModel.h")
    Q_MOC_INCLUDE("ui/viewport/QvViewPortManager.h")
    Q_PROPERTY(ui::RosterProxyModel* rosterProxyModel READ rosterProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel* teamProxyModel READ teamProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel* wabaProxyModel READ wabaProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel* groupProxyModel READ groupProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel* rosterProxyModelDialpad READ rosterProxyModelDialpad CONSTANT)
    Q_PROPERTY(
        ui::RosterProxyModel* rosterProxyModelTransferTarget READ rosterProxyModelTransferTarget CONSTANT)
    Q_PROPERTY(int sortTypeIndex READ sortTypeIndex WRITE setSortTypeIndex NOTIFY sortTypeIndexChanged)
    Q_PROPERTY(bool showDetails READ showDetails WRITE setShowDetails NOTIFY showDetailsChanged)
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
            selectedPredicateChanged)
    Q_PROPERTY(data::RosterItemQmlProxy selectedExtensionSwitch READ selectedExtensionSwitch NOTIFY
            selectedExtensionSwitchChanged)
    // The log of the selected switch, newest first.
    Q_PROPERTY(
        data::ui::ExtensionSwitchLogModel* extensionSwitchLogModel READ extensionSwitchLogModel CONSTANT)
    Q_PROPERTY(data::RosterItemQmlProxy selectedDoorbell READ selectedDoorbell NOTIFY selectedDoorbellChanged)
    Q_PROPERTY(ui::QvViewPortManager* viewPortManager READ viewPortManager CONSTANT)

public:
    using Predicate = std::function<bool(QSharedPointer<data::RosterItem>)>;

    // How many names a typed filter subscribes at most.
    static constexpr int FilterSubscriptionLimit = 30;
    // How long changed rows wait before the main list filters again while a predicate is chosen.
    static constexpr int FilterRefreshMs = 100;
    // The first read of the stored roster: parts of this many rows, as many in one turn of the
    // event loop as fit in the turn's budget; the first part is read at once.
    static constexpr int RosterPartRows = 100;
    static constexpr int RosterPartBudgetMs = 8;
    static constexpr int RoleEntriesPerPart = 2000;
    // The later parts give way to the connection while it is made, for at most this long: the
    // socket's own thread makes it, but its coming up and the session's answer each need a turn of
    // the event loop, and behind the parts each would wait for one.
    static constexpr int HandshakeWaitMs = 200;

    RosterController();
    ~RosterController() override;

    void initController() override;
    void stop() override { }

    RosterProxyModel* rosterProxyModel() const { return m_proxy; }
    RosterProxyModel* teamProxyModel();
    RosterProxyModel* wabaProxyModel();
    RosterProxyModel* groupProxyModel();
    RosterProxyModel* rosterProxyModelDialpad();
    RosterProxyModel* rosterProxyModelTransferTarget();

    int sortTypeIndex() const;
    void setSortTypeIndex(int index);
    bool showDetails() const { return m_showDetails; }
    void setShowDetails(bool showDetails);
    QString selectedPredicate() const { return m_selectedPredicate; }
    void setSelectedPredicate(const QString& predicate);
    // The keys of the predicates the main list can filter by.
    QStringList predicateKeys() const { return m_predicates.keys(); }

    data::RosterItemQmlProxy selectedExtensionSwitch() const;
    data::RosterItemQmlProxy selectedDoorbell() const;
    data::ui::ExtensionSwitchLogModel* extensionSwitchLogModel() const { return m_extensionSwitchLog; }
    QvViewPortManager* viewPortManager() const { return m_viewPortManager; }

    // A JPEG (quality 50, at most 512 pixels wide) of a square of a local picture; empty when the
    // file cannot be read.
    Q_INVOKABLE QByteArray cropAvatar(const QUrl& imageUrl, int x, int y, int size) const;
    Q_INVOKABLE QByteArray generateAvatar(const QString& fullName, int hue) const;
    Q_INVOKABLE QByteArray generateAvatar(const QString& fullName) const;
    Q_INVOKABLE void setSelectedExtensionSwitch(const QString& name);
    Q_INVOKABLE void setSelectedDoorbell(const QString& name);
    Q_INVOKABLE QVariantList allRoles() const;
    Q_INVOKABLE data::RosterItemQmlProxy findItem(const QString& name) const;
    Q_INVOKABLE data::RosterItemQmlProxy findItemByParticipant(const QString& participantName) const;
    Q_INVOKABLE data::RosterItemQmlProxy firstTeam() const;
    Q_INVOKABLE data::RosterItemQmlProxy firstGroup() const;
    Q_INVOKABLE data::ContactQmlProxy newEmptyContact() const;
    // Subscribes the presence of at most 30 contacts that match the text; none for an empty text.
    Q_INVOKABLE void applyFilterSubscription(const QString& filterText);

    void updatePredicate();
    void initPredicates();
    void clearData();

signals:
    void sortTypeIndexChanged();
    void showDetailsChanged(bool value);
    void selectedPredicateChanged();
    void predicatesChanged();
    void selectedExtensionSwitchChanged();
    void selectedDoorbellChanged();
    // Emitted by the views: the main list's filter box clears its text and predicate.
    void resetRosterFilter();

private slots:
    void onStoreReady();
    void initRoster();
    // The media of a group's conference: a publication reaches the participant it belongs to, an
    // anonymous one (for a party the PBX cannot name) is made for it and goes with its last stream.
    void onStreamAdded(const data::MediaStreamPtr& stream);
    void onStreamRemoved(const data::MediaStreamPtr& stream);

private:
    // The first read: parts until the store has no more rows, then the members, the roles and
    // the views' lists once for all of them.
    void startLoading();
    void loadParts(int generation);
    bool waitForHandshake(int generation);
    void finishLoading();
    // The conversation shown takes the roster's entry of its participant, once the roster has one.
    void followActiveParticipant();
    // After a sync, in steps over as many turns as they take at scale: the entries new in the
    // store, the groups' members, then the entries' roles in parts of RoleEntriesPerPart.
    void syncSteps(int generation);
    // One step; false once the reading is done.
    bool syncStep();
    // The members of the groups, as the store has them.
    void applyParticipants(bool first);
    void refreshProxies();
    RosterProxyModel* createSecondaryProxyModel();
    RosterProxyModel* secondary(
        RosterProxyModel*& proxy, const std::function<void(RosterProxyModel*)>& setup);
    QList<RosterProxyModel*> proxies() const;
    data::RosterItemQmlProxy firstOf(bool (data::RosterItem::*kind)() const) const;
    void applySortType(int sortType);
    // Reads the selected switch's log again (empties it without a selected switch).
    void reloadExtensionSwitchLog();

    RosterProxyModel* m_proxy = nullptr;
    RosterProxyModel* m_teamProxy = nullptr;
    RosterProxyModel* m_wabaProxy = nullptr;
    RosterProxyModel* m_groupProxy = nullptr;
    RosterProxyModel* m_dialpadProxy = nullptr;
    RosterProxyModel* m_transferTargetProxy = nullptr;
    bool m_showDetails = false;
    QSharedPointer<service::store::RosterStore> m_rosterStore;
    QSharedPointer<service::store::RoleStore> m_roleStore;
    QSharedPointer<service::SettingsStore> m_settingsStore;
    QSharedPointer<service::ContactService> m_contactService;
    QSharedPointer<service::provider::ContactsSearchProvider> m_searchProvider;
    QvViewPortManager* m_viewPortManager = nullptr;
    QMap<QString, Predicate> m_predicates;
    QString m_selectedPredicate;
    QTimer m_filterRefreshTimer;
    QSharedPointer<data::RosterItem> m_selectedExtensionSwitch;
    QSharedPointer<service::store::ExtensionSwitchStore> m_extensionSwitchStore;
    QSharedPointer<service::store::ChatMessageStore> m_chatMessageStore;
    data::ui::ExtensionSwitchLogModel* m_extensionSwitchLog = nullptr;
    QSharedPointer<data::RosterItem> m_selectedDoorbell;
    // The read in parts: the last row read, and the read's number (a clear ends a read).
    qint64 m_loadedRow = 0;
    int m_loadGeneration = 0;
    // While the parts wait for the handshake: the object their resumption is bound to.
    QObject* m_handshakeWaiter = nullptr;
    bool m_handshakeWaited = false;
    // The role store's revision when the entries' roles were last read.
    bool m_rolesRead = false;
    quint64 m_roleRevision = 0;
    // The reading after a sync under way, its number (a clear ends it), and whether a sync came
    // meanwhile.
    struct SyncReading;
    std::unique_ptr<SyncReading> m_sync;
    int m_syncGeneration = 0;
    bool m_syncAgain = false;
};

} // namespace ui
