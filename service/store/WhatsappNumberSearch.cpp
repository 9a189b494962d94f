#include "service/store/WhatsappNumberSearch.h"

#include "service/store/AbstractStore.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>

namespace service::store {

QString WhatsappNumberSearch::matchingNumbers(AbstractStore& store, const QString& text)
{
    static const QRegularExpression dialable(QStringLiteral("^[\\d*#%]+$"));
    const QString typed = util::canonicalizeNumber(text);
    QJsonArray found;
    // A text without anything to dial (separators alone) finds no number.
    if (dialable.match(typed).hasMatch()) {
        // One pass over the distinct numbers, through the index on the number.
        QSqlQuery query = store.prepareQuery(QStringLiteral("SELECT DISTINCT number FROM whatsapp;"));
        if (store.execQuery(query)) {
            while (query.next()) {
                const QString stored = query.value(0).toString();
                if (util::canonicalizeNumber(stored).contains(typed))
                    found.append(stored);
            }
        }
    }
    return QString::fromUtf8(QJsonDocument(found).toJson(QJsonDocument::Compact));
}

} // namespace service::store
