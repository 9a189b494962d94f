#include "service/store/StoredNumberSearch.h"

#include "service/store/AbstractStore.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>

namespace service::store {

namespace {

// A national number ("0151...") with the own country's prefix ("0049151..."); others as they are.
QString withCountryPrefix(const QString& canonical, const QString& dialCode)
{
    if (dialCode.isEmpty() || !canonical.startsWith(QLatin1Char('0'))
        || canonical.startsWith(QLatin1String("00")))
        return canonical;
    return dialCode + canonical.mid(1);
}

} // namespace

QString StoredNumberSearch::matchingNumbers(
    AbstractStore& store, Table table, const QString& text, const QLocale& home)
{
    static const QRegularExpression dialable(QStringLiteral("^[\\d*#%]+$"));
    const QString typed = util::canonicalizeNumber(text);
    QJsonArray found;
    // A text without anything to dial (separators alone) finds no number.
    if (!dialable.match(typed).hasMatch())
        return QStringLiteral("[]");
    const QString dialCode = util::dialCodeForLocale(home);
    const QString typedInternational = withCountryPrefix(typed, dialCode);
    // One pass over the distinct numbers, through the index on the number.
    QSqlQuery query = store.prepareQuery(table == Table::Journal
            ? QStringLiteral("SELECT DISTINCT number FROM journal WHERE ifnull(number, '') != '';")
            : QStringLiteral("SELECT DISTINCT number FROM whatsapp WHERE ifnull(number, '') != '';"));
    if (store.execQuery(query)) {
        while (query.next()) {
            const QString stored = query.value(0).toString();
            const QString form = withCountryPrefix(util::canonicalizeNumber(stored), dialCode);
            if (form.contains(typed) || form.contains(typedInternational))
                found.append(stored);
        }
    }
    return QString::fromUtf8(QJsonDocument(found).toJson(QJsonDocument::Compact));
}

} // namespace service::store
