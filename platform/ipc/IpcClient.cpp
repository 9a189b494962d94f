#include "platform/ipc/IpcClient.h"

#include "platform/Platform.h"
#include "platform/SharedMemory.h"
#include "platform/ipc/IpcMailbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

namespace service {

int IpcClient::execCommandline()
{
    QCommandLineParser parser;
    const QCommandLineOption execOption(QStringList { QStringLiteral("exec"), QStringLiteral("execArg") },
        QCoreApplication::translate("main", "execute a command in a already running quvera client"),
        QCoreApplication::translate("main", "arguments, eg dial,*100"));
    parser.addOption(execOption);
    parser.parse(QCoreApplication::arguments());

    const QStringList parts = parser.value(execOption).split(QLatin1Char(','));
    if (parts.first() == QLatin1String("dial") && parts.size() >= 2)
        dial(parts.at(1));
    else if (parts.first() == QLatin1String("open"))
        activateMainWindow();
    else
        qFatal("Invalid commandline");
    return 0;
}

bool IpcClient::dial(const QString& number)
{
    const QString decoded = QUrl::fromPercentEncoding(number.toLocal8Bit()).trimmed();
    if (decoded.size() >= ipc::NumberUnits) {
        qCWarning(lcIpcService) << "Will not dial, string to long";
        return false;
    }
    const std::unique_ptr<platform::SharedMemory> memory = platform::createSharedMemory(ipc::mailboxKey());
    if (!memory->attach() || !memory->lock()) {
        qCCritical(lcIpcService).nospace().noquote() << "IPC Problem: " << memory->errorString();
        return false;
    }
    if (ipc::operation(*memory) == ipc::OperationFree) {
        ipc::setNumber(*memory, decoded);
        ipc::setOperation(*memory, ipc::OperationDial);
    }
    memory->unlock();
    qCInfo(lcIpcService).noquote() << "Put operation to IPC memory: dial" << number;
    return true;
}

bool IpcClient::activateMainWindow()
{
    const std::unique_ptr<platform::SharedMemory> memory = platform::createSharedMemory(ipc::mailboxKey());
    if (!memory->attach() || !memory->lock()) {
        qCCritical(lcIpcService).nospace().noquote() << "IPC Problem: " << memory->errorString();
        return false;
    }
    if (ipc::operation(*memory) == ipc::OperationFree)
        ipc::setOperation(*memory, ipc::OperationActivate);
    memory->unlock();
    qCInfo(lcIpcService) << "Put operation to IPC memory: activate";
    return true;
}

} // namespace service
