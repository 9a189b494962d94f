#include "ui/platform/PlatformController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/client/ClientController.h"
#include "util/ClientVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace ui {

namespace {

// The system word of the User-Agent.
#if defined(Q_OS_MACOS)
const QString SYSTEM = QStringLiteral("macos");
#elif defined(Q_OS_WIN)
const QString SYSTEM = QStringLiteral("windows");
#else
const QString SYSTEM = QStringLiteral("linux");
#endif

} // namespace

PlatformController::PlatformController(QObject* parent)
    : AbstractController(parent)
{ }

PlatformController::~PlatformController() = default;

void PlatformController::initController()
{
    m_platformService = getRegistry()->get<service::PlatformService>();
    setOsVersion(QSysInfo::productVersion());
    connect(m_platformService.data(), &service::PlatformService::wakeup, this, &PlatformController::wakeup);
}

QString PlatformController::os() const
{
    return qApp ? qApp->property("CLIENTINFO_OS").toString() : QString();
}

void PlatformController::setOsVersion(const QString& version)
{
    if (version == m_osVersion)
        return;
    m_osVersion = version;
    Q_EMIT osVersionChanged();
}

QString PlatformController::systemInformation() const
{
    return m_platformService ? m_platformService->systemInformation(false) : QString();
}

QString PlatformController::appDisplayVersion() const
{
    return service::PlatformService::applicationVersion();
}

QString PlatformController::appInstallationId() const
{
    return service::SettingsStore::installationId().toString(QUuid::WithBraces);
}

QString PlatformController::toLocalPath(const QString& path) const
{
    return QDir::toNativeSeparators(QUrl(path, QUrl::TolerantMode).toLocalFile());
}

QString PlatformController::createClientUserAgent(const QString& text) const
{
    const QString format = service::PlatformService::IsRemoteDesktopEnvironment()
        ? QStringLiteral("quvera_Client / %1 (%2 %3 %4 RDP) %5 %6 %7")
        : QStringLiteral("quvera_Client / %1 (%2 %3 %4) %5 %6 %7");
    const QString version = QVersionNumber::fromString(QSysInfo::productVersion()).toString();
    // The signed-in user's appliance, as the API token names it; empty before the first sign-in.
    const QString appliance = account() ? account()->environment()->applianceId() : QString();
    const QString language = getRegistry()->has<ClientController>()
        ? getRegistry()->get<ClientController>()->currentLanguage()
        : QString();
    // One pass, so that a "%" inside a value stays as it is.
    return format.arg(
        text, SYSTEM, version, QSysInfo::currentCpuArchitecture(), appInstallationId(), appliance, language);
}

QVersionNumber PlatformController::clientVersionToQVersion(const QString& text)
{
    return util::clientVersionToQVersion(text);
}

} // namespace ui
