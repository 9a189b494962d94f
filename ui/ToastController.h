#pragma once

#include "data/ui/Toast.h"
#include "ui/AbstractController.h"
#include "util/QObjectListModel.h"

#include <QVariantMap>

class QLoggingCategory;

namespace ui {

// Minimal stand-in until the client shell lands: the notices shown over the main window. Services
// raise them through service::ToastService or call the controller; the views show its model
// "toasts", one data::ui::Toast per row under the role "object", newest last.
class ToastController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QObjectListModel* toasts READ toasts CONSTANT)

public:
    explicit ToastController(QObject* parent = nullptr);
    ~ToastController() override;

    void initController() override;

    QObjectListModel* toasts() const { return m_toasts; }

    // Shows a toast drawn by the view component qmlPath (the main window's plain toast when empty). A
    // non-empty tag first removes every toast with that tag. The text is logged on the category. A duration
    // of -1 means no timeout.
    void addCustomToast(const QLoggingCategory& category, data::ui::Toast::ToastType type,
        const QString& text, int durationMs, const QString& qmlPath, const QString& tag,
        const QVariantMap& options, bool persistent);

    void info(const QLoggingCategory& category, const QString& text, const QString& tag, int durationMs);
    void success(const QLoggingCategory& category, const QString& text, const QString& tag, int durationMs);
    void error(const QLoggingCategory& category, const QString& text, const QString& tag, int durationMs,
        bool persistent);
    // Asks for a restart: an info toast tagged "RestartToast" drawn by "qvComponents/RestartToast.qml",
    // without timeout. While one is shown, only its text changes.
    void addRestartToast(const QString& restartText);

public Q_SLOTS:
    // Removes every toast whose tag equals the given one.
    void removeByTag(const QString& tag);
    // Removes one toast, as when the user closes it; a persistent toast stays.
    void close(QObject* toast);

private:
    void remove(data::ui::Toast* toast);

    QObjectListModel* m_toasts = nullptr;
};

} // namespace ui
