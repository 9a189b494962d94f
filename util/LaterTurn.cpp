#include "util/LaterTurn.h"

#include <QObject>
#include <QTimer>

namespace util {

void inLaterTurn(QObject* context, std::function<void()> work)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, work = std::move(work)] {
        timer->deleteLater();
        work();
    });
    timer->start();
}

} // namespace util
