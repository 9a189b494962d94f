#pragma once

#include <QString>

#include <memory>

class QQmlApplicationEngine;

// The window that tells the user why the client cannot start, shown while no other view exists
// yet (with a QML engine of its own, since the views' engine is made later in the start). It is
// shown while the object lives; the application's event loop ends when the user closes it.
class StartFailureWindow
{
public:
    explicit StartFailureWindow(const QString& message);
    ~StartFailureWindow();

    StartFailureWindow(const StartFailureWindow&) = delete;
    StartFailureWindow& operator=(const StartFailureWindow&) = delete;

    // False when no window could be made.
    bool isShown() const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
