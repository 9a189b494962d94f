#pragma once

#include "ui/controller/AbstractController.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QSharedPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace service {
class SettingsStore;
}

namespace ui {

class AnnouncementListModel;

// The announcement feed (a JSON Feed over HTTPS): fetched some time after the store is ready and
// after each connection, compared with the identifiers of the last fetch; hasNew tells the views
// that an announcement exists that this installation has not seen. The feed's address is the
// setting "client~announcement~feedUrl" (or QV_ANNOUNCEMENT_FEED); without one nothing is fetched.
// The panel lists the announcements of the last fetch, marking those the user had not seen
// before it opened.
class AnnouncementController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY hasNewChanged)
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QAbstractItemModel* announcements READ announcements CONSTANT)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY pageUrlChanged)

public:
    explicit AnnouncementController(QObject* parent = nullptr);
    ~AnnouncementController() override;

    void initController() override;

    bool hasNew() const { return m_hasNew; }
    void setHasNew(bool hasNew);
    // Whether a feed address is configured.
    bool available() const;
    QAbstractItemModel* announcements() const;
    // The announcements web page named by the feed (https only), empty when none.
    QString pageUrl() const { return m_pageUrl; }
    QUrl feedUrl() const { return m_feedUrl; }

    Q_INVOKABLE void markAsRead();
    // The panel opens: the items the user has not seen are marked new for this showing, and
    // everything counts as seen from now on.
    Q_INVOKABLE void showAnnouncements();

    // Tests: the delay before a fetch, drawn from [minMs, maxMs]; and the client version sent.
    void setDelayDraw(const std::function<int(int minMs, int maxMs)>& draw) { m_drawDelay = draw; }
    void setClientVersion(const QString& version) { m_clientVersion = version; }

Q_SIGNALS:
    void hasNewChanged();
    void pageUrlChanged();
    // A fetch has ended, stored or not.
    void fetched(bool stored);

private Q_SLOTS:
    void onConnected();
    void fetch();

private:
    void onReply(QNetworkReply* reply);
    void loadStoredItems();
    QSet<QString> seenIds();

    QSharedPointer<service::SettingsStore> m_settings;
    QNetworkAccessManager* m_network = nullptr;
    AnnouncementListModel* m_model = nullptr;
    QUrl m_feedUrl;
    QString m_pageUrl;
    QString m_clientVersion;
    std::function<int(int, int)> m_drawDelay;
    bool m_hasNew = false;
};

} // namespace ui
