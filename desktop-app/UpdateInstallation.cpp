#include "desktop-app/UpdateInstallation.h"

#include <QApplication>

bool checkAndInstallUpdate(QApplication& application)
{
    Q_UNUSED(application);
    return false;
}
