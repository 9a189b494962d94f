/*
 * Each manager gets a callback instead of a copy of the host, so a later setServer() also governs
 * managers created earlier; the mutex covers calls from different threads.
 */
#include "ui/network/PbxOnlyNetworkAccessManagerFactory.h"

#include "ui/network/PbxOnlyNetworkAccessManager.h"

#include <QMutexLocker>

namespace ui {

QNetworkAccessManager* PbxOnlyNetworkAccessManagerFactory::create(QObject* parent)
{
    return new PbxOnlyNetworkAccessManager([this] { return server(); }, parent);
}

void PbxOnlyNetworkAccessManagerFactory::setServer(const QString& server)
{
    const QMutexLocker locker(&m_mutex);
    m_server = server;
}

QString PbxOnlyNetworkAccessManagerFactory::server() const
{
    const QMutexLocker locker(&m_mutex);
    return m_server;
}

} // namespace ui
