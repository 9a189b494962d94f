#include "ui/loader/SlicedIncubationController.h"

namespace ui {

SlicedIncubationController::SlicedIncubationController(QObject* parent)
    : QObject(parent)
{
    // A zero-interval timer, not a posted event: each slice waits for the loop's other work.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        incubateFor(sliceMs);
        if (incubatingObjectCount() == 0)
            m_timer.stop();
    });
}

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer.isActive())
        m_timer.start();
    else if (count == 0)
        m_timer.stop();
}

} // namespace ui
