#pragma once

#include "ui/followme/DelayModel.h"

namespace ui {

// The delays of the profile action that changes follow-me, with "Keep" (-1) first: the action
// leaves that delay as it is.
class ProfileDelayModel : public ui::DelayModel
{
    Q_OBJECT

public:
    explicit ProfileDelayModel(QObject* parent = nullptr);
    ~ProfileDelayModel() override;

protected:
    QVariant displayValue(int value) const override;
};

} // namespace ui
