#include "data/journal/JournalJson.h"

#include "data/journal/JournalAnnotation.h"
#include "data/roster/Contact.h"

#include <QJsonDocument>

namespace data {

QJsonObject JournalJson::labelObject(const Label& label)
{
    return QJsonObject { { QStringLiteral("n"), label.name() }, { QStringLiteral("val"), label.value() },
        { QStringLiteral("t"), label.type() }, { QStringLiteral("v"), label.visible() ? 1 : 0 },
        { QStringLiteral("s"), int(label.source()) } };
}

QJsonObject JournalJson::labelsObject(const QList<LabelPtr>& labels)
{
    QJsonObject object;
    for (const LabelPtr& label : labels) {
        if (label)
            object.insert(label->displayName(), labelObject(*label));
    }
    return object;
}

QList<LabelPtr> JournalJson::labelsFromText(const QString& text)
{
    QList<LabelPtr> labels;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return labels;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject value = it.value().toObject();
        // Visible only for the number 1: a JSON true is no 1.
        const bool visible
            = value.value(QStringLiteral("v")).isDouble() && value.value(QStringLiteral("v")).toInt() == 1;
        LabelPtr label = Label::newShared(value.value(QStringLiteral("n")).toString(), it.key(),
            value.value(QStringLiteral("val")).toString(), value.value(QStringLiteral("t")).toInt(), visible);
        label->setSource(Label::Source(value.value(QStringLiteral("s")).toInt()));
        labels << label;
    }
    return labels;
}

QJsonObject JournalJson::noteObject(
    const QString& author, const QString& message, const QString& eventId, qint64 msecs, int symbol)
{
    return QJsonObject { { QStringLiteral("author"), author }, { QStringLiteral("message"), message },
        { QStringLiteral("eventId"), eventId }, { QStringLiteral("timestamp"), msecs },
        { QStringLiteral("symbol"), symbol } };
}

QByteArray JournalJson::toText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QJsonObject JournalJson::noteObject(const JournalAnnotation& note)
{
    return noteObject(note.author() ? note.author()->name() : QString(), note.text(), note.eventId(),
        note.time().toMSecsSinceEpoch(), int(note.symbol()));
}

} // namespace data
