#include "ui/toast/ToastController.h"

#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "service/store/JournalStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastModel.h"
#include "ui/toast/ToastProxyModel.h"
#include "util/SharedPointerParent.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcToastController, "ui.ToastController")

namespace ui {

namespace {

const QString INFO_TOAST = QStringLiteral("qvComponents/InfoToast.qml");
const QString ERROR_TOAST = QStringLiteral("qvComponents/ErrorToast.qml");
const QString RESTART_TOAST = QStringLiteral("qvComponents/RestartToast.qml");
const QString RESTART_TAG = QStringLiteral("RestartToast");

bool isErrorType(int type)
{
    return type == data::ui::Toast::Error || type == data::ui::Toast::Critical;
}

} // namespace

ToastController::ToastController(QObject* parent)
    : AbstractController(parent)
    , m_model(new ToastModel(this))
    , m_critical(new ToastProxyModel(this))
    , m_error(new ToastProxyModel(this))
    , m_info(new ToastProxyModel(this))
    , m_infinite(new ToastProxyModel(this))
{ }

ToastController::~ToastController() = default;

void ToastController::initController()
{
    m_toastService = getRegistry()->get<service::ToastService>();

    const QList<QPair<ToastProxyModel*, ToastProxyModel::FilterMode>> areas {
        { m_critical, ToastProxyModel::Critical }, { m_error, ToastProxyModel::Error },
        { m_info, ToastProxyModel::Info }, { m_infinite, ToastProxyModel::Infinite }
    };
    for (const auto& [proxy, mode] : areas) {
        proxy->setSourceModel(m_model);
        proxy->setFilterMode(mode);
    }

    service::ToastService* service = m_toastService.data();
    // The signals' own defaults apply before they arrive here, so every argument is passed on.
    connect(service, &service::ToastService::success, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval) {
            success(category, message, tag, interval);
        });
    connect(service, &service::ToastService::info, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval) {
            info(category, message, tag, interval);
        });
    connect(service, &service::ToastService::warning, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval) {
            warning(category, message, tag, interval);
        });
    connect(service, &service::ToastService::error, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval,
            bool persistent) { error(category, message, tag, interval, persistent); });
    connect(service, &service::ToastService::critical, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval,
            bool persistent) { critical(category, message, tag, interval, persistent); });
    connect(service, &service::ToastService::addCustomToast, this,
        [this](const QLoggingCategory& category, data::ui::Toast::ToastType type, const QString& message,
            int interval, const QString& qmlPath, const QString& tag, bool persistent) {
            addCustomToast(category, type, message, interval, qmlPath, tag, QVariantMap(), persistent);
        });
    connect(service, &service::ToastService::removeByTag, this, &ToastController::removeByTag);

    connect(account(), &data::Account::clearData, this, &ToastController::onClearData);
    connect(account()->conversation(), &data::Conversation::couldNotSendFiles, this,
        &ToastController::onCouldNotSendFiles);

    // What went wrong before this controller listened (a store failure at start) is shown now.
    service->emitPending();
}

int ToastController::badgeCount() const
{
    const service::Registry* registry = getRegistry();
    const int unreadJournalEntries = registry && registry->has<service::store::JournalStore>()
        ? registry->get<service::store::JournalStore>()->allUnreadJournalEntries()
        : 0;
    return account()->conversation()->unreadMessagesSum() + unreadJournalEntries;
}

QSharedPointer<data::ui::Toast> ToastController::getToastById(const QUuid& id) const
{
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (const QSharedPointer<data::ui::Toast>& toast : toasts) {
        if (toast->getId() == id)
            return toast;
    }
    return {};
}

QSharedPointer<data::ui::Toast> ToastController::getToastByTag(const QString& tag) const
{
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (const QSharedPointer<data::ui::Toast>& toast : toasts) {
        if (toast->getTag() == tag)
            return toast;
    }
    return {};
}

QString ToastController::colorForType(int type) const
{
    // The toast colours are the same in the light and the dark theme; their names are made once.
    static const QString success = QuveraTheme::HIGHLIGHT_GREEN.name();
    static const QString info = QuveraTheme::HIGHLIGHT_BLUE1.name();
    static const QString warning = QuveraTheme::HIGHLIGHT_YELLOW.name();
    static const QString error = QuveraTheme::HIGHLIGHT_RED.name();
    switch (type) {
    case data::ui::Toast::Success:
        return success;
    case data::ui::Toast::Info:
        return info;
    case data::ui::Toast::Warning:
        return warning;
    case data::ui::Toast::Error:
    case data::ui::Toast::Critical:
        return error;
    }
    return QStringLiteral("grey");
}

void ToastController::successQml(
    const QString& objectName, const QString& message, const QString& tag, int interval)
{
    addStandardToast(
        lcToastController(), data::ui::Toast::Success, message, tag, interval, false, objectName);
}

void ToastController::infoQml(
    const QString& objectName, const QString& message, const QString& tag, int interval)
{
    addStandardToast(lcToastController(), data::ui::Toast::Info, message, tag, interval, false, objectName);
}

void ToastController::warningQml(
    const QString& objectName, const QString& message, const QString& tag, int interval)
{
    addStandardToast(
        lcToastController(), data::ui::Toast::Warning, message, tag, interval, false, objectName);
}

void ToastController::errorQml(
    const QString& objectName, const QString& message, const QString& tag, int interval)
{
    addStandardToast(lcToastController(), data::ui::Toast::Error, message, tag, interval, false, objectName);
}

void ToastController::criticalQml(
    const QString& objectName, const QString& message, const QString& tag, int interval)
{
    addStandardToast(
        lcToastController(), data::ui::Toast::Critical, message, tag, interval, false, objectName);
}

void ToastController::success(
    const QLoggingCategory& loggingCategory, const QString& message, const QString& tag, int interval)
{
    addStandardToast(loggingCategory, data::ui::Toast::Success, message, tag, interval, false, QString());
}

void ToastController::info(
    const QLoggingCategory& loggingCategory, const QString& message, const QString& tag, int interval)
{
    addStandardToast(loggingCategory, data::ui::Toast::Info, message, tag, interval, false, QString());
}

void ToastController::warning(
    const QLoggingCategory& loggingCategory, const QString& message, const QString& tag, int interval)
{
    addStandardToast(loggingCategory, data::ui::Toast::Warning, message, tag, interval, false, QString());
}

void ToastController::error(const QLoggingCategory& loggingCategory, const QString& message,
    const QString& tag, int interval, bool persistent)
{
    addStandardToast(loggingCategory, data::ui::Toast::Error, message, tag, interval, persistent, QString());
}

void ToastController::critical(const QLoggingCategory& loggingCategory, const QString& message,
    const QString& tag, int interval, bool persistent)
{
    addStandardToast(
        loggingCategory, data::ui::Toast::Critical, message, tag, interval, persistent, QString());
}

void ToastController::addCustomToast(const QLoggingCategory& loggingCategory, data::ui::Toast::ToastType type,
    const QString& message, int interval, const QString& qmlPath, const QString& tag,
    const QVariantMap& options, bool persistent)
{
    if (!tag.isEmpty())
        removeByTag(tag);
    logToastMessage(loggingCategory, type, message, QString());
    const QSharedPointer<data::ui::Toast> toast = createToast(tag, message, interval, type, options);
    toast->setQmlPath(qmlPath);
    toast->setPersistent(persistent);
    m_model->addToast(toast);
}

void ToastController::addRestartToast(const QString& restartText)
{
    if (const QSharedPointer<data::ui::Toast> shown = getToastByTag(RESTART_TAG)) {
        shown->setMessage(restartText);
        return;
    }
    logToastMessage(lcToastController(), data::ui::Toast::Info, restartText, QString());
    const QSharedPointer<data::ui::Toast> toast = createToast(
        RESTART_TAG, restartText, data::ui::Toast::Permanent, data::ui::Toast::Info, QVariantMap());
    toast->setQmlPath(RESTART_TOAST);
    m_model->addToast(toast);
}

void ToastController::removeRestartToast()
{
    removeByTag(RESTART_TAG);
}

void ToastController::removeById(const QUuid& id)
{
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (int row = 0; row < toasts.size(); ++row) {
        if (toasts.at(row)->getId() == id) {
            m_model->removeToast(row);
            return;
        }
    }
}

void ToastController::removeToast(data::ui::Toast* toast)
{
    if (toast)
        removeById(toast->getId());
}

void ToastController::removeByTag(const QString& tag)
{
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (const QSharedPointer<data::ui::Toast>& toast : toasts) {
        if (toast->getTag() == tag)
            removeById(toast->getId());
    }
}

void ToastController::removeAndroidPermissionToasts()
{
    QUuid last;
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (const QSharedPointer<data::ui::Toast>& toast : toasts) {
        if (toast->getTag().startsWith(QLatin1String("android.permission")))
            last = toast->getId();
    }
    if (!last.isNull())
        removeById(last);
}

void ToastController::onClearData()
{
    QList<QUuid> ids;
    const QList<QSharedPointer<data::ui::Toast>> toasts = m_model->getToasts();
    for (const QSharedPointer<data::ui::Toast>& toast : toasts) {
        if (!toast->persistent())
            ids << toast->getId();
    }
    for (const QUuid& id : std::as_const(ids))
        removeById(id);
}

void ToastController::onCouldNotSendFiles(const QStringList& files)
{
    warning(lcToastController(), tr("Can not send %1").arg(files.join(QStringLiteral(", "))), QString(),
        data::ui::Toast::DefaultDuration);
}

void ToastController::addStandardToast(const QLoggingCategory& category, data::ui::Toast::ToastType type,
    const QString& message, const QString& tag, int interval, bool persistent, const QString& viewName)
{
    if (!tag.isEmpty())
        removeByTag(tag);
    logToastMessage(category, type, message, viewName);
    const QSharedPointer<data::ui::Toast> toast = createToast(tag, message, interval, type, QVariantMap());
    if (isErrorType(type) || persistent)
        toast->setQmlPath(ERROR_TOAST);
    toast->setPersistent(persistent);
    m_model->addToast(toast);
}

QSharedPointer<data::ui::Toast> ToastController::createToast(const QString& tag, const QString& message,
    int interval, data::ui::Toast::ToastType type, const QVariantMap& options)
{
    // Owned by the model's shared pointers; the shared parent only keeps the QML engine from
    // taking it over.
    QSharedPointer<data::ui::Toast> toast(
        new data::ui::Toast(tag, message, interval, type, options, util::qvSharedPointerHolder()));
    toast->setColor(colorForType(type));
    return toast;
}

void ToastController::logToastMessage(
    const QLoggingCategory& category, int type, const QString& message, const QString& viewName) const
{
    // Nothing is formatted for a category that is off.
    const bool errorType = isErrorType(type);
    if (errorType ? !category.isCriticalEnabled() : !category.isInfoEnabled())
        return;
    const QString prefix
        = viewName.isEmpty() ? QStringLiteral("[Toast]") : QStringLiteral("[Toast QML:%1]").arg(viewName);
    QMessageLogger logger(nullptr, 0, nullptr, category.categoryName());
    if (errorType)
        logger.critical().noquote() << prefix << message;
    else
        logger.info().noquote() << prefix << message;
}

} // namespace ui
