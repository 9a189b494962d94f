#pragma once

#include "data/label/Label.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace data {

class JournalAnnotation;

// The JSON documents of the journal table: the labels column (one member per label, keyed by its
// display name) and the note objects of the annotations column.
class JournalJson
{
public:
    // {"<display name>": {"n", "val", "t", "v", "s"}}; a later label of the same name wins.
    static QJsonObject labelsObject(const QList<LabelPtr>& labels);
    static QJsonObject labelObject(const Label& label);
    // The labels of a column text, in key order; nothing for text that is no JSON object.
    static QList<LabelPtr> labelsFromText(const QString& text);
    // One item of "notes" or "annotations".
    static QJsonObject noteObject(
        const QString& author, const QString& message, const QString& eventId, qint64 msecs, int symbol);
    static QJsonObject noteObject(const JournalAnnotation& note);
    // The indented UTF-8 text the writers store.
    static QByteArray toText(const QJsonObject& object);
};

} // namespace data
