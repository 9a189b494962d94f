#include "AnnouncementFeed.h"

#include "PbxSimulator.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcAnnouncementFeed, "pbxsim.AnnouncementFeed")

namespace {

const QString feedPath = QStringLiteral("/jsonfeed.json");

} // namespace

AnnouncementFeed::AnnouncementFeed(PbxSimulator& simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
{
    simulator.httpServer().route(
        feedPath, QHttpServerRequest::Method::Get, [this](const QHttpServerRequest& request) {
            QByteArray userAgent;
            for (const auto& [name, value] : request.headers()) {
                if (name.compare(QByteArrayLiteral("User-Agent"), Qt::CaseInsensitive) == 0)
                    userAgent = value;
            }
            m_requests.append({ request.url().path(), userAgent });
            qCInfo(lcAnnouncementFeed).noquote()
                << "Announcement feed requested by" << QString::fromUtf8(userAgent);
            emit requestHandled(userAgent);
            if (m_fromItems) {
                QUrl page = url();
                page.setPath(QStringLiteral("/announcements"));
                m_body = feed(m_items, page.toString());
            }
            return QHttpServerResponse(QByteArrayLiteral("application/feed+json"), m_body,
                static_cast<QHttpServerResponse::StatusCode>(m_status));
        });
    simulator.httpServer().route(QStringLiteral("/announcements"), QHttpServerRequest::Method::Get, [this] {
        if (m_page.isEmpty())
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), m_page);
    });
}

QUrl AnnouncementFeed::url() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_simulator.hostName());
    if (m_simulator.port() != PbxSimulator::defaultPort)
        url.setPort(m_simulator.port());
    url.setPath(feedPath);
    return url;
}

void AnnouncementFeed::setBody(const QByteArray& body, int status)
{
    m_fromItems = false;
    m_body = body;
    m_status = status;
}

void AnnouncementFeed::setItems(const QList<Item>& items)
{
    m_fromItems = true;
    m_items = items;
    m_status = 200;
}

QByteArray AnnouncementFeed::feed(const QList<Item>& items, const QString& homePage)
{
    QJsonArray list;
    for (const Item& item : items) {
        QJsonObject entry { { QStringLiteral("id"), item.id }, { QStringLiteral("title"), item.title },
            { QStringLiteral("content_text"), item.text } };
        if (!item.datePublished.isEmpty())
            entry.insert(QStringLiteral("date_published"), item.datePublished);
        if (!item.tags.isEmpty())
            entry.insert(QStringLiteral("tags"), QJsonArray::fromStringList(item.tags));
        list.append(entry);
    }
    QJsonObject document { { QStringLiteral("version"), QStringLiteral("https://jsonfeed.org/version/1.1") },
        { QStringLiteral("title"), QStringLiteral("Quvera announcements") },
        { QStringLiteral("items"), list } };
    if (!homePage.isEmpty())
        document.insert(QStringLiteral("home_page_url"), homePage);
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

} // namespace pbxsim
