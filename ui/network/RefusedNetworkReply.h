#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ui {

// The answer to a request that is not sent: it finishes at once (from the event loop, once the
// caller has connected to it) with ContentAccessDenied and no data.
class RefusedNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    RefusedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
        QObject* parent = nullptr);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
};

} // namespace ui
