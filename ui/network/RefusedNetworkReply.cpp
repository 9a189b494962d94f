/*
 * The reply is already in its failed end state when the constructor returns; only its signals wait
 * for the event loop.
 */
#include "ui/network/RefusedNetworkReply.h"

#include <QMetaObject>

namespace ui {

RefusedNetworkReply::RefusedNetworkReply(
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(ContentAccessDenied, tr("Loading from %1 is not allowed").arg(request.url().host()));
    setFinished(true);
    // With this as the context object, deleting the reply first discards the queued call, so the
    // lambda never touches a destroyed object.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT errorOccurred(error());
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}

void RefusedNetworkReply::abort() { }

qint64 RefusedNetworkReply::bytesAvailable() const
{
    return 0;
}

bool RefusedNetworkReply::isSequential() const
{
    return true;
}

qint64 RefusedNetworkReply::readData(char* data, qint64 maxSize)
{
    Q_UNUSED(data);
    Q_UNUSED(maxSize);
    // For a sequential device 0 would mean no data yet; -1 says none will follow.
    return -1;
}

} // namespace ui
