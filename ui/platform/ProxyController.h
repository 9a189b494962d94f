#pragma once

#include "ui/controller/AbstractController.h"

#include <QRegularExpression>
#include <QSharedPointer>

namespace service {
class SettingsStore;
}

namespace ui {

// The proxy settings of the views: the command-line options of the proxy details, their loading
// into the account's environment once the local store is ready, and the saving of what the user
// entered there (the password into the credential store). After a save the proxy service applies
// the new details, the remembered route follows the user's choice (through the proxy when one is
// configured, else direct) and a connection on the old route is made again on the new one.
class ProxyController : public ui::AbstractController
{
    Q_OBJECT
    // What a port field lets the user type: one to six digits, the first not 0 (parsePort() then
    // says whether it is a port).
    Q_PROPERTY(QRegularExpression portPattern READ portPattern CONSTANT FINAL)

public:
    explicit ProxyController(QObject* parent = nullptr);
    ~ProxyController() override;

    void configure() override;
    void initController() override;

    // The port as the user typed it: 1 to 65535, else 0.
    Q_INVOKABLE int parsePort(const QString& text) const;
    static QRegularExpression portPattern();

public Q_SLOTS:
    void persistProxySettings();

Q_SIGNALS:
    void proxySettingsChanged();

private Q_SLOTS:
    void onStoreReady();

private:
    void reconnectOnNewRoute();

    QSharedPointer<service::SettingsStore> m_settingsStore;
};

} // namespace ui
