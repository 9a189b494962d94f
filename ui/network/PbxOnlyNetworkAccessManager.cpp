#include "ui/network/PbxOnlyNetworkAccessManager.h"

#include "ui/network/RefusedNetworkReply.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcPbxOnlyNetwork, "ui.PbxOnlyNetworkAccessManager")

namespace ui {

namespace {

// Host names compare without letter case and without a trailing dot.
QString normalisedHost(QString host)
{
    host = host.trimmed().toLower();
    while (host.endsWith(u'.'))
        host.chop(1);
    return host;
}

// The host of the server as the environment names it: a bare host, a host with a port, or an address.
QString serverHost(const QString& server)
{
    const QString trimmed = server.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed);
    return normalisedHost(url.isValid() ? url.host() : trimmed);
}

bool isLocalScheme(const QString& scheme)
{
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc")
        || scheme == QLatin1String("data");
}

} // namespace

PbxOnlyNetworkAccessManager::PbxOnlyNetworkAccessManager(std::function<QString()> server, QObject* parent)
    : QNetworkAccessManager(parent)
    , m_server(std::move(server))
{ }

bool PbxOnlyNetworkAccessManager::isAllowed(const QUrl& url, const QString& server)
{
    const QString scheme = url.scheme().toLower();
    if (isLocalScheme(scheme))
        return true;
    const QString host = normalisedHost(url.host());
    const QString allowed = serverHost(server);
    if (host.isEmpty() || allowed.isEmpty())
        return false;
    if (host == allowed)
        return true;
    // Hosts below the server's name; an address has none.
    return QHostAddress(allowed).isNull() && host.endsWith(u'.' + allowed);
}

QNetworkReply* PbxOnlyNetworkAccessManager::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    if (isAllowed(request.url(), m_server ? m_server() : QString()))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // The host only: the address may carry personal data in its path or query.
    qCInfo(lcPbxOnlyNetwork).noquote() << "Refused a request of the views to" << request.url().host();
    return new RefusedNetworkReply(operation, request, this);
}

} // namespace ui
