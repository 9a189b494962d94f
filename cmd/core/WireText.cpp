/*
 * Converts UTF-8 wire strings to QStrings while saving allocations in three ways: a fixed table
 * shared by all threads, a per-thread cache of recent values, and reuse of a field already
 * converted. Each way falls back to QString::fromStdString, so the characters of the result do not
 * depend on the path taken, only the sharing does.
 */
#include "cmd/core/WireText.h"

#include <array>
#include <functional>
#include <string_view>

namespace qv::cmd {

namespace {

struct Word
{
    // A view, not a copy: it must point at something that outlives the table, as the string
    // literals below do.
    std::string_view wire;
    QString text;
};

// The words that the PBX sends in type fields, as it spells them.
const std::array<Word, 27>& words()
{
    // Built on the first call, which the language makes thread-safe, and only read afterwards. The
    // count 27 is written here and in the return type, so a new word means changing both.
    static const std::array<Word, 27> table { {
        { "ringing", QStringLiteral("ringing") },
        { "busy", QStringLiteral("busy") },
        { "hold", QStringLiteral("hold") },
        { "unhold", QStringLiteral("unhold") },
        { "hangup", QStringLiteral("hangup") },
        { "precall", QStringLiteral("precall") },
        { "postcall", QStringLiteral("postcall") },
        { "gone", QStringLiteral("gone") },
        { "available", QStringLiteral("available") },
        { "transfer", QStringLiteral("transfer") },
        { "redirect", QStringLiteral("redirect") },
        { "rename", QStringLiteral("rename") },
        { "start", QStringLiteral("start") },
        { "stop", QStringLiteral("stop") },
        { "auto", QStringLiteral("auto") },
        { "ADD", QStringLiteral("ADD") },
        { "UPDATE", QStringLiteral("UPDATE") },
        { "REMOVE", QStringLiteral("REMOVE") },
        { "Generic", QStringLiteral("Generic") },
        { "Skill", QStringLiteral("Skill") },
        { "person", QStringLiteral("person") },
        { "company", QStringLiteral("company") },
        { "SIP Phone", QStringLiteral("SIP Phone") },
        { "Integrated Softphone", QStringLiteral("Integrated Softphone") },
        { "dial", QStringLiteral("dial") },
        { "conference", QStringLiteral("conference") },
        { "dtmf", QStringLiteral("dtmf") },
    } };
    return table;
}

} // namespace

QString WireText::word(const std::string& wire)
{
    // A linear search with exact comparison: "ADD" is found, while "add" passes all entries and
    // gets a new string.
    for (const Word& known : words()) {
        if (known.wire == wire)
            return known.text;
    }
    return QString::fromStdString(wire);
}

QString WireText::recurring(const std::string& wire)
{
    // Empty input gives a null QString and leaves the cache untouched.
    if (wire.empty())
        return QString();
    // Direct-mapped by the value's hash: a lookup costs a hash and one comparison, far less than
    // converting and allocating, and a value that does not recur only takes over its slot.
    struct Slot
    {
        std::string wire;
        QString text;
    };
    constexpr std::size_t kSlots = 256;
    thread_local std::array<Slot, kSlots> cache;
    // Hashes 5 and 261 both map to slot 5, so such values evict each other; the comparison of the
    // full text below prevents one from being returned for the other.
    Slot& slot = cache[std::hash<std::string_view>()(wire) % kSlots];
    if (slot.wire != wire) {
        slot.wire = wire;
        slot.text = QString::fromStdString(wire);
    }
    // Returned by value, so the caller's text survives when the slot is overwritten later.
    return slot.text;
}

QString WireText::same(const std::string& wire, const std::string& earlierWire, const QString& earlier)
{
    // The earlier text is trusted to be the conversion of earlierWire; nothing here checks that
    // the two belong together.
    return wire == earlierWire ? earlier : QString::fromStdString(wire);
}

} // namespace qv::cmd
