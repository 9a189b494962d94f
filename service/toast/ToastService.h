#pragma once

#include "data/ui/Toast.h"
#include "service/registry/AbstractService.h"
#include "service/store/ToastSink.h"

#include <QList>
#include <QString>

class QLoggingCategory;

namespace service {

// Minimal stand-in until the client shell lands: the signals through which services raise toasts;
// the toast controller shows them. An interval of -1 means the default display time; an empty tag
// means none. The stores raise their errors through the sink interface.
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
    void error(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag,
        int interval, bool persistent);
    void critical(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag,
        int interval, bool persistent);
    void warning(
        const QLoggingCategory& loggingCategory, const QString& message, const QString& tag, int interval);
    void success(
        const QLoggingCategory& loggingCategory, const QString& message, const QString& tag, int interval);
    void removeByTag(const QString& tag);
    void addCustomToast(const QLoggingCategory& loggingCategory, data::ui::Toast::ToastType type,
        const QString& message, int interval, const QString& qmlPath, const QString& tag, bool persistent);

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
