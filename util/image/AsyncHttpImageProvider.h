#pragma once

#include <QQuickAsyncImageProvider>

namespace util {

// Answers "image://asyncHttp/<full http or https URL>" for the views, such as the still picture of
// a door intercom camera; the URL may carry a user name and password. Each request is fetched on
// a thread of the global pool.
class AsyncHttpImageProvider : public QQuickAsyncImageProvider
{
public:
    AsyncHttpImageProvider();
    ~AsyncHttpImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

} // namespace util
