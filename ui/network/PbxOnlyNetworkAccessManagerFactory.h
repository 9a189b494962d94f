#pragma once

#include <QMutex>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace ui {

// Gives the QML engine network access managers that reach only the PBX's hosts (see
// PbxOnlyNetworkAccessManager). The engine calls create() from its loader threads; the server host
// is set on the main thread whenever the environment names another. It must outlive the engine.
class PbxOnlyNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    PbxOnlyNetworkAccessManagerFactory() = default;

    QNetworkAccessManager* create(QObject* parent) override;

    void setServer(const QString& server);
    QString server() const;

private:
    mutable QMutex m_mutex;
    QString m_server;
};

} // namespace ui
