#pragma once

#include "event.pb.h"

#include <QString>

namespace testsupport {

// Events of the server's event stream as the simulator hands them out, stamped now.
// A text from source to target.
qv::proto::event::Event textEvent(const QString& source, const QString& target, const QString& text);
// A file from source to target, by its shown name.
qv::proto::event::Event fileEvent(const QString& source, const QString& target, const QString& fileName);

} // namespace testsupport
