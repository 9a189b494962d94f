#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

namespace benchmarks {

// Hands frames to a transport's receive slot through a signal connection, as its WebSocket does:
// a call by the slot's name would normalise the name on every frame.
class FrameFeeder : public QObject
{
    Q_OBJECT

public:
    // Connects frame() to the receiver's slot of that signature (a private slot too).
    bool attach(QObject* receiver, const char* slot)
    {
        return bool(connect(this, SIGNAL(frame(QByteArray)), receiver, slot, Qt::DirectConnection));
    }

    // The frames of one read of the socket, then what the receiver posted to itself meanwhile,
    // which the event loop runs before the next read.
    template<typename Frames>
    void read(const Frames& frames)
    {
        for (const QByteArray& bytes : frames)
            emit frame(bytes);
        QCoreApplication::sendPostedEvents();
    }

Q_SIGNALS:
    void frame(const QByteArray& bytes);
};

} // namespace benchmarks
