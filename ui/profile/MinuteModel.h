#pragma once

#include "ui/profile/TwoDigitListModel.h"

namespace ui {

// The minutes 0 to 59 of the time-trigger page.
class MinuteModel : public ui::TwoDigitListModel
{
    Q_OBJECT

public:
    explicit MinuteModel(QObject* parent = nullptr);
    ~MinuteModel() override;
};

} // namespace ui
