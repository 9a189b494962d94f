#include "ui/support/SupportInformationController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "platform/factory/Platform.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/platform/PlatformController.h"
#include "ui/support/SupportBundle.h"
#include "util/file/FileUtil.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

namespace ui {

Q_LOGGING_CATEGORY(lcSupportInformation, "service.SupportInformationController")

namespace {

const QString toastTag = QStringLiteral("supportinfo");
constexpr int toastDuration = 5000;

} // namespace

SupportInformationController::SupportInformationController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("SupportInformationController"));
}

SupportInformationController::~SupportInformationController() = default;

void SupportInformationController::initController()
{
    service::Registry* registry = getRegistry();
    m_toastService = registry->get<service::ToastService>();
    if (registry->has<PlatformController>())
        m_platformController = registry->get<PlatformController>();
}

void SupportInformationController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void SupportInformationController::fail()
{
    if (m_toastService) {
        emit m_toastService->warning(
            lcSupportInformation(), tr("Failed to create support information."), toastTag, toastDuration);
    }
}

void SupportInformationController::createSupportInformation(const QString& folder)
{
    if (m_busy) {
        qCInfo(lcSupportInformation) << "Support information is being created already";
        return;
    }
    const QString userDir = service::SettingsStore::findUserDir().absolutePath();
    if (folder.isEmpty() || userDir.isEmpty()) {
        fail();
        return;
    }
    SupportBundle::Input input;
    input.userDir = userDir;
    input.logDbPath = account()->environment()->logDbPath();
    input.systemInformation = m_platformController ? m_platformController->systemInformation() : QString();
    input.targetFolder = util::FileUtil::toLocalPath(folder);
    const QPointer<SupportInformationController> self(this);
    input.beforeZip = [self](const QDir& dir) {
        if (self)
            emit self->gatherPlatformSpecificLogs(dir);
    };
    setBusy(true);
    const QString target = input.targetFolder;
    QThreadPool::globalInstance()->start([self, input, target] {
        const SupportBundle::Result result = SupportBundle::create(input);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result, target] {
                if (!self)
                    return;
                self->setBusy(false);
                if (!result.ok) {
                    if (!result.stagingFailed)
                        self->fail();
                    emit self->finished(QString());
                    return;
                }
                self->m_lastZipPath = result.zipPath;
                qCInfo(lcSupportInformation) << "Support information written";
                if (self->m_toastService) {
                    emit self->m_toastService->success(lcSupportInformation(),
                        tr("Support information saved in the download folder."), toastTag, toastDuration);
                }
                // A local path, so that a "#" or "?" in a folder's name stays part of the name.
                platform::openWithDesktop(QUrl::fromLocalFile(target));
                emit self->finished(result.zipPath);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ui
