#pragma once

#include <QObject>

namespace platform {

// The count on the client's icon in the desktop's launcher or dock; 0 or less shows none.
class LauncherBadge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~LauncherBadge() override = default;

    virtual void setCount(int count) = 0;
};

} // namespace platform
