#include "util/net/ProxyDetector.h"

#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

Q_LOGGING_CATEGORY(lcProxyService, "service.ProxyService")

namespace util {

ProxyDetector::ProxyDetector(const QString& host)
    : m_host(host)
{
    setAutoDelete(false);
}

void ProxyDetector::run()
{
    QNetworkProxyQuery query;
    query.setProtocolTag(QStringLiteral("https"));
    query.setPeerHostName(m_host);
    qCInfo(lcProxyService) << "query OS proxy settings, for:" << query;
    emit proxiesDetected(QNetworkProxyFactory::systemProxyForQuery(query));
}

} // namespace util
