#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

namespace data::profile {

// One row of the status colour list: its caption, its colour and the profile's colour value
// (1 green to 5 purple).
struct StatusColor
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int colorVal MEMBER colorVal)

public:
    QString name;
    QColor color;
    int colorVal = 0;
};

} // namespace data::profile

Q_DECLARE_METATYPE(data::profile::StatusColor)
