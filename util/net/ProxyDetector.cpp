#include "util/net/ProxyDetector.h"

#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

Q_LOGGING_CATEGORY(lcProxyService, "service.ProxyService")

namespace util {

ProxyDetector::ProxyDetector(const QString& host)
    : m_host(host)
{
    setAutoDelete(false);
}

void ProxyDetector::run()
{
    // The question a request to the host asks, so that the system's rules for https apply.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_host);
    const QNetworkProxyQuery query(url);
    qCInfo(lcProxyService).noquote() << "query OS proxy settings, for: https://" + m_host;
    emit proxiesDetected(QNetworkProxyFactory::systemProxyForQuery(query));
    m_finished = true;
}

} // namespace util
