#include "ui/roster/RosterController.h"

#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/NameUtils.h"
#include "data/roster/Role.h"
#include "data/roster/RosterUser.h"
#include "service/contact/ContactService.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/session/IdentityService.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/roster/RosterController.h"
#include "ui/roster/RosterProxyModel.h"
#include "ui/viewport/QvViewPortManager.h"
#include "util/LaterTurn.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTimer>

#include <utility>

namespace ui {

namespace {

using data::RosterItem;

template<typename T>
bool isA(const QSharedPointer<RosterItem>& item)
{
    return !item.dynamicCast<T>().isNull();
}

} // namespace

RosterController::RosterController()
    : m_proxy(new RosterProxyModel(this))
{
    setObjectName(QStringLiteral("RosterController"));
    m_filterRefreshTimer.setSingleShot(true);
    m_filterRefreshTimer.setInterval(FilterRefreshMs);
    connect(&m_filterRefreshTimer, &QTimer::timeout, m_proxy, &RosterProxyModel::invalidateListFilter);
}

RosterController::~RosterController()
{
    delete m_viewPortManager;
}

void RosterController::initController()
{
    service::Registry* registry = getRegistry();
    m_rosterStore = registry->get<service::store::RosterStore>();
    m_settingsStore = registry->get<service::SettingsStore>();
    m_roleStore = registry->get<service::store::RoleStore>();
    m_contactService = registry->get<service::ContactService>();
    if (registry->has<service::provider::ContactsSearchProvider>())
        m_searchProvider = registry->get<service::provider::ContactsSearchProvider>();
    m_extensionSwitchLog = new data::ui::ExtensionSwitchLogModel(account());
    if (registry->has<service::store::ExtensionSwitchStore>()) {
        m_extensionSwitchStore = registry->get<service::store::ExtensionSwitchStore>();
        connect(m_extensionSwitchStore.data(),
            &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs, this,
            &RosterController::reloadExtensionSwitchLog);
    }

    m_viewPortManager = new QvViewPortManager(m_contactService, service::ContactService::RosterViewPort);

    data::Account* account = this->account();
    data::roster::RosterList* roster = account->roster();
    m_proxy->setRosterList(roster);
    m_proxy->setSortRole(Qt::DisplayRole);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->sort(0, Qt::AscendingOrder);

    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        // Another opening of the store: what it holds is read anew.
        m_rolesRead = false;
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(account, &data::Account::rolesChanged, this, &RosterController::initPredicates);
    connect(m_contactService.data(), &service::ContactService::contactsUpdated, this,
        &RosterController::initRoster);
    // While the stored roster is read in, the lists are filtered and sorted once at its end: each
    // part's rows are sorted into them as they come.
    connect(roster, &QAbstractItemModel::rowsInserted, this, [this, roster] {
        if (roster->isLoading())
            return;
        for (RosterProxyModel* proxy : proxies())
            proxy->invalidateListFilter();
    });
    connect(roster, &data::roster::RosterList::itemAdded, m_proxy, [this, roster] {
        if (!roster->isLoading())
            m_proxy->invalidateListFilter();
    });
    connect(roster, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_selectedPredicate.isEmpty())
            m_filterRefreshTimer.start();
    });
    connect(account, &data::Account::clearData, this, &RosterController::clearData);
    if (registry->has<service::store::ChatMessageStore>())
        m_chatMessageStore = registry->get<service::store::ChatMessageStore>();
    if (registry->has<mediastream::MediaStreamController>()) {
        const auto streams = registry->get<mediastream::MediaStreamController>();
        connect(streams.data(), &mediastream::MediaStreamController::streamAdded, this,
            &RosterController::onStreamAdded);
        connect(streams.data(), &mediastream::MediaStreamController::streamRemoved, this,
            &RosterController::onStreamRemoved);
    }

    initPredicates();
}

namespace {

// The group whose conference a stream belongs to, or null.
QSharedPointer<data::Group> groupOfStream(
    data::roster::RosterList* roster, const data::MediaStreamPtr& stream)
{
    const QString groupName = data::NameUtils::mediaNameToGroupName(stream->anyMediaName());
    return groupName.isEmpty() ? QSharedPointer<data::Group>()
                               : roster->findItem(groupName).objectCast<data::Group>();
}

// The kinds of the anonymous participants' entries in the group's chat.
constexpr int kGuestJoined = 1;
constexpr int kGuestLeft = 2;

} // namespace

void RosterController::onStreamAdded(const data::MediaStreamPtr& stream)
{
    if (!stream || !stream->isPublisherStream())
        return;
    const QSharedPointer<data::Group> group = groupOfStream(account()->roster(), stream);
    if (!group)
        return;
    data::GroupParticipantPtr participant
        = group->participants()->findParticipantByParticipantName(stream->participantName());
    if (!participant) {
        participant = data::GroupParticipant::unknown(stream, group->name());
        if (!participant)
            return;
        // It holds the stream already.
        group->participants()->addParticipant(participant);
        // The group's chat names the guest as the call shows it (a guest's participant name is
        // the same for every guest).
        if (m_chatMessageStore)
            m_chatMessageStore->insertAnonymousParticipantMetaEvent(
                participant->anonymousDisplayName(), group->name(), kGuestJoined);
        return;
    }
    participant->addMediaStream(stream);
}

void RosterController::onStreamRemoved(const data::MediaStreamPtr& stream)
{
    if (!stream)
        return;
    const QSharedPointer<data::Group> group = groupOfStream(account()->roster(), stream);
    if (!group)
        return;
    const data::GroupParticipantPtr participant
        = group->participants()->findParticipantByParticipantName(stream->participantName());
    if (!participant)
        return;
    const bool hadVideo = group->containsVideo();
    participant->removeMediaStream(stream);
    if (participant->isAnonymous() && participant->streams().isEmpty()) {
        group->participants()->removeParticipant(participant->participantName());
        if (m_chatMessageStore)
            m_chatMessageStore->insertAnonymousParticipantMetaEvent(
                participant->anonymousDisplayName(), group->name(), kGuestLeft);
    }
    // The conference's last picture is gone: the views that show it let go.
    if (hadVideo && !group->containsVideo())
        Q_EMIT group->allVideoStreamsRemoved();
}

QList<RosterProxyModel*> RosterController::proxies() const
{
    QList<RosterProxyModel*> result { m_proxy };
    for (RosterProxyModel* proxy :
        { m_teamProxy, m_wabaProxy, m_groupProxy, m_dialpadProxy, m_transferTargetProxy }) {
        if (proxy)
            result.append(proxy);
    }
    return result;
}

RosterProxyModel* RosterController::createSecondaryProxyModel()
{
    auto* proxy = new RosterProxyModel(this);
    proxy->setRosterList(account()->roster());
    proxy->setSortRole(Qt::DisplayRole);
    proxy->setSortType(m_proxy->sortType());
    proxy->sort(0, Qt::AscendingOrder);
    return proxy;
}

RosterProxyModel* RosterController::secondary(
    RosterProxyModel*& proxy, const std::function<void(RosterProxyModel*)>& setup)
{
    if (!proxy) {
        proxy = createSecondaryProxyModel();
        if (setup)
            setup(proxy);
    }
    return proxy;
}

RosterProxyModel* RosterController::teamProxyModel()
{
    return secondary(m_teamProxy, [](RosterProxyModel* proxy) { proxy->setOnlyDynamicTeams(true); });
}

RosterProxyModel* RosterController::wabaProxyModel()
{
    return secondary(m_wabaProxy, [](RosterProxyModel* proxy) { proxy->setOnlyWabaTeams(true); });
}

RosterProxyModel* RosterController::groupProxyModel()
{
    return secondary(m_groupProxy, [](RosterProxyModel* proxy) { proxy->setOnlyGroupsEnabled(true); });
}

RosterProxyModel* RosterController::rosterProxyModelDialpad()
{
    return secondary(m_dialpadProxy, {});
}

RosterProxyModel* RosterController::rosterProxyModelTransferTarget()
{
    return secondary(
        m_transferTargetProxy, [](RosterProxyModel* proxy) { proxy->setOnlyTransferTargets(true); });
}

void RosterController::onStoreReady()
{
    const int sortType = m_settingsStore->getValueAs<int>(
        service::keys::rosterSortType, service::keys::defaults::rosterSortType);
    if (m_searchProvider)
        m_searchProvider->setSortType(data::roster::RosterList::SortType(sortType));
    applySortType(sortType);
    emit sortTypeIndexChanged();
    setShowDetails(m_settingsStore->getValueAsString(
                       service::keys::rosterShowDetails, QString(service::keys::defaults::rosterShowDetails))
        == QLatin1String("1"));
    setSelectedPredicate(m_settingsStore->getValueAsString(service::keys::rosterFilterPredicate));
    initRoster();
}

struct RosterController::SyncReading
{
    enum class Step { MissingEntries, Participants, Roles, ApplyRoles };
    Step step = Step::MissingEntries;
    bool withRoles = false;
    quint64 roleRevision = 0;
    service::store::RoleStore::RoleNamesReading roles;
};

void RosterController::initRoster()
{
    data::Account* account = this->account();
    data::roster::RosterList* roster = account->roster();
    // A read in parts under way applies the store's members and roles at its end.
    if (roster->isLoading())
        return;
    // The first load makes every entry; after that a sync brings the entries that are new in the
    // store, and the entries in memory are the ones the services keep up to date: an unchanged
    // list touches nothing.
    if (roster->items().isEmpty()) {
        startLoading();
        return;
    }
    // A reading after a sync under way goes again once it ends: what it read may be older than
    // what the store holds now.
    if (m_sync) {
        m_syncAgain = true;
        return;
    }
    m_sync = std::make_unique<SyncReading>();
    syncSteps(m_syncGeneration);
}

void RosterController::syncSteps(int generation)
{
    if (generation != m_syncGeneration || !m_sync)
        return;
    // A store that closed meanwhile: its next opening reads what is missing.
    if (account()->storeState() != data::Account::StoreReady) {
        m_sync.reset();
        m_syncAgain = false;
        return;
    }
    // Steps follow one another in the turn while it stays short; a small roster is read in one.
    QElapsedTimer turn;
    turn.start();
    do {
        if (!syncStep()) {
            m_sync.reset();
            if (std::exchange(m_syncAgain, false))
                initRoster();
            return;
        }
    } while (turn.elapsed() < RosterPartBudgetMs);
    util::inLaterTurn(this, [this, generation] { syncSteps(generation); });
}

bool RosterController::syncStep()
{
    using Step = SyncReading::Step;
    SyncReading& sync = *m_sync;
    data::Account* account = this->account();
    data::roster::RosterList* roster = account->roster();
    switch (sync.step) {
    case Step::MissingEntries: {
        const QList<QSharedPointer<RosterItem>> items = m_rosterStore->selectMissingRosterItems(*roster);
        for (const QSharedPointer<RosterItem>& item : items)
            roster->addItem(item);
        followActiveParticipant();
        if (!items.isEmpty())
            account->conversation()->refreshMessages();
        // The memberships are read again only when they may have changed since the last reading.
        sync.withRoles = !items.isEmpty() || !m_rolesRead || m_roleRevision != m_roleStore->revision();
        sync.roleRevision = m_roleStore->revision();
        sync.step = Step::Participants;
        return true;
    }
    case Step::Participants:
        applyParticipants(false);
        sync.step = Step::Roles;
        return sync.withRoles;
    case Step::Roles:
        // A store that fails leaves the roles as they are.
        if (!m_roleStore->readRoleNamesByContact(sync.roles, RoleEntriesPerPart))
            return false;
        if (sync.roles.atEnd())
            sync.step = Step::ApplyRoles;
        return true;
    case Step::ApplyRoles:
        // An entry whose roles did not change is not touched.
        for (const QSharedPointer<RosterItem>& item : roster->items())
            item->initRoleNames(sync.roles.roles.value(item->name()));
        m_rolesRead = true;
        m_roleRevision = sync.roleRevision;
        return false;
    }
    return false;
}

void RosterController::startLoading()
{
    data::roster::RosterList* roster = account()->roster();
    m_loadedRow = 0;
    m_rolesRead = false;
    m_handshakeWaited = false;
    const int generation = ++m_loadGeneration;
    roster->setLoading(true);
    loadParts(generation);
}

void RosterController::loadParts(int generation)
{
    data::Account* account = this->account();
    data::roster::RosterList* roster = account->roster();
    if (generation != m_loadGeneration || !roster->isLoading())
        return;
    // A store that closed meanwhile: its next opening reads what is missing.
    if (account->storeState() != data::Account::StoreReady) {
        roster->setLoading(false);
        return;
    }
    if (!roster->items().isEmpty() && waitForHandshake(generation))
        return;
    QElapsedTimer turn;
    turn.start();
    bool done = false;
    int parts = 0;
    // The first part at once: a small roster is complete in the turn that opened the store. Another
    // part follows in the same turn while one more of the same length still fits in its budget.
    do {
        ++parts;
        qint64 last = m_loadedRow;
        const QList<QSharedPointer<RosterItem>> items
            = m_rosterStore->selectRosterItemsPart(m_loadedRow, RosterPartRows, last);
        done = last == m_loadedRow;
        m_loadedRow = last;
        if (items.isEmpty())
            continue;
        if (roster->items().isEmpty())
            roster->init(items);
        else
            roster->appendItems(items);
    } while (!done && turn.elapsed() + turn.elapsed() / parts < RosterPartBudgetMs);
    if (done) {
        finishLoading();
        return;
    }
    util::inLaterTurn(this, [this, generation] { loadParts(generation); });
}

bool RosterController::waitForHandshake(int generation)
{
    const auto handshaking = [this] {
        const auto state = account()->connectionState().value();
        return state == data::Account::ConnectionConnecting || state == data::Account::ConnectionHandShake;
    };
    if (m_handshakeWaited || !handshaking())
        return false;
    // Once per reading: the parts go on when the connection is made or has failed, or after the
    // longest wait.
    m_handshakeWaited = true;
    // A wait of an earlier reading goes with it.
    delete m_handshakeWaiter;
    auto* waiter = new QObject(this);
    m_handshakeWaiter = waiter;
    const auto resume = [this, waiter, generation] {
        if (m_handshakeWaiter != waiter)
            return;
        m_handshakeWaiter = nullptr;
        waiter->deleteLater();
        loadParts(generation);
    };
    connect(account(), &data::Account::connectionStateChanged, waiter, [resume, handshaking] {
        if (!handshaking())
            resume();
    });
    QTimer::singleShot(HandshakeWaitMs, waiter, resume);
    return true;
}

void RosterController::followActiveParticipant()
{
    data::Conversation* conversation = account()->conversation();
    if (!conversation->activeParticipant())
        return;
    const QSharedPointer<RosterItem> found
        = account()->roster()->findItem(conversation->activeParticipant()->name());
    if (found && found.data() != conversation->activeParticipant())
        conversation->setActiveParticipant(found.data());
}

void RosterController::finishLoading()
{
    data::Account* account = this->account();
    data::roster::RosterList* roster = account->roster();
    data::Conversation* conversation = account->conversation();
    followActiveParticipant();
    conversation->refreshMessages();
    // The parts brought the roles.
    applyParticipants(true);
    m_rolesRead = true;
    m_roleRevision = m_roleStore->revision();
    refreshProxies();
    roster->setLoading(false);
    initPredicates();
}

void RosterController::applyParticipants(bool first)
{
    // The members of every group in one statement; a group whose members did not change is not
    // touched.
    const QHash<QString, QList<QSharedPointer<data::GroupParticipant>>> participants
        = m_rosterStore->selectAllParticipants();
    for (const QSharedPointer<RosterItem>& item : account()->roster()->items()) {
        if (const auto group
            = item->isGroup() ? item.dynamicCast<data::Group>() : QSharedPointer<data::Group>()) {
            const QList<QSharedPointer<data::GroupParticipant>> members = participants.value(group->name());
            if (first || !members.isEmpty() || group->participants()->count() > 0)
                group->participants()->initParticipants(members);
        }
    }
}

void RosterController::refreshProxies()
{
    for (RosterProxyModel* proxy : proxies())
        proxy->invalidateListFilter();
}

void RosterController::initPredicates()
{
    m_predicates.clear();
    m_predicates.insert(QStringLiteral("type:user"), &isA<data::RosterUser>);
    m_predicates.insert(QStringLiteral("type:team"), &isA<data::TeamEntry>);
    m_predicates.insert(QStringLiteral("type:group"), &isA<data::Group>);
    m_predicates.insert(QStringLiteral("messages:unread"), [](const QSharedPointer<RosterItem>& item) {
        return (item->isGroup() || item->isUser()) && item->unreadMessages() > 0;
    });
    m_predicates.insert(QStringLiteral("status:online"), [](const QSharedPointer<RosterItem>& item) {
        return isA<data::RosterUser>(item) && item->presence() < 2;
    });
    m_predicates.insert(QStringLiteral("type:favorite"),
        [](const QSharedPointer<RosterItem>& item) { return item->isFavorite(); });
    m_predicates.insert(QStringLiteral("type:extensionswitch"), &isA<data::ExtensionSwitch>);
    m_predicates.insert(QStringLiteral("type:doorbell"), &isA<data::Doorbell>);
    for (const QSharedPointer<data::Role>& role : account()->roles()) {
        const QString roleName = role->name();
        m_predicates.insert(
            QStringLiteral("role:") + roleName, [roleName](const QSharedPointer<RosterItem>& item) {
                return item->roleNames().contains(roleName);
            });
    }
    updatePredicate();
    emit predicatesChanged();
    emit selectedPredicateChanged();
}

void RosterController::updatePredicate()
{
    m_proxy->setPredicate(m_predicates.value(m_selectedPredicate));
}

void RosterController::setSelectedPredicate(const QString& predicate)
{
    if (m_selectedPredicate == predicate)
        return;
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    m_selectedPredicate = predicate;
    // An empty text deletes the key.
    m_settingsStore->setString(service::keys::rosterFilterPredicate, predicate);
    updatePredicate();
    emit selectedPredicateChanged();
}

int RosterController::sortTypeIndex() const
{
    return int(m_proxy->sortType());
}

void RosterController::applySortType(int sortType)
{
    for (RosterProxyModel* proxy : proxies())
        proxy->setSortType(data::roster::RosterList::SortType(sortType));
}

void RosterController::setSortTypeIndex(int index)
{
    if (index == sortTypeIndex())
        return;
    const int sortType
        = index == data::roster::RosterList::ByName || index == data::roster::RosterList::ByExtension
        ? index
        : int(data::roster::RosterList::ByRecent);
    applySortType(sortType);
    m_settingsStore->setInt(service::keys::rosterSortType, sortType);
    emit sortTypeIndexChanged();
    if (m_searchProvider)
        m_searchProvider->setSortType(data::roster::RosterList::SortType(sortType));
}

void RosterController::setShowDetails(bool showDetails)
{
    if (m_showDetails == showDetails)
        return;
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    m_showDetails = showDetails;
    m_settingsStore->setString(
        service::keys::rosterShowDetails, showDetails ? QStringLiteral("1") : QStringLiteral("0"));
    emit showDetailsChanged(showDetails);
}

void RosterController::clearData()
{
    // A read in parts under way ends: the next opening of the store reads anew.
    ++m_loadGeneration;
    ++m_syncGeneration;
    m_sync.reset();
    m_syncAgain = false;
    m_rolesRead = false;
    account()->roster()->setLoading(false);
    account()->roster()->clear();
    for (RosterProxyModel* proxy : proxies())
        proxy->invalidateList();
}

data::RosterItemQmlProxy RosterController::selectedExtensionSwitch() const
{
    return data::RosterItemQmlProxy(m_selectedExtensionSwitch);
}

data::RosterItemQmlProxy RosterController::selectedDoorbell() const
{
    return data::RosterItemQmlProxy(m_selectedDoorbell);
}

void RosterController::setSelectedDoorbell(const QString& name)
{
    if (m_selectedDoorbell && m_selectedDoorbell->name() == name)
        return;
    const QSharedPointer<RosterItem> item = account()->roster()->findItem(name);
    m_selectedDoorbell = isA<data::Doorbell>(item) ? item : QSharedPointer<RosterItem>();
    emit selectedDoorbellChanged();
}

void RosterController::setSelectedExtensionSwitch(const QString& name)
{
    if (m_selectedExtensionSwitch && m_selectedExtensionSwitch->name() == name)
        return;
    const QSharedPointer<RosterItem> item = account()->roster()->findItem(name);
    m_selectedExtensionSwitch = isA<data::ExtensionSwitch>(item) ? item : QSharedPointer<RosterItem>();
    reloadExtensionSwitchLog();
    emit selectedExtensionSwitchChanged();
}

void RosterController::reloadExtensionSwitchLog()
{
    if (!m_extensionSwitchLog)
        return;
    if (!m_selectedExtensionSwitch || !m_extensionSwitchStore) {
        m_extensionSwitchLog->clear();
        return;
    }
    m_extensionSwitchLog->setQuery(m_extensionSwitchStore->selectByTarget(m_selectedExtensionSwitch->name()));
}

QVariantList RosterController::allRoles() const
{
    QVariantList roles;
    for (const QSharedPointer<data::Role>& role : account()->roles())
        roles.append(QVariant::fromValue(role.data()));
    return roles;
}

data::RosterItemQmlProxy RosterController::findItem(const QString& name) const
{
    if (name == account()->name())
        return data::RosterItemQmlProxy(getRegistry()->accountShared());
    return data::RosterItemQmlProxy(account()->roster()->findItem(name));
}

data::RosterItemQmlProxy RosterController::findItemByParticipant(const QString& participantName) const
{
    return findItem(data::NameUtils::contactNameToName(participantName));
}

data::RosterItemQmlProxy RosterController::firstOf(bool (RosterItem::*kind)() const) const
{
    for (const QSharedPointer<RosterItem>& item : account()->roster()->items()) {
        if ((item.data()->*kind)() && !item->isHidden())
            return data::RosterItemQmlProxy(item);
    }
    return {};
}

data::RosterItemQmlProxy RosterController::firstTeam() const
{
    return firstOf(&RosterItem::isTeam);
}

data::RosterItemQmlProxy RosterController::firstGroup() const
{
    return firstOf(&RosterItem::isGroup);
}

data::ContactQmlProxy RosterController::newEmptyContact() const
{
    return data::ContactQmlProxy(data::Contact::newShared(QString()));
}

void RosterController::applyFilterSubscription(const QString& filterText)
{
    const QSet<QString> names = filterText.isEmpty()
        ? QSet<QString>()
        : account()->roster()->itemNamesMatchingFilter(filterText, FilterSubscriptionLimit);
    m_contactService->replaceSubs(service::ContactService::RosterFilter, names);
}

QByteArray RosterController::cropAvatar(const QUrl& imageUrl, int x, int y, int size) const
{
    QImageReader reader(imageUrl.toLocalFile());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.copy(x, y, size, size);
    if (image.width() > 512)
        image = image.scaledToWidth(512, Qt::SmoothTransformation);
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes;
}

QByteArray RosterController::generateAvatar(const QString& fullName, int hue) const
{
    return service::IdentityService::generateAvatarImage(fullName, hue);
}

QByteArray RosterController::generateAvatar(const QString& fullName) const
{
    return generateAvatar(fullName, -1);
}

} // namespace ui
