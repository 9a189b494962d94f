#include "support/StoreFixture.h"
#include "ui/renderer/RendererController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Mode = ui::RendererController::RendererMode;

namespace {

// The three variables the scene graph reads, as "backend|preferSoftware|quickBackend".
QString variables()
{
    return QString::fromLocal8Bit(qgetenv("QSG_RHI_BACKEND")) + u'|'
        + QString::fromLocal8Bit(qgetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER")) + u'|'
        + QString::fromLocal8Bit(qgetenv("QT_QUICK_BACKEND"));
}

} // namespace

// The choice of the graphics backend before the first window: the sources in their order, what each
// mode sets, names that are no mode, and the wish for the next start.
class TestRendererController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        m_fixture->registry.add(new ui::QuveraTheme);
        m_toasts = new ui::ToastController;
        m_fixture->registry.add(m_toasts);
        m_toasts->setRegistry(&m_fixture->registry);
        m_toasts->initController();
        // The option joins the program's parser once, with the first controller.
        ui::RendererController first;
        first.setRegistry(&m_fixture->registry);
        first.configure();
        QVERIFY(m_noNodes.isValid());
        QVERIFY(m_withNode.isValid());
        QFile node(m_withNode.filePath(u"renderD128"_s));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        QFile::remove(modeFile());
        setCommandLine(QByteArray());
        // Whatever a run leaves: each case starts from a user's odd environment.
        qputenv("QSG_RHI_BACKEND", "vulkan");
        qputenv("QSG_RHI_PREFER_SOFTWARE_RENDERER", "1");
        qputenv("QT_QUICK_BACKEND", "software");
        m_toasts->toasts()->clear();
    }

    void choice_data()
    {
        QTest::addColumn<QByteArray>("fromCommandLine");
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<bool>("renderNode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("variablesAfter");
        QTest::addColumn<bool>("envIsSet");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<bool>("vulkan"); // whether a Vulkan instance can be made

        QTest::newRow("command line before file")
            << "opengl"_ba
            << "software"_ba << true << int(Mode::OpenGL) << u"opengl||"_s << true << "software"_ba << false;
        QTest::newRow("file before system default")
            << QByteArray() << " openglSoftware \n"_ba << false << int(Mode::OpenGLSoftware) << u"opengl|1|"_s
            << false << " openglSoftware \n"_ba << false;
        QTest::newRow("no render node: software")
            << QByteArray() << QByteArray() << false << int(Mode::Software) << u"|1|software"_s << false
            << QByteArray() << false;
        QTest::newRow("render node: auto") << QByteArray() << QByteArray() << true << int(Mode::Auto)
                                           << u"||"_s << false << QByteArray() << false;
        QTest::newRow("explicit auto") << "auto"_ba << QByteArray() << false << int(Mode::Auto) << u"||"_s
                                       << true << QByteArray() << false;
        // Names are exact: a mode in other letter case is no mode, and the file is left alone.
        QTest::newRow("unknown name")
            << "OpenGL"_ba
            << "software"_ba << false << int(Mode::Auto) << u"||"_s << true << "software"_ba << false;
        QTest::newRow("unknown name in file") << QByteArray() << "metal"_ba << false << int(Mode::Auto)
                                              << u"||"_s << false << "metal"_ba << false;
        // Old names are turned into today's and written down.
        QTest::newRow("old software adapter name")
            << "angleWarp"_ba << QByteArray() << true << int(Mode::D3D11Software) << u"d3d11|1|"_s << true
            << "D3D11Software"_ba << false;
        QTest::newRow("old name") << QByteArray() << "angleD3D9"_ba << true << int(Mode::D3D11)
                                  << u"d3d11||"_s << false << "D3D11"_ba << false;
        // Vulkan only where an instance can be made; elsewhere the choice falls back and the file
        // is set right, so that the next start does not try again.
        QTest::newRow("vulkan from file") << QByteArray() << "vulkan"_ba << true << int(Mode::Vulkan)
                                          << u"vulkan||"_s << false << "vulkan"_ba << true;
        QTest::newRow("vulkan that cannot start")
            << QByteArray() << "vulkanSoftware"_ba << true << int(Mode::Auto) << u"||"_s << false << "auto"_ba
            << false;
        QTest::newRow("vulkan forced that cannot start")
            << "vulkan"_ba << QByteArray() << true << int(Mode::Auto) << u"||"_s << true << QByteArray()
            << false;
    }

    void choice()
    {
        QFETCH(QByteArray, fromCommandLine);
        QFETCH(QByteArray, inFile);
        QFETCH(bool, renderNode);
        QFETCH(int, mode);
        QFETCH(QString, variablesAfter);
        QFETCH(bool, envIsSet);
        QFETCH(QByteArray, fileAfter);
        QFETCH(bool, vulkan);

        setCommandLine(fromCommandLine);
        if (!inFile.isNull())
            writeModeFile(inFile);

        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setRenderNodeDirectory(renderNode ? m_withNode.path() : m_noNodes.path());
        controller.setVulkanProbe([vulkan] { return vulkan; });
        controller.setOpenGLProbe([] { return true; });
        int shared = 0;
        controller.setContextSharing([&shared] { ++shared; });
        controller.initController();

        QCOMPARE(int(controller.rendererMode()), mode);
        QCOMPARE(variables(), variablesAfter);
        // The web view's global context, made once, only where Qt Quick draws with a graphics API:
        // the software renderer loads no OpenGL.
        const bool drawn = !variablesAfter.endsWith(u"software"_s);
        QCOMPARE(shared, drawn ? 1 : 0);
        QCOMPARE(controller.sharesContexts(), drawn);
        QCOMPARE(controller.envIsSet(), envIsSet);
        QCOMPARE(readModeFile(), fileAfter);
        QVERIFY(m_fixture->account()->environment()->rendererControllerAvailable());
    }

    // A mode chosen in the settings is written for the next start and announced with the restart
    // toast; the mode in effect and the variables stay as the start set them.
    void wishForNextStart()
    {
        setCommandLine("opengl");
        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setOpenGLProbe([] { return true; });
        controller.setContextSharing({});
        controller.initController();
        QSignalSpy changed(&controller, &ui::RendererController::rendererModeChanged);

        controller.setRendererMode(Mode::OpenGL);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readModeFile(), QByteArray());

        controller.setRendererMode(Mode::Software);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(readModeFile(), "software"_ba);
        QCOMPARE(controller.rendererMode(), Mode::OpenGL);
        QCOMPARE(variables(), u"opengl||"_s);
        QCOMPARE(m_toasts->toasts()->getToasts().size(), 1);
        QCOMPARE(m_toasts->toasts()->getToasts().first()->getMessage(),
            u"Please restart the client to change the renderer mode"_s);

        // The file is truncated: a shorter name leaves nothing of the longer one.
        controller.setRendererMode(Mode::Auto);
        QCOMPARE(readModeFile(), "auto"_ba);
        QCOMPARE(m_toasts->toasts()->getToasts().size(), 1);

        // Read back at the next start.
        setCommandLine(QByteArray());
        controller.setRendererMode(Mode::OpenGLSoftware);
        ui::RendererController next;
        next.setRegistry(&m_fixture->registry);
        next.configure();
        next.setOpenGLProbe([] { return true; });
        next.setContextSharing({});
        next.initController();
        QCOMPARE(next.rendererMode(), Mode::OpenGLSoftware);
    }

    // A mode that cannot start here is not recorded: the automatic choice is, with the warning
    // and the restart toast when that changes the next start.
    void wishThatCannotStart()
    {
        setCommandLine("opengl");
        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setVulkanProbe([] { return false; });
        controller.setOpenGLProbe([] { return true; });
        controller.setContextSharing({});
        controller.initController();
        QSignalSpy changed(&controller, &ui::RendererController::rendererModeChanged);
        controller.setRendererMode(Mode::Vulkan);
        QCOMPARE(readModeFile(), "auto"_ba);
        QCOMPARE(changed.count(), 1);
        QStringList messages;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            messages.append(toast->getMessage());
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.contains(u"Please restart the client to change the renderer mode"_s));
        QVERIFY(!controller.vulkanAvailable());
    }

    // OpenGL where no OpenGL context can be made: the software renderer starts instead, the file
    // is set right unless the option forced the mode, and a warning says what happened.
    void openGLThatCannotStart_data()
    {
        QTest::addColumn<QByteArray>("fromCommandLine");
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("chosen in the settings") << QByteArray() << "opengl"_ba
                                                << "software"_ba;
        QTest::newRow("forced by the option") << "openglSoftware"_ba << QByteArray() << QByteArray();
    }

    void openGLThatCannotStart()
    {
        QFETCH(QByteArray, fromCommandLine);
        QFETCH(QByteArray, inFile);
        QFETCH(QByteArray, fileAfter);
        setCommandLine(fromCommandLine);
        if (!inFile.isNull())
            writeModeFile(inFile);
        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setOpenGLProbe([] { return false; });
        controller.setContextSharing({});
        controller.initController();
        QCOMPARE(controller.rendererMode(), Mode::Software);
        QVERIFY(controller.fellBack());
        QCOMPARE(variables(), u"|1|software"_s);
        QCOMPARE(readModeFile(), fileAfter);
        QCOMPARE(m_toasts->toasts()->getToasts().size(), 1);
        QVERIFY(m_toasts->toasts()->getToasts().first()->getMessage().contains(
            u"cannot start on this computer"_s));
        // Nor is it offered again for the next start.
        QVERIFY(!controller.openGLAvailable());
        controller.setRendererMode(Mode::OpenGL);
        QCOMPARE(readModeFile(), fileAfter);
    }

    // A scene graph that fails all the same does not end the program: the software renderer is
    // written for the next start and the restart toast asks for it, once; a run that already
    // draws in software has nothing to fall back to.
    void sceneGraphFailure_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<int>("toasts");
        QTest::newRow("automatic choice") << "auto"_ba
                                          << "software"_ba << 1;
        QTest::newRow("software") << "software"_ba << QByteArray() << 0;
    }

    void sceneGraphFailure()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, fileAfter);
        QFETCH(int, toasts);
        setCommandLine(mode);
        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setContextSharing({});
        controller.initController();
        QQuickWindow window;
        controller.watchWindow(&window);
        QSignalSpy changed(&controller, &ui::RendererController::rendererModeChanged);
        Q_EMIT window.sceneGraphError(QQuickWindow::ContextNotAvailable, u"no context"_s);
        Q_EMIT window.sceneGraphError(QQuickWindow::ContextNotAvailable, u"no context"_s);
        QCOMPARE(readModeFile(), fileAfter);
        QCOMPARE(changed.count(), toasts);
        QCOMPARE(m_toasts->toasts()->getToasts().size(), toasts);
        if (toasts > 0) {
            QCOMPARE(m_toasts->toasts()->getToasts().first()->getMessage(),
                u"Please restart the client to change the renderer mode"_s);
        }
    }

    // Without a writable file nothing is announced and the next start keeps what it had.
    void unwritableFile()
    {
        QVERIFY(QDir().mkpath(modeFile()));
        ui::RendererController controller;
        controller.setRegistry(&m_fixture->registry);
        controller.configure();
        controller.setOpenGLProbe([] { return true; });
        controller.setContextSharing({});
        controller.initController();
        QSignalSpy changed(&controller, &ui::RendererController::rendererModeChanged);
        controller.setRendererMode(controller.rendererMode() == Mode::OpenGL ? Mode::Software : Mode::OpenGL);
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_toasts->toasts()->getToasts().isEmpty());
        QVERIFY(QDir().rmdir(modeFile()));
    }

    void names()
    {
        for (int value = Mode::Auto; value <= Mode::Metal; ++value) {
            const QString name = ui::RendererController::renderModeToString(Mode(value));
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(value)));
        }
        QCOMPARE(ui::RendererController::renderModeToString(Mode::OpenGLSoftware), u"openglSoftware"_s);
    }

private:
    // The option as the command line gives it (the environment variable is read at the program's
    // start, through the same lookup).
    static void setCommandLine(const QByteArray& mode)
    {
        QStringList arguments { u"client"_s };
        if (!mode.isNull())
            arguments << u"--qvRendererMode"_s << QString::fromLatin1(mode);
        QVERIFY(service::SettingsStore::cmdLineParser()->parse(arguments));
    }

    static QString modeFile() { return service::SettingsStore::findUserDir().filePath(u"renderer_mode"_s); }

    static void writeModeFile(const QByteArray& content)
    {
        QFile file(modeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readModeFile()
    {
        QFile file(modeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
    QTemporaryDir m_noNodes;
    QTemporaryDir m_withNode;
};

QTEST_MAIN(TestRendererController)
#include "tst_renderercontroller.moc"
