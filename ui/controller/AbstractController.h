#pragma once

#include "service/store/registry/AbstractService.h"

namespace ui {

// A service that publishes itself to QML as the root-context property named by its objectName,
// then initialises itself in initController().
class AbstractController : public service::AbstractService
{
    Q_OBJECT

public:
    explicit AbstractController(QObject* parent = nullptr);

    void init() override;
    virtual void initController() = 0;
};

} // namespace ui
