#pragma once

#include "data/toast/Toast.h"
#include "service/store/ToastSink.h"
#include "service/store/registry/AbstractService.h"

#include <QList>
#include <QString>

class QLoggingCategory;

namespace service {

// The channel through which services raise toasts without knowing the views: it only emits, the
// toast controller connects every signal to its slot of the same name. Each signal carries the
// logging category of the component that raises the toast; the controller logs the message under
// it. Success, information and warning toasts last 5000 ms unless given another interval; error and
// critical toasts stay until closed (-1). The stores raise their errors through the sink interface.
class ToastService : public AbstractService, public store::ToastSink
{
    Q_OBJECT

public:
    explicit ToastService(QObject* parent = nullptr);

    void init() override;

    // Emits error(). While nothing listens yet (a failure at start, before the toast controller is
    // there) the toast is kept and emitted by emitPending().
    void raiseError(const QLoggingCategory& category, const QString& message, const QString& tag,
        int interval, bool persistent) override;
    // Emits the toasts raised before anyone listened, in order; the toast controller calls it once
    // it has connected.
    void emitPending();

Q_SIGNALS:
    void success(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    void info(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag = QString(),
        int interval = data::ui::Toast::DefaultDuration);
    void warning(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::DefaultDuration);
    void error(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::Permanent, bool persistent = false);
    void critical(const QLoggingCategory& loggingCategory, const QString& message,
        const QString& tag = QString(), int interval = data::ui::Toast::Permanent, bool persistent = false);
    void addCustomToast(const QLoggingCategory& loggingCategory, data::ui::Toast::ToastType type,
        const QString& message, int interval = data::ui::Toast::DefaultDuration,
        const QString& qmlPath = QString(), const QString& tag = QString(), bool persistent = false);
    void removeByTag(const QString& tag);

private:
    struct Pending
    {
        const QLoggingCategory* category;
        QString message;
        QString tag;
        int interval;
        bool persistent;
    };
    QList<Pending> m_pending;
};

} // namespace service
