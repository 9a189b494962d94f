#include "FakeSleepMonitor.h"

bool FakeSleepMonitor::isAvailable() const
{
    return true;
}

void FakeSleepMonitor::sleep()
{
    emit aboutToSleep();
}

void FakeSleepMonitor::wake()
{
    emit wokeUp();
}
