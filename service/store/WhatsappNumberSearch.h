#pragma once

#include <QString>

namespace service::store {

class AbstractStore;

// The WhatsApp conversations that a typed number finds. The table keeps each number in the form the
// PBX sent it ("+4915112345678"); the user types it as the client shows it ("+49 151 12345678"), with
// or without the plus and the blanks, or only a part of it. Both sides are compared in their
// canonical forms: a stored number is found when its canonical form holds that of the text.
class WhatsappNumberSearch
{
public:
    // The stored numbers, as stored, that the text finds: a JSON array for
    // "number IN (SELECT value FROM json_each(:numbers))". Empty ("[]") when the text has no digit
    // or the read failed.
    static QString matchingNumbers(AbstractStore& store, const QString& text);
};

} // namespace service::store
