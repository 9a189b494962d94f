#pragma once

#include "ui/profile/TwoDigitListModel.h"

#include <QPointer>

namespace data {
class Account;
}

namespace ui {

// The hours of the time-trigger page: 1 to 12 when the account shows a 12-hour clock, else 0 to
// 23. It follows a change of that setting (one model reset).
class HourModel : public ui::TwoDigitListModel
{
    Q_OBJECT

public:
    // The account is also the parent.
    explicit HourModel(data::Account* account);
    ~HourModel() override;

private:
    void fill();

    QPointer<data::Account> m_account;
};

} // namespace ui
