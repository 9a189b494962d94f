#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace qv::proto::yealink {
class ClientToYealink;
class YealinkToClient;
} // namespace qv::proto::yealink

// The helper program's application: reads the command line (log level, log target, the client's
// WebSocket address) and the connection's token from its environment, installs the logger,
// connects to the client once with the token, starts the worker that owns the headset SDK when
// the connection stands, forwards the client's messages to the worker and the worker's events to
// the client, and ends the program when the connection ends (0), fails (234: also a handshake that
// does not complete in time and a frame or message past the limit) or the SDK cannot be
// initialised (1). The first exit requested decides the exit code.
class quveraClientYealinkAdapterApp : public QCoreApplication
{
    Q_OBJECT

public:
    static constexpr int socketErrorExitCode = 234;
    static constexpr int initFailedExitCode = 1;

    quveraClientYealinkAdapterApp(int& argc, char** argv);
    ~quveraClientYealinkAdapterApp() override;

    void printHelp() const;
    void processMessage(const qv::proto::yealink::ClientToYealink& message);
    void sendMessage(const qv::proto::yealink::YealinkToClient& message);

Q_SIGNALS:
    void setState(quint16 deviceID, bool bRing, bool bOffHook, bool bMute, bool bHold);
    void setMediaAudioStatus(quint16 deviceID, bool bValue);
    void setCurrentTalkContact(quint16 deviceID, const QString& name, const QString& number);

public Q_SLOTS:
    void onDeviceAttached(quint16 deviceID, const QString& deviceName);
    void onDeviceDetached(quint16 deviceID);
    void onOffHookPressed(quint16 deviceID, bool buttonInData);
    void onMutePressed(quint16 deviceID, bool buttonInData);
    void onFlashPressed(quint16 deviceID, bool buttonInData);
    void onRejectPressed(quint16 deviceID, bool buttonInData);
    void onDial(quint16 deviceID, const QString& number);

private:
    struct Private;

    void parseArgs(int& argc, char** argv);
    void onBinaryMessage(const QByteArray& bytes);
    void onSocketError();
    void onConnected();
    void onDisconnected();
    // Ends the worker's thread, uninitialises the SDK and deletes the worker and its thread.
    void shutdownWorker();
    // Ends the event loop with the code; the first request wins. A request made before the loop
    // runs takes effect once it does.
    void requestExit(int code);

    std::unique_ptr<Private> d;
};
