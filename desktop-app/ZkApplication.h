#pragma once

#include <QFuture>
#include <QGuiApplication>
#include <QList>

#include <memory>

class QCommandLineParser;

namespace platform {
class ColorScheme;
class SignalPipe;
class SilentShutdown;
} // namespace platform

namespace service {
class Registry;
}

// The client's application object: owns the service registry, starts the services in two stages and
// turns termination signals into an ordinary quit.
class ZkApplication : public QGuiApplication
{
    Q_OBJECT

public:
    ZkApplication(int& argc, char** argv);
    ~ZkApplication() override;

    service::Registry* getRegistry() const { return m_registry; }

    void setup();
    void configureCmdLine(QCommandLineParser* parser);
    void catchUnixSignals(const QList<int>& quitSignals, const QList<int>& ignoreSignals);
    void registerDesktopServices();
    void followDesktopColorScheme();
    // Runs the event loop (exec()); a quit signal caught before it ran quits it at once.
    int run();

    bool notify(QObject* receiver, QEvent* event) override;

public Q_SLOTS:
    void restart();

protected:
    bool event(QEvent* event) override;

private Q_SLOTS:
    void finishSetup();
    // Shows why the start cannot go on and waits until the user has read it (or a quit signal).
    void showStartFailure(const QString& message);
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    // How long after a completed synchronisation the heap's free pages go back to the system.
    static constexpr int HeapReleaseDelayMs = 5000;
    void releaseHeapAfterSynchronisation();
    // Waits for the fonts and the TLS library that the start loads on a worker, then makes the
    // text font the default; ends the program without TLS. Before anything draws text.
    void awaitFontsAndTls();

    service::Registry* m_registry = nullptr;
    std::unique_ptr<platform::SignalPipe> m_signalPipe;
    std::unique_ptr<platform::SilentShutdown> m_silentShutdown;
    // The desktop's light or dark preference, which the theme follows.
    std::unique_ptr<platform::ColorScheme> m_colorScheme;
    bool m_running = false;
    bool m_quitPending = false;
    // Whether the TLS library is there, once the worker has loaded it and the fonts.
    QFuture<bool> m_fontsAndTls;
    bool m_fontsAndTlsReady = false;
};
