#pragma once

#include "platform/SelectedText.h"

namespace platform {

// For systems without a selection that other programs can read.
class DummySelectedText : public SelectedText
{
    Q_OBJECT

public:
    using SelectedText::SelectedText;

    bool isAvailable() const override { return false; }
    QString text() override { return QString(); }
};

} // namespace platform
