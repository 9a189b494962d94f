#include "util/ui/Callback.h"

namespace util::ui {

Callback::Callback(QObject* parent)
    : QObject(parent)
{ }

} // namespace util::ui
