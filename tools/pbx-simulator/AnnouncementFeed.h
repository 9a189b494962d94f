#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QHttpServerRequest;

namespace pbxsim {

class PbxSimulator;

// The announcement feed on a simulator's host: a JSON Feed document at "/jsonfeed.json" and the
// announcements web page at "/announcements". Records every request of the feed with its
// User-Agent.
class AnnouncementFeed : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString path;
        QByteArray userAgent;
    };

    struct Item
    {
        QString id;
        QString title;
        QString text;
        QString datePublished;
        QStringList tags;
    };

    // Adds its route to the simulator's HTTP server; the simulator must outlive it.
    explicit AnnouncementFeed(PbxSimulator& simulator, QObject* parent = nullptr);

    // The feed's address.
    QUrl url() const;

    // The answer to the next requests: a body as it is (also one that is no JSON) and a status.
    void setBody(const QByteArray& body, int status = 200);
    // Serves a feed of these items whose home page is the page at "/announcements" of this host,
    // made at each request (the host's name is known once the simulator listens).
    void setItems(const QList<Item>& items);
    // The web page at "/announcements" (HTML).
    void setPage(const QByteArray& html) { m_page = html; }
    // A JSON Feed with these items and a home page.
    static QByteArray feed(const QList<Item>& items, const QString& homePage = QString());

    QList<Request> requests() const { return m_requests; }

signals:
    void requestHandled(const QByteArray& userAgent);

private:
    PbxSimulator& m_simulator;
    QByteArray m_body;
    QByteArray m_page;
    QList<Item> m_items;
    bool m_fromItems = false;
    int m_status = 404;
    QList<Request> m_requests;
};

} // namespace pbxsim
