#pragma once

#include "ui/AbstractController.h"

namespace ui {

// Minimal stand-in until the client shell lands: tells whether the main window is visible, asks
// for it to be shown and restarts the application.
class MainFormController : public AbstractController
{
    Q_OBJECT

public:
    explicit MainFormController(QObject* parent = nullptr);

    void initController() override;

    bool isMainFormVisible() const;
    Q_INVOKABLE void restartApplication();

Q_SIGNALS:
    void showMainForm();
    // Settings.
    void openSettings(const QString& section = QString());

private:
    void onShowMainForm();
};

} // namespace ui
