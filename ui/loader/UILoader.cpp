#include "ui/loader/UILoader.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/registry/Registry.h"
#include "ui/avatar/AvatarImageProvider.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/SlicedIncubationController.h"
#include "ui/network/PbxOnlyNetworkAccessManagerFactory.h"
#include "ui/theme/QuveraTheme.h"
#include "util/ProcessExit.h"
#include "util/image/AsyncHttpImageProvider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QUrl>
#include <QWindow>

Q_LOGGING_CATEGORY(lcUILoader, "service.UILoader")

namespace ui {

namespace {

// The views' root: the app module's folder.
QString resourceUrl()
{
    const QString url = qApp ? qApp->property("RESOURCE_URL").toString() : QString();
    return url.isEmpty() ? QStringLiteral("qrc:/qt/qml/app/") : url;
}

// A view's path under the views' root; one that starts with the shared components' module names
// that module's file, beside the app module (as view/ViewPaths.js resolves it for the views).
QUrl viewUrl(const QString& path)
{
    const bool shared = path.startsWith(QLatin1String("qvComponents/"));
    return QUrl(resourceUrl()).resolved(QUrl(shared ? QStringLiteral("../") + path : path));
}

} // namespace

UILoader::UILoader(QObject* parent)
    : AbstractController(parent)
{ }

UILoader::~UILoader()
{
    delete m_engine;
}

void UILoader::init()
{
    m_engine = new QQmlApplicationEngine();
    // Set before the first window, which would otherwise give the engine its own.
    m_incubation = std::make_unique<SlicedIncubationController>();
    m_engine->setIncubationController(m_incubation.get());
    // The views load from the network only what the PBX's hosts serve: an address named in a text
    // from outside loads nothing. Set before the engine makes its first network access manager.
    m_networkFactory = std::make_unique<PbxOnlyNetworkAccessManagerFactory>();
    m_engine->setNetworkAccessManagerFactory(m_networkFactory.get());
    // The views' modules lie under qrc:/qt/qml/, the Quick Controls style "quvera" under qrc:/.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // The engine owns its image providers.
    m_engine->addImageProvider(QStringLiteral("avatar"), new avatar::AvatarImageProvider());
    m_engine->addImageProvider(QStringLiteral("asyncHttp"), new util::AsyncHttpImageProvider());
    // The style can be chosen once per process, before the first control exists.
    if (QQuickStyle::name() != QLatin1String("quvera")) {
        QQuickStyle::setStyle(QStringLiteral("quvera"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
    }
    AbstractController::init();
}

void UILoader::configure() { }

void UILoader::stop()
{
    if (!m_engine)
        return;
    // The views go first, while the engine still runs: the windows opened here, then the root view.
    // Loaders give up their items by a deferred deletion, which no event loop carries out any more at
    // quit: it is done here. Left to the engine's last sweep of script values, the views would die
    // in any order with the values they show (the entries of a list's rows), and each binding that
    // watches such a value would be evaluated in an engine half torn down.
    for (const QPointer<QObject>& window : std::as_const(m_windows))
        delete window.data();
    m_windows.clear();
    const QList<QObject*> roots = m_engine->rootObjects();
    for (QObject* root : roots)
        delete root;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_engine->collectGarbage();
    delete m_engine;
    m_engine = nullptr;
}

void UILoader::initController()
{
    connect(qApp, &QCoreApplication::aboutToQuit, getRegistry(), &service::Registry::stopServices);
    ViewSingletons::publish(m_engine, QStringLiteral("CurrentAccount"), account());
    if (data::Environment* environment = account() ? account()->environment() : nullptr) {
        m_networkFactory->setServer(environment->loginDetailsServer());
        connect(environment, &data::Environment::loginDetailsServerChanged, this,
            [this, environment] { m_networkFactory->setServer(environment->loginDetailsServer()); });
    }
    m_theme = getRegistry()->get<QuveraTheme>();
    registerDataModels();
}

void UILoader::preloadFirstViews()
{
    // Read in the background, the views are ready in the engine's type cache by the time the main
    // window is made from them: otherwise the GUI thread waits there for the loader thread, about
    // 20 ms in all. Every type that the views name is registered by now (registerDataModels).
    static const char* const views[] = { "Main.qml", "view/MainForm.qml", "view/MainLayout.qml",
        "roster/RosterPane.qml", "mainContent/StartView.qml" };
    for (const char* view : views) {
        auto* component = new QQmlComponent(
            m_engine, viewUrl(QString::fromLatin1(view)), QQmlComponent::Asynchronous, this);
        if (!component->isLoading()) {
            component->deleteLater();
            continue;
        }
        connect(component, &QQmlComponent::statusChanged, component, [component] {
            if (!component->isLoading())
                component->deleteLater();
        });
    }
}

bool UILoader::startQmlMain()
{
    if (m_started)
        return true;
    connect(m_engine, &QQmlApplicationEngine::objectCreated, this, &UILoader::onObjectCreated);
    m_engine->load(viewUrl(QStringLiteral("Main.qml")));
    m_started = true;
    return false;
}

void UILoader::onObjectCreated(QObject* obj, const QUrl& url)
{
    Q_UNUSED(obj);
    if (!url.toString().contains(QStringLiteral("Main.qml")))
        return;
    disconnect(m_engine, &QQmlApplicationEngine::objectCreated, this, &UILoader::onObjectCreated);
    Q_EMIT qmlMainStarted();
}

QQmlComponent* UILoader::loadQmlComponent(const QString& componentPath, QObject* parent) const
{
    // The application engine gives itself a file selector as it loads the root view. The selector
    // looks for a variant of every file the engine loads in a folder per selector ("+linux",
    // "+en_US", ...), each look a search through every resource bundle: about a tenth of the time
    // the main window takes to make. The views have no such variants.
    const QList<QQmlAbstractUrlInterceptor*> interceptors = m_engine->urlInterceptors();
    for (QQmlAbstractUrlInterceptor* interceptor : interceptors)
        m_engine->removeUrlInterceptor(interceptor);
    qCDebug(lcUILoader).nospace().noquote() << "Loading component " << componentPath;
    auto* component = new QQmlComponent(m_engine, viewUrl(componentPath), parent);
    if (component->status() == QQmlComponent::Ready) {
        Q_EMIT componentLoaded(component);
        return component;
    }
    qCCritical(lcUILoader).noquote() << "Can't load component:" << componentPath;
    const QList<QQmlError> errors = component->errors();
    for (const QQmlError& error : errors)
        qCCritical(lcUILoader).noquote() << error.toString();
    // exit() would run static destructors while the log writer's thread still runs.
    util::endProcess(1);
}

QObject* UILoader::openWindow(const QString& componentPath, QObject* parent)
{
    QQmlComponent* component = loadQmlComponent(componentPath, parent);
    QObject* window = component->create(m_engine->rootContext());
    // Without a parent of its own, the component lives as long as the window made from it, and the
    // window is the loader's: handed to a script it would otherwise belong to the script engine and
    // live until the engine's last sweep.
    if (!parent) {
        if (window) {
            component->setParent(window);
            QJSEngine::setObjectOwnership(window, QJSEngine::CppOwnership);
            m_windows.append(window);
        } else {
            component->deleteLater();
        }
    }
    Q_EMIT windowOpened(window);
    return window;
}

void UILoader::destroyWindow(QObject* window)
{
    if (window)
        window->deleteLater();
}

void UILoader::moveEntryToQml(const QVariant& entry)
{
    QObject* object = entry.value<QObject*>();
    if (!object)
        return;
    object->setParent(nullptr);
    QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
}

QQmlContext* UILoader::getContext() const
{
    return m_engine ? m_engine->rootContext() : nullptr;
}

void UILoader::publish(const QString& name, QObject* object)
{
    // The typed singletons of the views' modules (ui/qmltypes) hand out the published object.
    ViewSingletons::publish(m_engine, name, object);
}

QString UILoader::mainWindowObjectName() const
{
    return QStringLiteral("mainWindow");
}

QObject* UILoader::main() const
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        if (window->objectName() == mainWindowObjectName())
            return window;
    }
    return nullptr;
}

QWindow* UILoader::mainWindow() const
{
    QObject* root = main();
    if (!root)
        return nullptr;
    return qobject_cast<QWindow*>(root->property("mainForm").value<QObject*>());
}

} // namespace ui
