#pragma once

#include "service/registry/AbstractService.h"

class QLoggingCategory;

namespace service {

// Minimal stand-in until the client shell lands: the signal through which services raise an error
// toast; the toast controller shows it.
class ToastService : public AbstractService
{
    Q_OBJECT

public:
    explicit ToastService(QObject* parent = nullptr);

    void init() override;

Q_SIGNALS:
    void error(const QLoggingCategory& loggingCategory, const QString& message, const QString& tag,
        int interval, bool persistent);
};

} // namespace service
