#pragma once

#include <QString>

#include <string>

namespace qv::cmd {

// Text fields of the legacy wire as QStrings. The words that such fields take from a small fixed set
// (event types, label and entry types, device types and capabilities) are shared QStrings made once,
// so that the commands of every message do not convert and allocate them again.
class WireText
{
public:
    // The text of a field whose values are words of the protocol: a shared string when the word is
    // a known one, else a new one.
    static QString word(const std::string& wire);
    // The text of a field that repeats an earlier field of the same message: the earlier text
    // shared when the two are equal, else a new string.
    static QString same(const std::string& wire, const std::string& earlierWire, const QString& earlier);
    // The text of a field whose values recur from message to message (names, numbers, devices and
    // resources of the same calls and users): the string made for the last equal value is shared
    // while it stays in a small cache of this thread, else a new one.
    static QString recurring(const std::string& wire);
};

} // namespace qv::cmd
