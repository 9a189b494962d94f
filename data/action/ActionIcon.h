#pragma once

#include <QMetaType>
#include <QString>

namespace data::action {

// One row of the action icon list: the Material icon's name, the action's icon value (0 to 20) and
// its display name.
struct ActionIcon
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int iconVal MEMBER iconVal)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString icon;
    int iconVal = 0;
    QString name;
};

} // namespace data::action

Q_DECLARE_METATYPE(data::action::ActionIcon)
