#pragma once

#include "ui/controller/AbstractController.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QOpenGLContext;
QT_END_NAMESPACE

class QQuickWindow;

namespace service {
class SettingsStore;
}

namespace ui {

// Chooses Qt Quick's graphics backend for the run, before the first window exists, through the
// environment variables the scene graph reads when it makes its first window. The mode comes from
// the option "qvRendererMode" (or QV_RENDERER_MODE), else from the file "renderer_mode" in the user
// directory, else from the system's default. A mode chosen in the settings is written to the file
// and takes effect at the next start.
//
// On Linux "software" also selects Qt Quick's own software renderer (QT_QUICK_BACKEND=software):
// preferring a software adapter means nothing to OpenGL, which draws in software anyway where no
// graphics processor is available. The system's default is "software" when the machine offers no
// render node (/dev/dri/renderD*): there OpenGL would be drawn by the CPU through a shader compiler,
// which costs the first frame far more than the software renderer does.
//
// A backend that cannot start here is never tried: OpenGL only where an OpenGL context can be made,
// Vulkan only where a Vulkan instance can be made. Such a choice falls back (OpenGL to the software
// renderer, Vulkan to the automatic choice), the fallback is written for the next start and a
// warning says so. Should the main window's scene graph still fail, the software renderer is written
// for the next start and the restart toast is shown, instead of the scene graph ending the program.
//
// The web view of the video windows draws through OpenGL contexts that share with Qt Quick's. Where
// Qt Quick draws with a graphics API, the controller makes the one global context they share
// before the first window; on the software renderer no window has a context and none is made (the
// web view then composes in software), so the program loads no OpenGL driver.
class RendererController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(RendererMode rendererMode READ rendererMode WRITE setRendererMode NOTIFY rendererModeChanged)
    Q_PROPERTY(bool envIsSet READ envIsSet CONSTANT)
    Q_PROPERTY(bool vulkanAvailable READ vulkanAvailable CONSTANT)
    Q_PROPERTY(bool openGLAvailable READ openGLAvailable CONSTANT)

public:
    enum RendererMode {
        Auto = 0,
        Software = 1,
        D3D11 = 2,
        D3D11Software = 3,
        OpenGL = 4,
        OpenGLSoftware = 5,
        Vulkan = 6,
        VulkanSoftware = 7,
        Metal = 8,
    };
    Q_ENUM(RendererMode)

    explicit RendererController(QObject* parent = nullptr);
    ~RendererController() override;

    void configure() override;
    void initController() override;

    RendererMode rendererMode() const { return m_mode; }
    bool envIsSet() const { return m_envIsSet; }
    // Records the wish for the next start; the mode in effect stays. A mode that cannot start on
    // this computer is recorded as "auto" instead, with a warning.
    void setRendererMode(const RendererMode& mode);
    // Whether a Vulkan instance can be made here (asked once, when first needed).
    bool vulkanAvailable() const;
    // Whether the mode can start on this computer.
    bool canStart(RendererMode mode) const;
    // Whether an OpenGL context can be made here (asked once, when first needed).
    bool openGLAvailable() const;
    // Tests replace the probes.
    void setVulkanProbe(std::function<bool()> probe) { m_vulkanProbe = std::move(probe); }
    void setOpenGLProbe(std::function<bool()> probe) { m_openGLProbe = std::move(probe); }
    // Whether the windows of this run share their contexts with a global one (every mode but the
    // software renderer); set by initController.
    bool sharesContexts() const { return m_sharesContexts; }
    // Tests replace the making of the global context.
    void setContextSharing(std::function<void()> share) { m_shareContexts = std::move(share); }
    // Whether the mode chosen at start could not start and another one is in effect.
    bool fellBack() const { return m_fellBack; }

    // Follows the window's scene graph: its failure is handled here (see above). Start-up hands
    // it the main window as soon as the views have made it, before its first frame.
    void watchWindow(QQuickWindow* window);

    static QString renderModeToString(RendererMode mode);
    bool saveToFile(const RendererMode& mode);

    QString loadFromENV();
    QString loadFromFile();
    QString loadFromOSDefault();

    // Where the system's default looks for render nodes; tests point it elsewhere.
    void setRenderNodeDirectory(const QString& path) { m_renderNodeDirectory = path; }

    static RendererMode setupAuto();
    static RendererMode setupSoftware();
    static RendererMode setupD3D11();
    static RendererMode setupD3D11Software();
    static RendererMode setupOpenGL();
    static RendererMode setupOpenGLSoftware();
    static RendererMode setupVulkan();
    static RendererMode setupVulkanSoftware();
    static RendererMode setupMetal();

Q_SIGNALS:
    void rendererModeChanged();

private:
    void shareContextsIfDrawn();
    void makeGlobalContext();
    QString modeFilePath() const;
    void onSceneGraphError(const QString& message);

    QSharedPointer<service::SettingsStore> m_settings;
    QMap<QString, std::function<RendererMode()>> m_setups;
    QList<std::function<QString()>> m_sources;
    RendererMode m_mode = Auto;
    bool m_envIsSet = false;
    QString m_renderNodeDirectory = QStringLiteral("/dev/dri");
    std::function<bool()> m_vulkanProbe;
    std::function<bool()> m_openGLProbe;
    mutable int m_vulkanAvailable = -1;
    mutable int m_openGLAvailable = -1;
    bool m_fellBack = false;
    bool m_sceneGraphFailed = false;
    QPointer<QQuickWindow> m_watched;
    bool m_sharesContexts = false;
    std::function<void()> m_shareContexts;
    std::unique_ptr<QOpenGLContext> m_globalContext;
};

} // namespace ui
