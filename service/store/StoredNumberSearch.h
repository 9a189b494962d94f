#pragma once

#include <QLocale>
#include <QString>

namespace service::store {

class AbstractStore;

// The stored numbers that a typed number finds. The history and the WhatsApp conversations keep each
// number in the form the PBX sent it ("+4915112345678"); the user types it as the client shows it
// ("+49 151 12345678"), with or without the plus and the blanks, in the national form of the own
// country ("015112345678"), or only a part of it. Both sides are compared in their canonical forms,
// national ones with the own country's prefix: a stored number is found when its form holds that of
// the text, or the text as typed.
class StoredNumberSearch
{
public:
    enum class Table { Journal, Whatsapp };

    // The stored numbers, as stored, that the text finds: a JSON array for
    // "number IN (SELECT value FROM json_each(:numbers))". Empty ("[]") when the text has no digit
    // or the read failed. `home` names the own country.
    static QString matchingNumbers(
        AbstractStore& store, Table table, const QString& text, const QLocale& home = QLocale::system());
};

} // namespace service::store
