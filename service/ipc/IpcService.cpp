#include "service/ipc/IpcService.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "platform/SharedMemory.h"
#include "platform/factory/Platform.h"
#include "platform/ipc/IpcMailbox.h"
#include "service/call/PhonecallService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/phone/DialLink.h"

#include <QCoreApplication>

namespace service {

IpcService::IpcService(QObject* parent)
    : AbstractService(parent)
{
    m_timer.setInterval(1000);
}

IpcService::~IpcService() = default;

void IpcService::init()
{
    AbstractService::init();
    if (m_startLink.isEmpty()) {
        const QStringList arguments = QCoreApplication::arguments();
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (util::isDialLink(arguments.at(i))) {
                m_startLink = arguments.at(i).trimmed();
                break;
            }
        }
    }
    if (!m_startLink.isEmpty()) {
        qCInfo(lcIpcService) << "Started with a link to dial; it is dialled once online";
        connect(
            account(), &data::Account::connectionStateChanged, this, &IpcService::dialStartLinkWhenOnline);
        connect(account()->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &IpcService::dialStartLinkWhenOnline);
        dialStartLinkWhenOnline();
    }
    m_memory = platform::createSharedMemory(ipc::mailboxKey());
    // A mailbox left by a client that ended without releasing it goes with this detach, since no
    // process holds it any more; then this client makes a new one.
    if (m_memory->attach())
        m_memory->detach();
    const bool attached = m_memory->attach();
    if (!attached && !m_memory->create(ipc::MailboxSize)) {
        qCCritical(lcIpcService).noquote() << "IPC Problem" << m_memory->errorString();
        return;
    }
    // A new mailbox starts empty; one that another process holds may carry a request from before
    // this client ran, which is dropped. A request that a second start posts into the new one at
    // once (it waits for the mailbox of a client that is starting) is kept.
    if (attached) {
        if (!m_memory->lock())
            return;
        ipc::setOperation(*m_memory, ipc::OperationFree);
        m_memory->unlock();
    }

    connect(&m_timer, &QTimer::timeout, this, &IpcService::onTimer);
    connect(account(), &data::Account::storeStateChanged, this, &IpcService::onStoreStateChanged);
    // The store may have become ready before this service started.
    onStoreStateChanged();
    qCDebug(lcIpcService) << "Initialized shared memory IPC";
}

void IpcService::stop()
{
    m_timer.stop();
    // Released at quit: once the last client has let go of the mailbox, a second start finds no
    // mailbox and knows that nothing would receive its request.
    m_memory.reset();
    AbstractService::stop();
}

void IpcService::onStoreStateChanged()
{
    if (account()->storeState() == data::Account::StoreReady)
        m_timer.start();
}

void IpcService::setStartLink(const QString& link)
{
    m_startLink = link.trimmed();
}

void IpcService::dialStartLinkWhenOnline()
{
    if (m_startLink.isEmpty() || account()->connectionState().value() != data::Account::ConnectionFastForward
        || !account()->devices()->selectedDevice())
        return;
    const QString link = m_startLink;
    m_startLink.clear();
    disconnect(account(), &data::Account::connectionStateChanged, this, &IpcService::dialStartLinkWhenOnline);
    disconnect(account()->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &IpcService::dialStartLinkWhenOnline);
    qCInfo(lcIpcService) << "Dialling the link the client was started with";
    dial(link);
}

void IpcService::onTimer()
{
    if (!m_memory || !m_memory->lock())
        return;
    switch (ipc::operation(*m_memory)) {
    case ipc::OperationActivate:
        ipc::setOperation(*m_memory, ipc::OperationFree);
        Q_EMIT showMainWindowRequested();
        break;
    case ipc::OperationDial:
        dial(ipc::number(*m_memory));
        ipc::setOperation(*m_memory, ipc::OperationFree);
        ipc::setNumber(*m_memory, QString());
        break;
    default:
        break;
    }
    m_memory->unlock();
}

void IpcService::dial(const QString& text)
{
    QString number = text;
    if (util::isDialLink(text)) {
        number = util::numberFromDialLink(text);
        if (number.isEmpty()) {
            qCDebug(lcIpcService).noquote() << "Failed to extract target from url:" << text;
            if (getRegistry()->has<ToastService>()) {
                Q_EMIT getRegistry()->get<ToastService>()->warning(lcIpcService(),
                    tr("Failed to extract number from tel/sip URI, can't dial"), QString(), 5000);
            }
            return;
        }
        // A service code (call forwarding "*21*...#" and the like) changes the user's settings at
        // the PBX: a link that any page or program can open does not dial one unasked.
        if (number.contains(QLatin1Char('*')) || number.contains(QLatin1Char('#'))) {
            qCInfo(lcIpcService) << "A link with a service code waits in the dial field";
            Q_EMIT dialFieldRequested(number);
            return;
        }
    }
    const auto* devices = account()->devices();
    if (!devices->selectedDevice()) {
        if (getRegistry()->has<ToastService>()) {
            Q_EMIT getRegistry()->get<ToastService>()->warning(
                lcIpcService(), tr("No device selected, can't dial"), QString(), 5000);
        }
        return;
    }
    // From the selected device, as the user's own dial would go.
    if (getRegistry()->has<PhonecallService>())
        getRegistry()->get<PhonecallService>()->dial(number);
}

} // namespace service
