#include "ui/profile/HourModel.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"

namespace ui {

HourModel::HourModel(data::Account* account)
    : TwoDigitListModel(account)
    , m_account(account)
{
    fill();
    if (account && account->environment())
        connect(account->environment(), &data::Environment::amPmChanged, this, &HourModel::fill);
}

HourModel::~HourModel() = default;

void HourModel::fill()
{
    const bool twelveHour = m_account && m_account->environment() && m_account->environment()->amPm();
    QList<int> hours;
    const int first = twelveHour ? 1 : 0;
    const int last = twelveHour ? 12 : 23;
    for (int hour = first; hour <= last; ++hour)
        hours.append(hour);
    setValues(hours);
}

} // namespace ui
