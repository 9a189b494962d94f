#pragma once

#include "ui/controller/AbstractController.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QStateMachine;

namespace service {
class ConnectionService;
class OAuthService;
class StoreService;
} // namespace service

namespace ui {

// The controller behind the login pane: which login view to show ("auth/" + view + ".qml") and
// whether an OpenID login runs in the browser. A small state machine of its own, whose states are
// the login views, takes the views' buttons and the OpenID service's outcomes as its triggers.
// It exists while the account has no session: from the first ConnectionNoCredentials or
// ConnectionCredentialsInvalid (or a reset) until the handshake.
class LoginController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool authActive READ authActive NOTIFY authActiveChanged)
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit LoginController(QObject* parent = nullptr);
    ~LoginController() override;

    void initController() override;
    void configure() override;

    bool authActive() const;
    QString view() const { return m_view; }
    void setView(const QString& view);
    // Whether the login-view machine exists and has started (it starts on the next turn of the
    // event loop after its creation; before that it takes no trigger).
    bool stateMachineRunning() const;

Q_SIGNALS:
    void authActiveChanged();
    void viewChanged();
    void onNextState();
    void onCancel();
    void onAuthFailure();
    void onAuthInvalid();
    void onConfigureProxySettings();
    void onProxyConfigured();
    void onAuthChooseInstance();
    void onEnvInvalid();
    void onAuthNoInstance();
    // Asks the transport state machine to connect now.
    void login();

public Q_SLOTS:
    void reset();
    void resynchronize();
    void startAuth();
    void cancelAuth();

private Q_SLOTS:
    void onAuthActiveChanged();

private:
    void setupStateMachine(bool credentialsInvalid);

    QSharedPointer<service::ConnectionService> m_connectionService;
    QSharedPointer<service::StoreService> m_storeService;
    QSharedPointer<service::OAuthService> m_oauthService;
    QPointer<QStateMachine> m_machine;
    QString m_view = QStringLiteral("NoCredentials");
};

} // namespace ui
