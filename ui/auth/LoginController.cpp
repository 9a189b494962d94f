#include "ui/auth/LoginController.h"

#include "data/account/Account.h"
#include "service/auth/OAuthService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/TransportStateMachine.h"
#include "service/log/LoggingService.h"
#include "service/store/StoreService.h"
#include "service/store/registry/Registry.h"

#include <QHistoryState>
#include <QLoggingCategory>
#include <QState>
#include <QStateMachine>
#include <QTimer>

namespace ui {

Q_LOGGING_CATEGORY(lcLogin, "controller.LoginController")

namespace {

constexpr int drawerDelayMs = 500;

} // namespace

LoginController::LoginController(QObject* parent)
    : AbstractController(parent)
{ }

LoginController::~LoginController() = default;

void LoginController::configure() { }

void LoginController::initController()
{
    service::Registry* registry = getRegistry();
    m_connectionService = registry->get<service::ConnectionService>();
    m_storeService = registry->get<service::StoreService>();
    if (registry->has<service::OAuthService>()) {
        m_oauthService = registry->get<service::OAuthService>();
        service::OAuthService* oauth = m_oauthService.data();
        connect(oauth, &service::OAuthService::oAuthActiveChanged, this,
            &LoginController::onAuthActiveChanged, Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::showInstanceChooser, this,
            &LoginController::onAuthChooseInstance, Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::authNoInstance, this, &LoginController::onAuthNoInstance,
            Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::envInvalid, this, &LoginController::onEnvInvalid,
            Qt::UniqueConnection);
    }

    // The views' "connect now" (the retry buttons of the connection toasts).
    if (registry->has<service::TransportStateMachine>()) {
        connect(this, &LoginController::login, registry->get<service::TransportStateMachine>().data(),
            &service::TransportStateMachine::enterConnectingState);
    }

    data::Account* account = this->account();
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState().value() != data::Account::ConnectionHandShake)
            return;
        qCDebug(lcLogin) << "Authentication done, resetting state machine.";
        if (m_oauthService)
            m_oauthService->setPromptLogin(false);
        if (m_machine)
            m_machine->deleteLater();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState().value() != data::Account::ConnectionCredentialsInvalid)
            return;
        setupStateMachine(true);
        emit onAuthInvalid();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState().value() == data::Account::ConnectionNoCredentials)
            setupStateMachine(false);
    });
}

bool LoginController::authActive() const
{
    return m_oauthService && m_oauthService->oAuthActive();
}

bool LoginController::stateMachineRunning() const
{
    return m_machine && m_machine->isRunning();
}

void LoginController::setView(const QString& view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void LoginController::onAuthActiveChanged()
{
    qCDebug(lcLogin).noquote() << "onAuthActiveChanged" << (authActive() ? "true" : "false");
    if (!m_oauthService || !m_oauthService->oAuthActive())
        emit onAuthFailure();
    emit authActiveChanged();
}

void LoginController::startAuth()
{
    if (m_oauthService)
        m_oauthService->startOAuthFlow();
}

void LoginController::cancelAuth()
{
    if (m_oauthService)
        m_oauthService->cancelOAuthFlow();
}

void LoginController::resynchronize()
{
    account()->setSyncPercentage(0);
    QTimer::singleShot(drawerDelayMs, this, [this] {
        if (m_connectionService)
            emit m_connectionService->resynchronize();
    });
}

void LoginController::reset()
{
    qCDebug(lcLogin) << "LoginController::reset()";
    QTimer::singleShot(drawerDelayMs, this, [this] {
        if (m_machine) {
            m_machine->stop();
            m_machine->deleteLater();
            m_machine.clear();
        }
        account()->clear();
        if (m_storeService)
            m_storeService->reset();
        if (getRegistry()->has<service::log::LoggingService>())
            getRegistry()->get<service::log::LoggingService>()->resetLogDatabase();
        setupStateMachine(false);
    });
}

void LoginController::setupStateMachine(bool credentialsInvalid)
{
    if (m_machine) {
        qCWarning(lcLogin) << "State machine already initialized";
        return;
    }
    qCDebug(lcLogin) << "Setup OAuth state machine";

    const auto showing = [this](QState* state, const QString& view) {
        state->assignProperty(this, "view", view);
        return state;
    };
    auto* loginGroup = new QState();
    auto* noCredentials = showing(new QState(loginGroup), QStringLiteral("NoCredentials"));
    auto* authFailure = showing(new QState(loginGroup), QStringLiteral("AuthFailure"));
    auto* authNoInstance = showing(new QState(loginGroup), QStringLiteral("AuthNoInstance"));
    auto* loginGroupHistory = new QHistoryState(QHistoryState::ShallowHistory, loginGroup);
    loginGroup->setInitialState(noCredentials);
    auto* authBrowser = showing(new QState(), QStringLiteral("AuthBrowser"));
    auto* authChooseInstance = showing(new QState(), QStringLiteral("AuthChooseInstance"));
    auto* authProxySettings = showing(new QState(), QStringLiteral("AuthProxySettings"));
    auto* authInvalid = showing(new QState(), QStringLiteral("AuthInvalid"));
    auto* authInstanceNotMatching = showing(new QState(), QStringLiteral("AuthInstanceNotMatching"));
    auto* authFinished = new QState();
    auto* authReset = new QState();

    connect(noCredentials, &QState::entered, this, &LoginController::cancelAuth);
    connect(authBrowser, &QState::entered, this, &LoginController::startAuth);
    connect(authFinished, &QState::entered, this, [this] {
        if (m_oauthService)
            emit m_oauthService->authDone();
    });
    connect(authReset, &QState::entered, this, &LoginController::reset);

    noCredentials->addTransition(this, &LoginController::onNextState, authBrowser);
    noCredentials->addTransition(this, &LoginController::onConfigureProxySettings, authProxySettings);
    authFailure->addTransition(this, &LoginController::onNextState, authBrowser);
    authFailure->addTransition(this, &LoginController::onConfigureProxySettings, authProxySettings);
    authNoInstance->addTransition(this, &LoginController::onNextState, authBrowser);
    authNoInstance->addTransition(this, &LoginController::onConfigureProxySettings, authProxySettings);
    authProxySettings->addTransition(this, &LoginController::onProxyConfigured, loginGroupHistory);
    authBrowser->addTransition(this, &LoginController::onCancel, noCredentials);
    authBrowser->addTransition(this, &LoginController::onAuthChooseInstance, authChooseInstance);
    authBrowser->addTransition(this, &LoginController::onAuthInvalid, authInvalid);
    authBrowser->addTransition(this, &LoginController::onAuthFailure, authFailure);
    authBrowser->addTransition(this, &LoginController::onAuthNoInstance, authNoInstance);
    authBrowser->addTransition(this, &LoginController::onEnvInvalid, authInstanceNotMatching);
    authChooseInstance->addTransition(this, &LoginController::onNextState, authFinished);
    authChooseInstance->addTransition(this, &LoginController::onCancel, authReset);
    authFinished->addTransition(this, &LoginController::onAuthInvalid, authInvalid);
    authInvalid->addTransition(this, &LoginController::onNextState, authBrowser);
    authInstanceNotMatching->addTransition(this, &LoginController::onNextState, authReset);
    authReset->addTransition(this, &LoginController::onNextState, noCredentials);

    auto* machine = new QStateMachine(this);
    m_machine = machine;
    for (QAbstractState* state :
        { static_cast<QAbstractState*>(loginGroup), static_cast<QAbstractState*>(authBrowser),
            static_cast<QAbstractState*>(authChooseInstance), static_cast<QAbstractState*>(authProxySettings),
            static_cast<QAbstractState*>(authInvalid), static_cast<QAbstractState*>(authInstanceNotMatching),
            static_cast<QAbstractState*>(authFinished), static_cast<QAbstractState*>(authReset) })
        machine->addState(state);
    machine->setInitialState(credentialsInvalid ? static_cast<QAbstractState*>(authInvalid) : loginGroup);
    machine->start();
}

} // namespace ui
