#pragma once

#include "service/registry/AbstractService.h"
#include "service/store/ToastSink.h"

#include <QList>
#include <QString>

class QLoggingCategory;

namespace service {

// Minimal stand-in until the client shell lands: the signal through which services raise an error
// toast; the toast controller shows it. The stores raise theirs through the sink interface.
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
