#pragma once

#include "platform/SelectedText.h"

namespace platform {

// The PRIMARY selection of the X display of $DISPLAY, over a connection of its own: asks the
// selection's owner for it as UTF-8 text and waits a short while for the answer.
class X11SelectedText : public SelectedText
{
    Q_OBJECT

public:
    explicit X11SelectedText(QObject* parent = nullptr);
    ~X11SelectedText() override;

    bool isAvailable() const override { return m_display != nullptr; }
    QString text() override;

private:
    void* m_display = nullptr;
    unsigned long m_window = 0;
};

} // namespace platform
