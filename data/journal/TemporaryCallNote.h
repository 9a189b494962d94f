#pragma once

#include <QString>
#include <QtGlobal>

namespace data {

// A note typed during a call, kept under the call's phone number until the call's history entry
// exists and the note can be sent as a note of that entry. Memory only.
struct TemporaryCallNote
{
    // The call's chain on the PBX; the history entry's record names the same chain.
    QString callChainId;
    QString phonecallId;
    // The number as the call shows it; one note per number.
    QString phoneNumber;
    bool outbound = false;
    QString displayName;
    QString avatarId;
    QString text;
    // A data::JournalAnnotation::NoteSymbol.
    int symbol = 0;
    // When the note was saved, in milliseconds since the epoch.
    qint64 timestamp = 0;

    bool isEmpty() const { return callChainId.isEmpty() && phoneNumber.isEmpty() && text.isEmpty(); }
};

} // namespace data
