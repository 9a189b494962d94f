#include "ui/renderer/RendererController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "ui/toast/ToastController.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSurfaceFormat>
#if QT_CONFIG(vulkan)
#include <QVulkanInstance>
#endif

Q_LOGGING_CATEGORY(lcRendererController, "RendererController")

// Qt Gui's global share context, which QGuiApplication makes itself only when Qt::AA_ShareOpenGLContexts
// is set before it starts (Qt WebEngine declares the getter the same way).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace ui {

namespace {

const QByteArray backendVariable = QByteArrayLiteral("QSG_RHI_BACKEND");
const QByteArray preferSoftwareVariable = QByteArrayLiteral("QSG_RHI_PREFER_SOFTWARE_RENDERER");
// Qt Quick's choice of scene graph adaptation; only "software" is ever set here.
const QByteArray quickBackendVariable = QByteArrayLiteral("QT_QUICK_BACKEND");

const QString modeFileName = QStringLiteral("renderer_mode");

void setVariables(const char* backend, bool preferSoftware, bool quickSoftware = false)
{
    if (backend)
        qputenv(backendVariable.constData(), backend);
    else
        qunsetenv(backendVariable.constData());
    if (preferSoftware)
        qputenv(preferSoftwareVariable.constData(), "1");
    else
        qunsetenv(preferSoftwareVariable.constData());
    if (quickSoftware)
        qputenv(quickBackendVariable.constData(), "software");
    else if (qgetenv(quickBackendVariable.constData()) == "software")
        qunsetenv(quickBackendVariable.constData());
}

// Whether this system's Vulkan loader and a driver make an instance.
bool canCreateVulkanInstance()
{
#if QT_CONFIG(vulkan)
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QVulkanInstance instance;
    const bool created = instance.create();
    qCInfo(lcRendererController) << "Vulkan" << (created ? "is available" : "is not available");
    return created;
#else
    return false;
#endif
}

// Whether the windowing system makes an OpenGL context here and it can draw into a surface.
bool canCreateOpenGLContext()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QOpenGLContext context;
    bool usable = context.create();
    if (usable) {
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        usable = surface.isValid() && context.makeCurrent(&surface);
        if (usable)
            context.doneCurrent();
    }
    qCInfo(lcRendererController) << "OpenGL" << (usable ? "is available" : "is not available");
    return usable;
}

bool usesVulkan(RendererController::RendererMode mode)
{
    return mode == RendererController::Vulkan || mode == RendererController::VulkanSoftware;
}

bool usesOpenGL(RendererController::RendererMode mode)
{
    return mode == RendererController::OpenGL || mode == RendererController::OpenGLSoftware;
}

} // namespace

RendererController::RendererController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("RendererController"));
    m_setups.insert(QStringLiteral("auto"), &RendererController::setupAuto);
    m_setups.insert(QStringLiteral("software"), &RendererController::setupSoftware);
    m_setups.insert(QStringLiteral("opengl"), &RendererController::setupOpenGL);
    m_setups.insert(QStringLiteral("openglSoftware"), &RendererController::setupOpenGLSoftware);
#ifdef Q_OS_LINUX
    m_setups.insert(QStringLiteral("vulkan"), &RendererController::setupVulkan);
    m_setups.insert(QStringLiteral("vulkanSoftware"), &RendererController::setupVulkanSoftware);
#endif
    m_vulkanProbe = canCreateVulkanInstance;
    m_openGLProbe = canCreateOpenGLContext;
    m_shareContexts = [this] { makeGlobalContext(); };
    m_sources = { [this] { return loadFromENV(); }, [this] { return loadFromFile(); },
        [this] { return loadFromOSDefault(); } };
}

RendererController::~RendererController()
{
    // Before the application goes, while its platform can still free a context.
    if (m_globalContext && qt_gl_global_share_context() == m_globalContext.get())
        qt_gl_set_global_share_context(nullptr);
}

void RendererController::makeGlobalContext()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || qt_gl_global_share_context())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        qCWarning(lcRendererController) << "No OpenGL context to share with the web view";
        return;
    }
    m_globalContext = std::move(context);
    qt_gl_set_global_share_context(m_globalContext.get());
}

void RendererController::shareContextsIfDrawn()
{
    // Qt Quick's software renderer (the mode's on Linux, or the environment's) draws without one.
    m_sharesContexts = qgetenv(quickBackendVariable.constData()) != "software";
    if (m_sharesContexts && m_shareContexts)
        m_shareContexts();
}

void RendererController::configure()
{
    m_settings = getRegistry()->get<service::SettingsStore>();
    // The parser is the program's one; a second controller (a test's) finds the option there.
    static bool optionAdded = false;
    if (optionAdded)
        return;
    optionAdded = service::SettingsStore::cmdLineParser()->addOption(
        QCommandLineOption(QString(service::options::qvRendererMode.name),
            QStringLiteral(
                "Change the used rendering backend. Possible values are: auto, opengl, openglSoftware, "
                "software. On Windows there are additional modes: D3D11, D3D11Software. On Windows and "
                "Ubuntu there are additional modes: vulkan, vulkanSoftware. On MacOS there are additional "
                "modes: metal. Via Environment: Set QV_RENDERER_MODE to desired value."),
            QString(service::options::qvRendererMode.name), QString()));
}

void RendererController::initController()
{
    account()->environment()->setRendererControllerAvailable(true);
#ifdef Q_OS_MACOS
    m_setups.insert(QStringLiteral("metal"), &RendererController::setupMetal);
#endif

    QString name;
    for (const std::function<QString()>& source : std::as_const(m_sources)) {
        name = source();
        if (!name.isEmpty()) {
            qCInfo(lcRendererController) << "Renderer mode found:" << name;
            break;
        }
    }

    if (const auto setup = m_setups.constFind(name); setup != m_setups.constEnd()) {
        qCDebug(lcRendererController) << "Setup renderer mode" << name;
        m_mode = (*setup)();
        // A backend that cannot start would end the program at its first window.
        if (!canStart(m_mode)) {
            const RendererMode wanted = m_mode;
            m_mode = usesVulkan(wanted) ? setupAuto() : setupSoftware();
            m_fellBack = true;
            qCWarning(lcRendererController)
                << "Renderer mode" << name << "cannot start here, fallback to" << renderModeToString(m_mode);
            if (!m_envIsSet)
                saveToFile(m_mode);
            if (getRegistry()->has<ToastController>()) {
                getRegistry()->get<ToastController>()->warning(lcRendererController(),
                    tr("The renderer mode \"%1\" cannot start on this computer; \"%2\" is used")
                        .arg(renderModeToString(wanted), renderModeToString(m_mode)));
            }
        }
        shareContextsIfDrawn();
        return;
    }
    if (name.contains(QLatin1String("angle"))) {
        m_mode = name == QLatin1String("angleWarp") ? setupD3D11Software() : setupD3D11();
        qCInfo(lcRendererController) << "Deprecated renderer mode" << name << "given, will use"
                                     << renderModeToString(m_mode);
        saveToFile(m_mode);
        shareContextsIfDrawn();
        return;
    }
    m_mode = setupAuto();
    shareContextsIfDrawn();
    qCCritical(lcRendererController) << "Unknown renderer mode" << name << "given, fallback to"
                                     << "auto";
}

bool RendererController::vulkanAvailable() const
{
    if (m_vulkanAvailable < 0)
        m_vulkanAvailable = m_vulkanProbe && m_vulkanProbe() ? 1 : 0;
    return m_vulkanAvailable == 1;
}

bool RendererController::openGLAvailable() const
{
    if (m_openGLAvailable < 0)
        m_openGLAvailable = m_openGLProbe && m_openGLProbe() ? 1 : 0;
    return m_openGLAvailable == 1;
}

bool RendererController::canStart(RendererMode mode) const
{
    if (usesVulkan(mode))
        return vulkanAvailable();
    if (usesOpenGL(mode))
        return openGLAvailable();
    return true;
}

void RendererController::watchWindow(QQuickWindow* window)
{
    if (m_watched == window)
        return;
    m_watched = window;
    qCDebug(lcRendererController) << "Following the scene graph of the window" << window->objectName();
    // With a receiver the scene graph reports its failure here instead of ending the program.
    connect(window, &QQuickWindow::sceneGraphError, this,
        [this](QQuickWindow::SceneGraphError, const QString& message) { onSceneGraphError(message); });
}

void RendererController::onSceneGraphError(const QString& message)
{
    if (m_sceneGraphFailed)
        return;
    m_sceneGraphFailed = true;
    qCCritical(lcRendererController).noquote() << "The scene graph could not start:" << message;
    // The software renderer needs no graphics driver; it is what the next start tries.
    if (m_mode == Software || !saveToFile(Software))
        return;
    qCWarning(lcRendererController) << "Renderer mode" << renderModeToString(m_mode)
                                    << "failed, the next start uses" << renderModeToString(Software);
    Q_EMIT rendererModeChanged();
    if (getRegistry()->has<ToastController>())
        getRegistry()->get<ToastController>()->addRestartToast(
            tr("Please restart the client to change the renderer mode"));
}

void RendererController::setRendererMode(const RendererMode& wanted)
{
    RendererMode mode = wanted;
    if (!canStart(mode)) {
        mode = usesVulkan(wanted) ? Auto : Software;
        qCWarning(lcRendererController) << "Renderer mode" << renderModeToString(wanted)
                                        << "cannot start here, recording" << renderModeToString(mode);
        if (getRegistry()->has<ToastController>()) {
            getRegistry()->get<ToastController>()->warning(lcRendererController(),
                usesVulkan(wanted)
                    ? tr("This renderer cannot start on this computer; the automatic choice is used")
                    : tr("This renderer cannot start on this computer; the software renderer is used"));
        }
    }
    if (mode == m_mode || !saveToFile(mode))
        return;
    Q_EMIT rendererModeChanged();
    if (getRegistry()->has<ToastController>())
        getRegistry()->get<ToastController>()->addRestartToast(
            tr("Please restart the client to change the renderer mode"));
}

QString RendererController::renderModeToString(RendererMode mode)
{
    switch (mode) {
    case Auto:
        return QStringLiteral("auto");
    case Software:
        return QStringLiteral("software");
    case D3D11:
        return QStringLiteral("D3D11");
    case D3D11Software:
        return QStringLiteral("D3D11Software");
    case OpenGL:
        return QStringLiteral("opengl");
    case OpenGLSoftware:
        return QStringLiteral("openglSoftware");
    case Vulkan:
        return QStringLiteral("vulkan");
    case VulkanSoftware:
        return QStringLiteral("vulkanSoftware");
    case Metal:
        return QStringLiteral("metal");
    }
    return QStringLiteral("auto");
}

QString RendererController::modeFilePath() const
{
    return service::SettingsStore::findUserDir().filePath(modeFileName);
}

bool RendererController::saveToFile(const RendererMode& mode)
{
    QFile file(modeFilePath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qCCritical(lcRendererController)
            << "Unable to open" << file.fileName() << "for persisting new renderer mode.";
        return false;
    }
    file.write(renderModeToString(mode).toLocal8Bit());
    file.close();
    return true;
}

QString RendererController::loadFromENV()
{
    const QString name = m_settings
        ? m_settings
              ->getValue(QString(service::options::qvRendererMode.name), QString(),
                  QString(service::options::qvRendererMode.envName), QString())
              .toString()
              .trimmed()
        : QString();
    if (!name.isEmpty()) {
        m_envIsSet = true;
        qCInfo(lcRendererController) << "Renderer mode" << name << "loaded from ENV.";
    }
    return name;
}

QString RendererController::loadFromFile()
{
    QFile file(modeFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString name = QString::fromUtf8(file.readLine().trimmed());
    file.close();
    if (!name.isEmpty())
        qCInfo(lcRendererController) << "Renderer mode" << name << "loaded from file.";
    return name;
}

QString RendererController::loadFromOSDefault()
{
#ifdef Q_OS_LINUX
    const QDir nodes(m_renderNodeDirectory);
    if (nodes.entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files).isEmpty())
        return QStringLiteral("software");
#endif
    return QString();
}

RendererController::RendererMode RendererController::setupAuto()
{
    setVariables(nullptr, false);
    return Auto;
}

RendererController::RendererMode RendererController::setupSoftware()
{
#ifdef Q_OS_LINUX
    setVariables(nullptr, true, true);
#else
    setVariables(nullptr, true);
#endif
    return Software;
}

RendererController::RendererMode RendererController::setupD3D11()
{
    setVariables("d3d11", false);
    return D3D11;
}

RendererController::RendererMode RendererController::setupD3D11Software()
{
    setVariables("d3d11", true);
    return D3D11Software;
}

RendererController::RendererMode RendererController::setupOpenGL()
{
    setVariables("opengl", false);
    return OpenGL;
}

RendererController::RendererMode RendererController::setupOpenGLSoftware()
{
    setVariables("opengl", true);
    return OpenGLSoftware;
}

RendererController::RendererMode RendererController::setupVulkan()
{
    setVariables("vulkan", false);
    return Vulkan;
}

RendererController::RendererMode RendererController::setupVulkanSoftware()
{
    setVariables("vulkan", true);
    return VulkanSoftware;
}

RendererController::RendererMode RendererController::setupMetal()
{
    setVariables("metal", false);
    return Metal;
}

} // namespace ui
