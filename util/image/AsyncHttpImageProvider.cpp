#include "util/image/AsyncHttpImageProvider.h"

#include "util/image/AsyncHttpImageResponse.h"

#include <QThreadPool>

namespace util {

AsyncHttpImageProvider::AsyncHttpImageProvider() = default;

AsyncHttpImageProvider::~AsyncHttpImageProvider() = default;

QQuickImageResponse* AsyncHttpImageProvider::requestImageResponse(
    const QString& id, const QSize& requestedSize)
{
    auto* response = new AsyncHttpImageResponse(id, requestedSize);
    QThreadPool::globalInstance()->start(response, 0);
    return response;
}

} // namespace util
