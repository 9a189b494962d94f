#include "ui/webview/WebViewWindowController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "service/store/registry/Registry.h"
#include "service/video/VidoraService.h"
#include "ui/loader/UILoader.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/video/VideoFormController.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>

#include <unistd.h>

namespace ui {

Q_LOGGING_CATEGORY(lcWebViewWindows, "ui.WebViewWindowController")

namespace {

const QString kWindowPath = QStringLiteral("video/VideoWindow.qml");

// The page's origin as the web view reports it: scheme, host and port.
QString originOf(const QString& url)
{
    return QUrl(url)
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

void closeAndDrop(QPointer<QObject>& field)
{
    // The field is empty before the window closes, so that its close notice finds nothing.
    QPointer<QObject> window = field;
    field = nullptr;
    if (!window)
        return;
    if (auto* quick = qobject_cast<QQuickWindow*>(window.data()))
        quick->close();
    window->deleteLater();
}

} // namespace

WebViewWindowController::WebViewWindowController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("WebViewWindowController"));
}

WebViewWindowController::~WebViewWindowController() = default;

void WebViewWindowController::initController()
{
    service::Registry* registry = getRegistry();
    m_vidora = registry->get<service::VidoraService>();
    m_videoForm = registry->get<VideoFormController>();
    m_streams = registry->get<mediastream::MediaStreamController>();
    connect(m_vidora.data(), &service::VidoraService::showView, this, &WebViewWindowController::showVidora);
    connect(m_vidora.data(), &service::VidoraService::stopView, this, &WebViewWindowController::stopVidora);
    connect(
        m_videoForm.data(), &VideoFormController::openVideoUrl, this, &WebViewWindowController::showDoorbell);
    connect(m_streams.data(), &mediastream::MediaStreamController::streamAdded, this,
        &WebViewWindowController::updateCloseConfirmation);
    connect(m_streams.data(), &mediastream::MediaStreamController::streamRemoved, this,
        &WebViewWindowController::updateCloseConfirmation);
}

void WebViewWindowController::stop()
{
    closeAndDrop(m_videoWindow);
    closeAndDrop(m_doorbellWindow);
    AbstractController::stop();
}

QQuickWindow* WebViewWindowController::videoWindow() const
{
    return qobject_cast<QQuickWindow*>(m_videoWindow.data());
}

QQuickWindow* WebViewWindowController::doorbellWindow() const
{
    return qobject_cast<QQuickWindow*>(m_doorbellWindow.data());
}

bool WebViewWindowController::isOpenableDoorbellUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QObject* WebViewWindowController::createWindow(const QVariantMap& properties)
{
    if (!getRegistry()->has<UILoader>())
        return nullptr;
    // The web view's engine refuses to run as root inside its sandbox; only then it goes without.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const auto loader = getRegistry()->get<UILoader>();
    QQmlComponent* component = loader->loadQmlComponent(kWindowPath, this);
    if (!component || component->isError()) {
        qCWarning(lcWebViewWindows) << "The web-view window could not be made:"
                                    << (component ? component->errorString() : QString());
        if (component)
            component->deleteLater();
        return nullptr;
    }
    QObject* window = component->createWithInitialProperties(properties);
    component->deleteLater();
    if (!window) {
        qCWarning(lcWebViewWindows) << "The web-view window could not be made:" << component->errorString();
        return nullptr;
    }
    window->setParent(this);
    return window;
}

void WebViewWindowController::updateCloseConfirmation()
{
    if (m_videoWindow)
        m_videoWindow->setProperty("confirmClose", m_streams->hasStreams());
}

void WebViewWindowController::showVidora(const QString& url)
{
    if (auto* window = videoWindow()) {
        window->show();
        window->raise();
        window->requestActivate();
        return;
    }
    QObject* window = createWindow({
        { QStringLiteral("pageUrl"), QUrl(url) },
        { QStringLiteral("allowedOrigin"), originOf(url) },
        { QStringLiteral("title"), tr("quvera Video Conference") },
        { QStringLiteral("x"), m_videoForm->xPosition() },
        { QStringLiteral("y"), m_videoForm->yPosition() },
        { QStringLiteral("width"), m_videoForm->width() },
        { QStringLiteral("height"), m_videoForm->height() },
        { QStringLiteral("confirmClose"), m_streams->hasStreams() },
        { QStringLiteral("debugMode"), account()->environment()->debugMode() },
    });
    if (!window)
        return;
    m_videoWindow = window;
    // The user closed it: the page's servers learn it through stopView, which comes back here.
    connect(window, SIGNAL(closeRequested()), m_vidora.data(), SIGNAL(stopView()));
}

void WebViewWindowController::stopVidora()
{
    if (auto* window = videoWindow()) {
        // The same rectangle it was opened with, so that it does not grow at every opening.
        m_videoForm->setWidth(window->width());
        m_videoForm->setHeight(window->height());
        m_videoForm->setXPosition(window->x());
        m_videoForm->setYPosition(window->y());
    }
    closeAndDrop(m_videoWindow);
}

void WebViewWindowController::showDoorbell(const QString& name, const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!isOpenableDoorbellUrl(address)) {
        qCWarning(lcWebViewWindows) << "The door intercom's video address is not http or https; not opened";
        return;
    }
    qCDebug(lcWebViewWindows) << "Opening the video of the door intercom" << name;
    if (m_vidora->external()) {
        QDesktopServices::openUrl(address);
        return;
    }
    if (auto* window = doorbellWindow()) {
        window->show();
        window->raise();
        window->requestActivate();
        return;
    }
    const data::call::PhonecallPtr call = account()->calls()->activeCall(QString());
    QObject* window = createWindow({
        { QStringLiteral("pageUrl"), address.adjusted(QUrl::RemoveUserInfo) },
        { QStringLiteral("userName"), address.userName(QUrl::FullyDecoded) },
        { QStringLiteral("password"), address.password(QUrl::FullyDecoded) },
        { QStringLiteral("title"), tr("quvera Doorbell Video") },
        { QStringLiteral("doorbell"), true },
        { QStringLiteral("x"), m_videoForm->doorbellXPosition() },
        { QStringLiteral("y"), m_videoForm->doorbellYPosition() },
        { QStringLiteral("width"), m_videoForm->doorbellWidth() },
        { QStringLiteral("height"), m_videoForm->doorbellHeight() },
    });
    if (!window)
        return;
    m_doorbellWindow = window;
    connect(window, SIGNAL(closeRequested()), this, SLOT(stopDoorbellVideo()));
    if (call && call->isDoorbellCall())
        connect(call.data(), &data::call::Phonecall::finished, window, [this] { stopDoorbellVideo(); });
}

void WebViewWindowController::stopDoorbellVideo()
{
    if (auto* window = doorbellWindow()) {
        m_videoForm->setDoorbellWidth(window->width());
        m_videoForm->setDoorbellHeight(window->height());
        m_videoForm->setDoorbellXPosition(window->x());
        m_videoForm->setDoorbellYPosition(window->y());
    }
    closeAndDrop(m_doorbellWindow);
}

} // namespace ui
