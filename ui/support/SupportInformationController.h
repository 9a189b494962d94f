#pragma once

#include "ui/controller/AbstractController.h"

#include <QDir>
#include <QSharedPointer>
#include <QString>

namespace service {
class ToastService;
}

namespace ui {

class PlatformController;

// "Create support information": packs the user directory (without databases, secrets, locks and
// archives), a copy of the log database and the system information into a zip file in the folder
// the user chose, on a worker thread, then tells the user and opens the folder. One run at a time.
class SupportInformationController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SupportInformationController(QObject* parent = nullptr);
    ~SupportInformationController() override;

    void initController() override;

    bool busy() const { return m_busy; }

    // folder: a local path or a "file://" URL.
    Q_INVOKABLE void createSupportInformation(const QString& folder = QString());

    // The last zip written, empty before the first.
    QString lastZipPath() const { return m_lastZipPath; }

Q_SIGNALS:
    // With the staging directory, on the worker thread, just before it is zipped: platform code
    // that adds its logs connects directly.
    void gatherPlatformSpecificLogs(QDir dir);
    void busyChanged();
    // A run has ended; zipPath is empty when it failed.
    void finished(const QString& zipPath);

private:
    void setBusy(bool busy);
    void fail();

    QSharedPointer<service::ToastService> m_toastService;
    QSharedPointer<PlatformController> m_platformController;
    QString m_lastZipPath;
    bool m_busy = false;
};

} // namespace ui
