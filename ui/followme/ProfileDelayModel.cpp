#include "ui/followme/ProfileDelayModel.h"

#include <QCoreApplication>

namespace ui {

ProfileDelayModel::ProfileDelayModel(QObject* parent)
    : DelayModel({ -1, 0, 1, 3, 5, 10, 15, 20 }, parent)
{ }

ProfileDelayModel::~ProfileDelayModel() = default;

QVariant ProfileDelayModel::displayValue(int value) const
{
    if (value == -1)
        return QCoreApplication::translate("ui::ProfileDelayModel", "Keep");
    return value;
}

} // namespace ui
