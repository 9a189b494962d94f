#pragma once

#include "data/journal/JournalAnnotation.h"

#include <QMetaType>
#include <QString>

namespace data {

// One choice of a note-symbol picker or of the quick filter: its icon, colour and name, and the
// predicate that selects the entries whose latest note carries the symbol.
struct NoteSymbol
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(data::JournalAnnotation::NoteSymbol iconVal MEMBER iconVal)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString predicate MEMBER predicate)
    Q_PROPERTY(QString section MEMBER section)

public:
    // The icon's name in the icon font.
    QString icon;
    // A colour name (#rrggbb).
    QString color;
    JournalAnnotation::NoteSymbol iconVal = JournalAnnotation::None;
    QString name;
    QString predicate;
    // A group heading for pickers; may be empty.
    QString section;

    bool operator==(const NoteSymbol& other) const = default;
};

} // namespace data

Q_DECLARE_METATYPE(data::NoteSymbol)
