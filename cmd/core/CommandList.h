#pragma once

#include "cmd/core/Command.h"

#include <QList>

namespace qv::cmd {

// A command that consists of an ordered list of sub-commands, held by value in the order in which
// they were appended (for a received message: the order of the repeated field). Copying the
// command copies the items.
template<typename T, typename Base = Command>
class CommandList : public Base
{
public:
    CommandList(QString cmdModule, QString cmdTagName)
        : Base(std::move(cmdModule), std::move(cmdTagName))
    { }

    QList<T> items;
};

} // namespace qv::cmd
