/*
 * Fetches a JSON feed of announcements, keeps a filtered copy in the settings and tracks what the
 * user has yet to see. onConnected restores the stored state and schedules fetch, whose answer
 * onReply filters, saves and puts in the model. Two id lists with different jobs are kept: the ids
 * of the last fetch decide whether the has-new flag is raised, and the ids seen in the panel
 * decide which entries are marked new. initController must run first, as the other methods use
 * m_settings unchecked.
 */
#include "ui/announcement/AnnouncementController.h"

#include "data/account/Account.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/announcement/AnnouncementListModel.h"
#include "ui/platform/PlatformController.h"
#include "util/ClientVersion.h"
#include "util/Rng.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <random>

namespace ui {

Q_LOGGING_CATEGORY(lcAnnouncements, "controller.announcementController")

namespace {

const QString feedUrlKey = QStringLiteral("client~announcement~feedUrl");
const QString feedUrlEnv = QStringLiteral("ANNOUNCEMENT_FEED");
// The announcements of the last fetch as the panel shows them, and those the user has seen.
const QString itemsKey = QStringLiteral("client~announcement~items");
const QString seenKey = QStringLiteral("client~announcement~seen");
const QString updateChannelKey = QStringLiteral("update~channel");
// In milliseconds: the very first fetch waits one second, later ones a random time between 30
// seconds and 10 minutes, which spreads the clients' requests.
constexpr int firstFetchDelayMs = 1000;
constexpr int minFetchDelayMs = 30000;
constexpr int maxFetchDelayMs = 600000;

// An address for the log: scheme and host, nothing of path, query or user.
QString forLog(const QUrl& url)
{
    return url.scheme() + QStringLiteral("://") + url.host();
}

// Accepts what fits a signed 64-bit number in base 10: "42" passes, while an empty string, "4a"
// and 9223372036854775808, one past the maximum, do not.
bool isDecimalId(const QString& id)
{
    bool ok = false;
    id.toLongLong(&ok, 10);
    return ok;
}

} // namespace

AnnouncementController::AnnouncementController(QObject* parent)
    : AbstractController(parent)
    , m_model(new AnnouncementListModel(this))
    , m_clientVersion(util::clientVersion())
{
    setObjectName(QStringLiteral("AnnouncementController"));
    // Both bounds are inclusive, so equal bounds give exactly that delay.
    m_drawDelay = [](int minMs, int maxMs) {
        std::uniform_int_distribution<int> delay(minMs, maxMs);
        return delay(util::rng::random_number_generator());
    };
}

AnnouncementController::~AnnouncementController() = default;

QAbstractItemModel* AnnouncementController::announcements() const
{
    return m_model;
}

// False until initController has accepted an address; fetch then does nothing, but stored
// announcements can still be shown.
bool AnnouncementController::available() const
{
    return m_feedUrl.isValid() && !m_feedUrl.isEmpty();
}

void AnnouncementController::initController()
{
    m_settings = getRegistry()->get<service::SettingsStore>();
    const QUrl url(
        m_settings->getValue(QString(), QString(), feedUrlEnv, QString()).toString(), QUrl::StrictMode);
    // An address that fails the test leaves m_feedUrl empty, which turns fetching off for this
    // controller. An empty one does so without a warning.
    if (!url.isEmpty() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        m_feedUrl = url;
    else if (!url.isEmpty())
        qCWarning(lcAnnouncements).noquote() << "Ignoring an announcement feed that is not an https address";
    data::Account* account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady)
            onConnected();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->connectionState().value() == data::Account::ConnectionSyncing)
            onConnected();
    });
    // The store may have become ready before the connections above existed, and then no signal
    // would come.
    if (account->storeState() == data::Account::StoreReady)
        onConnected();
}

// Saves and announces the flag only when it changes, so repeated calls cost neither a write nor a
// signal.
void AnnouncementController::setHasNew(bool hasNew)
{
    if (hasNew == m_hasNew)
        return;
    m_hasNew = hasNew;
    m_settings->setBool(service::keys::clientAnnouncementHasNew, hasNew);
    emit hasNewChanged();
}

void AnnouncementController::markAsRead()
{
    setHasNew(false);
}

QSet<QString> AnnouncementController::seenIds()
{
    const QStringList seen = m_settings->getValueAsStringList(seenKey);
    return QSet<QString>(seen.cbegin(), seen.cend());
}

void AnnouncementController::showAnnouncements()
{
    // The marks are made against the old seen list, before that list is overwritten; the other way
    // round nothing would show as new. With 1 and 2 seen and 1, 2, 3 listed, 3 is new on this
    // opening and seen on the next.
    m_model->markNew(seenIds());
    m_settings->setStringList(seenKey, m_model->ids());
    markAsRead();
}

// Reads back the object that onReply writes, so the key names in both must stay the same. Missing
// or unreadable text parses to an empty object and gives an empty list and no page.
void AnnouncementController::loadStoredItems()
{
    const QJsonObject stored
        = QJsonDocument::fromJson(m_settings->getValueAsString(itemsKey).toUtf8()).object();
    QList<AnnouncementListModel::Item> items;
    for (const QJsonValue& value : stored.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = value.toObject();
        items.append({ item.value(QStringLiteral("id")).toString(),
            item.value(QStringLiteral("title")).toString(), item.value(QStringLiteral("text")).toString(),
            QDateTime::fromString(item.value(QStringLiteral("date")).toString(), Qt::ISODate) });
    }
    m_model->setItems(items, seenIds());
    const QString page = stored.value(QStringLiteral("page")).toString();
    if (page != m_pageUrl) {
        m_pageUrl = page;
        emit pageUrlChanged();
    }
}

void AnnouncementController::onConnected()
{
    setHasNew(m_settings->getValueAsBool(service::keys::clientAnnouncementHasNew, false));
    // Comes before the availability check, so the last known announcements appear without a feed
    // and before any answer. A filled model is left alone.
    if (m_model->rowCount() == 0)
        loadStoredItems();
    if (!available())
        return;
    const qint64 lastFetch = m_settings->getValue(service::keys::clientAnnouncementLastFetch, 0).toLongLong();
    // Zero means that no fetch has succeeded yet, since only a successful reply stores a time.
    if (lastFetch == 0) {
        QTimer::singleShot(
            m_drawDelay(firstFetchDelayMs, firstFetchDelayMs), this, &AnnouncementController::fetch);
        return;
    }
    const QDateTime last = QDateTime::fromSecsSinceEpoch(lastFetch, Qt::UTC);
    // A stored time ahead of the clock holds fetching back; this call then sets no timer, and a
    // later onConnected checks again.
    if (last > QDateTime::currentDateTimeUtc()) {
        qCDebug(lcAnnouncements) << "Next announcement fetch earliest at" << last;
        return;
    }
    QTimer::singleShot(m_drawDelay(minFetchDelayMs, maxFetchDelayMs), this, &AnnouncementController::fetch);
}

void AnnouncementController::fetch()
{
    if (!available())
        return;
    qCDebug(lcAnnouncements).noquote() << "Fetching announcements from" << forLog(m_feedUrl);
    // Created on the first fetch and reused; the controller is its parent and frees it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_feedUrl);
    QString userAgent;
    if (getRegistry()->has<PlatformController>())
        userAgent = getRegistry()->get<PlatformController>()->createClientUserAgent(m_clientVersion);
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReply(reply); });
}

void AnnouncementController::onReply(QNetworkReply* reply)
{
    // Placed first so that every return below frees the reply. The deletion waits for the event
    // loop, so the reply can still be read here.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // The error text names the whole address: the log takes the error's kind.
        qCWarning(lcAnnouncements) << "Fetch failed:" << reply->error();
        // Both failure paths leave the stored ids, items and fetch time as they were, so the next
        // onConnected schedules another try.
        emit fetched(false);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcAnnouncements).noquote()
            << "Invalid JSON:"
            << (error.error != QJsonParseError::NoError ? error.errorString()
                                                        : QStringLiteral("not an object"));
        emit fetched(false);
        return;
    }
    // Without a saved channel the client counts as "cloud", the one channel that drops beta items.
    // A tag "BETA" is enough among others, as case is ignored.
    const QString channel = m_settings->getValueAsString(updateChannelKey, QStringLiteral("cloud"));
    const QJsonObject feed = document.object();
    QStringList kept;
    QJsonArray keptItems;
    QList<AnnouncementListModel::Item> items;
    for (const QJsonValue& value : feed.value(QStringLiteral("items")).toArray()) {
        if (!value.isObject()) {
            qCWarning(lcAnnouncements) << "Fetch failed: Stored item is not an Object";
            continue;
        }
        const QJsonObject item = value.toObject();
        // toString gives an empty string for a JSON number, so an item with the id 42 is dropped
        // by the decimal check, while " 42 " in quotes is kept as "42".
        const QString id = item.value(QStringLiteral("id")).toString().trimmed();
        if (channel == QLatin1String("cloud")) {
            bool beta = false;
            for (const QJsonValue& tag : item.value(QStringLiteral("tags")).toArray())
                beta = beta || tag.toString().compare(QLatin1String("beta"), Qt::CaseInsensitive) == 0;
            if (beta) {
                qCDebug(lcAnnouncements) << "Skipping beta announcement id" << id;
                continue;
            }
        }
        if (!isDecimalId(id))
            continue;
        kept << id;
        const QString title = item.value(QStringLiteral("title")).toString();
        const QString text = item.value(QStringLiteral("content_text")).toString();
        const QString date = item.value(QStringLiteral("date_published")).toString();
        items.append({ id, title, text, QDateTime::fromString(date, Qt::ISODate) });
        // The date is stored as the feed's own text and parsed again on loading, just as for the
        // model above.
        keptItems.append(QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("title"), title },
            { QStringLiteral("text"), text }, { QStringLiteral("date"), date } });
    }
    // Read before the new ids replace it. With 1 and 2 stored, a feed of 2 and 3 is new because of
    // 3, whereas a feed of 2 alone is not: vanished items raise nothing. On a first fetch any kept
    // item counts as new.
    const QStringList stored = m_settings->getValueAsStringList(service::keys::clientAnnouncementData);
    bool somethingNew = false;
    for (const QString& id : std::as_const(kept))
        somethingNew = somethingNew || !stored.contains(id);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_settings->setStringList(service::keys::clientAnnouncementData, kept);
    // Stored in seconds, the unit in which onConnected reads it.
    m_settings->setInt(service::keys::clientAnnouncementLastFetch, now.toSecsSinceEpoch());

    // The page the panel links to: only an https address.
    const QUrl page(feed.value(QStringLiteral("home_page_url")).toString(), QUrl::StrictMode);
    const QString pageUrl
        = page.scheme() == QLatin1String("https") && !page.host().isEmpty() ? page.toString() : QString();
    m_settings->setString(itemsKey,
        QString::fromUtf8(QJsonDocument(
            QJsonObject { { QStringLiteral("items"), keptItems }, { QStringLiteral("page"), pageUrl } })
                              .toJson(QJsonDocument::Compact)));
    m_model->setItems(items, seenIds());
    if (pageUrl != m_pageUrl) {
        m_pageUrl = pageUrl;
        emit pageUrlChanged();
    }
    // A fetch only raises the flag. Without news it stays as it was, so an unread announcement is
    // not forgotten by the next fetch.
    if (somethingNew)
        setHasNew(true);
    qCDebug(lcAnnouncements) << "Stored" << kept.size() << "IDs at" << now << "hasNew?" << m_hasNew;
    // Emitted last, when settings, model, page address and flag already agree.
    emit fetched(true);
}

} // namespace ui
