#include "ui/profile/MinuteModel.h"

namespace ui {

MinuteModel::MinuteModel(QObject* parent)
    : TwoDigitListModel(parent)
{
    QList<int> minutes;
    for (int minute = 0; minute < 60; ++minute)
        minutes.append(minute);
    setValues(minutes);
}

MinuteModel::~MinuteModel() = default;

} // namespace ui
