#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

namespace ui {

// Makes what the views make in the background (the asynchronous loaders) ten milliseconds at a
// time, each slice in a turn of the event loop of its own. The window's own controller chains its
// slices through posted events, which the loop delivers in one pass: a turn of 15-20 ms after each
// frame, back to back with the next frame, in which no timer and no input got a turn.
class SlicedIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    explicit SlicedIncubationController(QObject* parent = nullptr);

    static constexpr int sliceMs = 10;

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer m_timer;
};

} // namespace ui
