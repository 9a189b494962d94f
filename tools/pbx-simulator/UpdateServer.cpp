/*
 * Answers HTTP requests for update descriptors and image files from two in-memory tables. The
 * constructor registers two GET routes on the simulator's HTTP server; their handlers first log
 * the request through record() and then look the last path segment up in m_descriptors or m_files.
 * Tests fill those tables with setDescriptor() and addImage(), before or between requests, since
 * the lookup happens at request time.
 */
#include "UpdateServer.h"

#include "PbxSimulator.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace pbxsim {

Q_LOGGING_CATEGORY(lcUpdates, "pbxsim.UpdateServer")

namespace {

// Shared by the route and addImage(), so that the addresses handed out match the path being
// served.
const QString imagePath = QStringLiteral("/update/images/");

} // namespace

UpdateServer::UpdateServer(PbxSimulator& simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
{
    QHttpServer& http = simulator.httpServer();
    http.route(QStringLiteral("/update/client/<arg>"), QHttpServerRequest::Method::Get,
        [this](const QString& channel, const QHttpServerRequest& request) {
            // Recorded before the lookup, so requests that end in a 404 appear in requests() as
            // well.
            record(request);
            const auto found = m_descriptors.constFind(channel);
            if (found == m_descriptors.constEnd()) {
                qCInfo(lcUpdates).noquote() << "No descriptor for channel" << channel;
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            }
            qCInfo(lcUpdates).noquote()
                << "Descriptor of channel" << channel << "answered with" << found->first;
            // The stored status goes out together with the body, so a channel can be made to
            // answer with an error such as 500 and still carry content.
            return QHttpServerResponse(QByteArrayLiteral("application/json"), found->second,
                static_cast<QHttpServerResponse::StatusCode>(found->first));
        });
    // Images and their ".sig" files share this route: a signature is just another entry in
    // m_files.
    http.route(imagePath + QStringLiteral("<arg>"), QHttpServerRequest::Method::Get,
        [this](const QString& name, const QHttpServerRequest& request) {
            record(request);
            const auto found = m_files.constFind(name);
            if (found == m_files.constEnd()) {
                qCInfo(lcUpdates).noquote() << "No update file" << name;
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            }
            qCInfo(lcUpdates).noquote() << "Served update file" << name << found->size() << "bytes";
            return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), *found);
        });
}

QUrl UpdateServer::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_simulator.hostName());
    if (m_simulator.port() != PbxSimulator::defaultPort)
        url.setPort(m_simulator.port());
    return url;
}

void UpdateServer::setDescriptor(const QString& channel, const QByteArray& body, int status)
{
    // A second call for the same channel replaces its status and body.
    m_descriptors.insert(channel, { status, body });
}

void UpdateServer::removeDescriptor(const QString& channel)
{
    m_descriptors.remove(channel);
}

QByteArray UpdateServer::descriptor(
    const QString& platform, const QString& version, const QUrl& imageUrl, const QString& osMin)
{
    // "url" and "os-min" are left out when empty rather than written as empty strings. The result
    // looks like {"<platform>":{"os-min":"12","url":"...","version":"2.0"}}.
    QJsonObject entry { { QStringLiteral("version"), version } };
    if (!imageUrl.isEmpty())
        entry.insert(QStringLiteral("url"), imageUrl.toString());
    if (!osMin.isEmpty())
        entry.insert(QStringLiteral("os-min"), osMin);
    return QJsonDocument(QJsonObject { { platform, entry } }).toJson(QJsonDocument::Compact);
}

QUrl UpdateServer::addImage(const QString& fileName, const QByteArray& content, const QByteArray& signature)
{
    m_files.insert(fileName, content);
    // Null and empty differ here: a null signature adds no entry, whereas an empty but non-null
    // one is served as an empty file. An entry from an earlier call with the same name stays when
    // the new signature is null.
    if (!signature.isNull())
        m_files.insert(fileName + QStringLiteral(".sig"), signature);
    QUrl url = baseUrl();
    url.setPath(imagePath + fileName);
    return url;
}

void UpdateServer::record(const QHttpServerRequest& request)
{
    QByteArray userAgent;
    for (const auto& [name, value] : request.headers()) {
        // HTTP header names are case-insensitive. If the header occurs more than once, the last
        // value is kept.
        if (name.compare(QByteArrayLiteral("User-Agent"), Qt::CaseInsensitive) == 0)
            userAgent = value;
    }
    m_requests.append({ request.url().path(), userAgent });
    // Emitted after the append, so a directly connected slot already finds this request in
    // requests(). The response has not been built at this point.
    emit requestHandled(request.url().path());
}

} // namespace pbxsim
