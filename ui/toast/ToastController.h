#pragma once

#include "data/toast/Toast.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QUuid>
#include <QVariantMap>

class QLoggingCategory;

namespace service {
class ToastService;
}

namespace ui {

class QuveraTheme;
class ToastModel;
class ToastProxyModel;

// Owner of every toast. Code that holds it calls its slots, services emit the signals of
// service::ToastService (connected to the slots of the same names) and views call the *Qml methods.
// Each toast is logged once under the caller's category and lands in the toast model; the four
// proxies split the model into the areas of the main window. Expiry belongs to the toast's view
// component: the controller keeps a toast until something removes it.
class ToastController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/toast/ToastModel.h")
    Q_MOC_INCLUDE("ui/toast/ToastProxyModel.h")
    Q_PROPERTY(ui::ToastModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel* criticalToastProxyModel READ criticalToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel* errorToastProxyModel READ errorToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel* infoToastProxyModel READ infoToastProxyModel CONSTANT)
    Q_PROPERTY(ui::ToastProxyModel* infiniteToastProxyModel READ infiniteToastProxyModel CONSTANT)
    Q_PROPERTY(int permanent READ permanent CONSTANT)

public:
    explicit ToastController(QObject* parent = nullptr);
    ~ToastController() override;

    void initController() override;

    ToastModel* toasts() const { return m_model; }
    ToastProxyModel* criticalToastProxyModel() const { return m_critical; }
    ToastProxyModel* errorToastProxyModel() const { return m_error; }
    ToastProxyModel* infoToastProxyModel() const { return m_info; }
    ToastProxyModel* infiniteToastProxyModel() const { return m_infinite; }
    int permanent() const { return data::ui::Toast::Permanent; }

    // The number on the application badge: unread chat messages and unread call-history entries.
    int badgeCount() const;
    // The first toast in model order with that id or tag; null when there is none.
    QSharedPointer<data::ui::Toast> getToastById(const QUuid& id) const;
    QSharedPointer<data::ui::Toast> getToastByTag(const QString& tag) const;

    // The colour of a toast type, as "#rrggbb"; "grey" for an unknown type.
    QString colorForType(int type) const;

    // The views' calls, logged under "controller.ToastController" with the view's objectName.
    Q_INVOKABLE void successQml(const QString& objectName, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    Q_INVOKABLE void infoQml(const QString& objectName, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    Q_INVOKABLE void warningQml(const QString& objectName, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    Q_INVOKABLE void errorQml(const QString& objectName, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    Q_INVOKABLE void criticalQml(const QString& objectName, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);

public Q_SLOTS:
    void success(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    void info(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag = QString(),
        int interval = data::ui::Toast::DefaultDuration);
    void warning(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    void error(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration,
        bool persistent = false);
    void critical(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration,
        bool persistent = false);
    // A toast drawn by the view component qmlPath (taken as given, also when empty), which copies
    // the options onto itself.
    void addCustomToast(const QLoggingCategory& loggingCategory, data::ui::Toast::ToastType type,
        const QString& message, int interval = data::ui::Toast::DefaultDuration,
        const QString& qmlPath = QString(), const QString& tag = QString(),
        const QVariantMap& options = QVariantMap(), bool persistent = false);
    // Shows the restart toast, or replaces the text of the one shown.
    void addRestartToast(const QString& restartText);
    void removeRestartToast();
    void removeById(const QUuid& id);
    // Removes that toast (a toast's own close button); nothing for none.
    void removeToast(data::ui::Toast* toast);
    // Removes every toast whose tag equals tag; an empty tag removes the untagged toasts.
    void removeByTag(const QString& tag);
    // Removes the last toast whose tag begins with "android.permission".
    void removeAndroidPermissionToasts();

private Q_SLOTS:
    void onClearData();
    void onCouldNotSendFiles(const QStringList& files);

private:
    void addStandardToast(const QLoggingCategory& category, data::ui::Toast::ToastType type,
        const QString& message, const QString& tag, int interval, bool persistent, const QString& viewName);
    QSharedPointer<data::ui::Toast> createToast(const QString& tag, const QString& message, int interval,
        data::ui::Toast::ToastType type, const QVariantMap& options);
    void logToastMessage(
        const QLoggingCategory& category, int type, const QString& message, const QString& viewName) const;

    ToastModel* m_model = nullptr;
    ToastProxyModel* m_critical = nullptr;
    ToastProxyModel* m_error = nullptr;
    ToastProxyModel* m_info = nullptr;
    ToastProxyModel* m_infinite = nullptr;
    QSharedPointer<service::ToastService> m_toastService;
};

} // namespace ui
