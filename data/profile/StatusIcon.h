#pragma once

#include <QMetaType>
#include <QString>

namespace data::profile {

// One row of the status icon list: the Material icon's name, the profile's icon value (1 to 34),
// the title of the section it is listed under and its display name.
struct StatusIcon
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int iconVal MEMBER iconVal)
    Q_PROPERTY(QString section MEMBER section)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString icon;
    int iconVal = 0;
    QString section;
    QString name;
};

} // namespace data::profile

Q_DECLARE_METATYPE(data::profile::StatusIcon)
