#pragma once

#include "service/store/registry/AbstractDynamicService.h"

namespace ui {

// A dynamic service that is visible to QML under its objectName exactly while it is started.
class AbstractDynamicController : public service::AbstractDynamicService
{
    Q_OBJECT

public:
    explicit AbstractDynamicController(QObject* parent = nullptr);

    void initService() override;
    void onStarted() override;
    void onStopped() override;

    virtual void initController() = 0;
    virtual void onControllerStarted();
    virtual void onControllerStopped();

private:
    void publish(QObject* object);
};

} // namespace ui
