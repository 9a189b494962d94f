#include "platform/ipc/IpcClient.h"

#include "platform/SharedMemory.h"
#include "platform/factory/Platform.h"
#include "platform/ipc/IpcMailbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

namespace service {

namespace {

// The mailbox of a running client, attached; null when no client holds it, with the reason in
// error.
std::unique_ptr<platform::SharedMemory> attachRunningClientsMailbox(QString* error = nullptr)
{
    std::unique_ptr<platform::SharedMemory> memory = platform::createSharedMemory(ipc::mailboxKey());
    // A mailbox left by a client that ended without releasing it goes with this detach, since no
    // process holds it any more; only a mailbox that a running client holds can be attached again.
    if (memory->attach())
        memory->detach();
    if (!memory->attach()) {
        if (error)
            *error = memory->errorString();
        return nullptr;
    }
    return memory;
}

// The mailbox of a running client, attached and locked; null when no client holds it.
std::unique_ptr<platform::SharedMemory> lockRunningClientsMailbox()
{
    QString error;
    std::unique_ptr<platform::SharedMemory> memory = attachRunningClientsMailbox(&error);
    if (!memory) {
        qCCritical(lcIpcService).nospace().noquote() << "IPC Problem: " << error;
        return nullptr;
    }
    if (!memory->lock()) {
        qCCritical(lcIpcService).nospace().noquote() << "IPC Problem: " << memory->errorString();
        return nullptr;
    }
    return memory;
}

void reportNotDelivered()
{
    qCCritical(lcIpcService) << "No running client received the request";
}

} // namespace

int IpcClient::execCommandline()
{
    QCommandLineParser parser;
    const QCommandLineOption execOption(QStringList { QStringLiteral("exec"), QStringLiteral("execArg") },
        QCoreApplication::translate("main", "execute a command in a already running quvera client"),
        QCoreApplication::translate("main", "arguments, eg dial,*100"));
    parser.addOption(execOption);
    parser.parse(QCoreApplication::arguments());

    const QStringList parts = parser.value(execOption).split(QLatin1Char(','));
    bool delivered = false;
    if (parts.first() == QLatin1String("dial") && !decodedNumber(parts.value(1)).isEmpty()) {
        delivered = dial(parts.at(1));
    } else if (parts.first() == QLatin1String("open")) {
        delivered = activateMainWindow();
    } else {
        qCCritical(lcIpcService).nospace()
            << "Invalid commandline: --exec takes \"dial,<number>\" or \"open\", not "
            << parser.value(execOption);
        return 1;
    }
    return delivered ? 0 : 1;
}

bool IpcClient::openLink(const QString& link)
{
    // Undecoded: the running client decodes the number once it has cut it out of the link.
    return post(link.trimmed());
}

bool IpcClient::waitForRunningClient(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!attachRunningClientsMailbox()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

QString IpcClient::decodedNumber(const QString& number)
{
    return QUrl::fromPercentEncoding(number.toLocal8Bit()).trimmed();
}

bool IpcClient::dial(const QString& number)
{
    return post(decodedNumber(number));
}

bool IpcClient::post(const QString& decoded)
{
    if (decoded.size() >= ipc::NumberUnits) {
        qCWarning(lcIpcService) << "Will not dial, string to long";
        return false;
    }
    const std::unique_ptr<platform::SharedMemory> memory = lockRunningClientsMailbox();
    if (!memory) {
        reportNotDelivered();
        return false;
    }
    if (ipc::operation(*memory) == ipc::OperationFree) {
        ipc::setNumber(*memory, decoded);
        ipc::setOperation(*memory, ipc::OperationDial);
    }
    memory->unlock();
    // The number the user dials stays out of the log at info level.
    qCInfo(lcIpcService) << "Put operation to IPC memory: dial";
    qCDebug(lcIpcService).noquote() << "Number to dial:" << decoded;
    return true;
}

bool IpcClient::activateMainWindow()
{
    const std::unique_ptr<platform::SharedMemory> memory = lockRunningClientsMailbox();
    if (!memory) {
        reportNotDelivered();
        return false;
    }
    if (ipc::operation(*memory) == ipc::OperationFree)
        ipc::setOperation(*memory, ipc::OperationActivate);
    memory->unlock();
    qCInfo(lcIpcService) << "Put operation to IPC memory: activate";
    return true;
}

} // namespace service
