#pragma once

#include "ui/fax/PDFFaxJob.h"
#include "ui/notification/AbstractNotificationController.h"

namespace ui {

// Adds the desktop's own event: a printed document ready to be sent as a fax.
class DesktopNotificationController : public AbstractNotificationController
{
    Q_OBJECT

public:
    explicit DesktopNotificationController(QObject* parent = nullptr);

protected Q_SLOTS:
    void activate() override;
    void deactivate() override;
    virtual void onNewPdfFaxJob(ui::PDFFaxJobPtr job) = 0;

private:
    QMetaObject::Connection m_faxConnection;
};

} // namespace ui
