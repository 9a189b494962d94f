#pragma once

#include <QString>
#include <QtGlobal>

namespace data {

// A number of seconds as text: "1 hours 2 min 3 sec", "2 min 3 sec" or "3 sec".
QString formatDuration(quint64 seconds);

} // namespace data
