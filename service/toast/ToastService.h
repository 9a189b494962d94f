#pragma once

#include "service/registry/AbstractService.h"
#include "service/store/ToastSink.h"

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

    // Emits error().
    void raiseError(const QLoggingCategory& category, const QString& message, const QString& tag,
        int interval, bool persistent) override;

Q_SIGNALS:
    void error(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag,
        int interval, bool persistent);
};

} // namespace service
