#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace bench {

// Runs the event loop until the condition holds, looking every millisecond (QTest::qWaitFor
// sleeps 10 ms between looks, which would blur the figures).
inline bool waitUntil(const std::function<bool()>& done, int timeout = 10000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace bench
