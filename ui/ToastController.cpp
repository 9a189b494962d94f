/*
 * Keeps the list model of the toasts on display and turns the signals of the toast service into
 * entries. Apart from the restart toast, which has its own path, new toasts go through
 * addCustomToast(): it replaces a toast with the same tag, logs the text, appends the entry and
 * arms its timer. Expiry, closing and removal by tag all end in remove(), which takes the row out
 * of the model before the object is deleted.
 */
#include "ui/ToastController.h"

#include "service/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "util/QObjectListModel.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcToastController, "ui.ToastController")

namespace ui {

namespace {

const QString ERROR_TOAST = QStringLiteral("qvComponents/ErrorToast.qml");
const QString RESTART_TOAST = QStringLiteral("qvComponents/RestartToast.qml");
const QString RESTART_TAG = QStringLiteral("RestartToast");

// Logs under the category that the caller passes, at info level whatever the type of the toast.
// Without noquote() the text would appear in quotation marks.
void logText(const QLoggingCategory& category, const QString& text)
{
    if (category.isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).info().noquote() << text;
}

} // namespace

ToastController::ToastController(QObject* parent)
    : AbstractController(parent)
    , m_toasts(new QObjectListModel(this))
{ }

ToastController::~ToastController() = default;

void ToastController::initController()
{
    const QSharedPointer<service::ToastService> service = getRegistry()->get<service::ToastService>();
    connect(service.data(), &service::ToastService::error, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval,
            bool persistent) { error(category, message, tag, interval, persistent); });
    // Unlike error(), this passes no QML path of its own, only the Critical type.
    connect(service.data(), &service::ToastService::critical, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval,
            bool persistent) {
            addCustomToast(category, data::ui::Toast::Critical, message, interval, QString(), tag, {}, persistent);
        });
    connect(service.data(), &service::ToastService::warning, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval) {
            addCustomToast(category, data::ui::Toast::Warning, message, interval, QString(), tag, {}, false);
        });
    connect(service.data(), &service::ToastService::success, this,
        [this](const QLoggingCategory& category, const QString& message, const QString& tag, int interval) {
            success(category, message, tag, interval);
        });
    connect(service.data(), &service::ToastService::removeByTag, this, &ToastController::removeByTag);
    connect(service.data(), &service::ToastService::addCustomToast, this,
        [this](const QLoggingCategory& category, data::ui::Toast::ToastType type, const QString& message,
            int interval, const QString& qmlPath, const QString& tag, bool persistent) {
            addCustomToast(category, type, message, interval, qmlPath, tag, {}, persistent);
        });
    // What went wrong before this controller listened (a store failure at start) is shown now.
    service->emitPending();
}

void ToastController::addCustomToast(const QLoggingCategory& category, data::ui::Toast::ToastType type,
    const QString& text, int durationMs, const QString& qmlPath, const QString& tag,
    const QVariantMap& options, bool persistent)
{
    // A tagged toast replaces its predecessor: two errors tagged "net" leave one row, with the
    // second text, at the end of the list. Untagged toasts pile up; without this check an empty
    // tag would match and remove all of them.
    if (!tag.isEmpty())
        removeByTag(tag);
    logText(category, text);
    auto* toast = new data::ui::Toast(tag, text, durationMs, type, options, qmlPath, persistent, this);
    m_toasts->append(toast);
    // Zero or a negative duration means no expiry. The toast is the timer's context object, so if
    // it is closed and deleted after 1000 of its 5000 ms, the callback never runs on a dangling
    // pointer.
    if (durationMs > 0)
        QTimer::singleShot(durationMs, toast, [this, toast] { remove(toast); });
}

void ToastController::info(
    const QLoggingCategory& category, const QString& text, const QString& tag, int durationMs)
{
    addCustomToast(category, data::ui::Toast::Info, text, durationMs, QString(), tag, {}, false);
}

void ToastController::success(
    const QLoggingCategory& category, const QString& text, const QString& tag, int durationMs)
{
    addCustomToast(category, data::ui::Toast::Success, text, durationMs, QString(), tag, {}, false);
}

void ToastController::error(const QLoggingCategory& category, const QString& text, const QString& tag,
    int durationMs, bool persistent)
{
    addCustomToast(category, data::ui::Toast::Error, text, durationMs, ERROR_TOAST, tag, {}, persistent);
}

void ToastController::addRestartToast(const QString& restartText)
{
    bool shown = false;
    for (QObject* object : m_toasts->objectList())
        shown = shown || static_cast<data::ui::Toast*>(object)->tag() == RESTART_TAG;
    // A repeated request replaces the toast with the new text, but only the first one is logged
    // while the toast is shown.
    if (shown)
        removeByTag(RESTART_TAG);
    else
        logText(lcToastController(), restartText);
    // Appended directly with a duration of -1, so no timer is armed: it stays until it is closed
    // or removed by its tag.
    m_toasts->append(new data::ui::Toast(
        RESTART_TAG, restartText, -1, data::ui::Toast::Info, {}, RESTART_TOAST, false, this));
}

void ToastController::removeByTag(const QString& tag)
{
    // The loop runs over a copy of the list, because remove() changes the model's own list on the
    // way.
    const QList<QObject*> shown = m_toasts->objectList();
    for (QObject* object : shown) {
        auto* toast = static_cast<data::ui::Toast*>(object);
        if (toast->tag() == tag)
            remove(toast);
    }
}

void ToastController::close(QObject* object)
{
    // The cast gives null for a null pointer or an object of another type, and the call then does
    // nothing.
    auto* toast = qobject_cast<data::ui::Toast*>(object);
    // Only this path respects the persistent flag; the timer and removal by tag take such a toast
    // away too.
    if (toast && !toast->persistent())
        remove(toast);
}

void ToastController::remove(data::ui::Toast* toast)
{
    // A toast that has left the model but still awaits deletion is not found, so a second call has
    // no effect.
    const int row = m_toasts->indexOf(toast);
    if (row < 0)
        return;
    m_toasts->removeAt(row);
    // Deletion waits for the event loop, since the call may come from the toast's own timer
    // callback or from QML that still uses the object.
    toast->deleteLater();
}

} // namespace ui
