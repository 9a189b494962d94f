#include "data/action/UrlAction.h"

#include "data/call/Phonecall.h"
#include "data/journal/JournalEntry.h"

namespace data {

UrlAction::UrlAction(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
    int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString& url,
    const QDateTime& timestamp, QObject* controller, QObject* parent)
    : Action(type, name, icon, internal, external, team, callStateModeIdx, callDirectionIdx, enabled,
        favorite, timestamp, controller, parent)
    , m_url(url)
{ }

bool UrlAction::isWebAddress(const QString& url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void UrlAction::setUrl(const QString& url)
{
    if (!isWebAddress(url)) {
        qCWarning(lcAction) << "Error: URL must start with 'http://' or 'https://'";
        return;
    }
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
}

QJsonObject UrlAction::toJson() const
{
    QJsonObject json = commonJson();
    json.insert(QStringLiteral("action"), QJsonObject { { QStringLiteral("url"), m_url } });
    return json;
}

QUrl UrlAction::filledUrl(const QString& name, const QString& number,
    const QList<QSharedPointer<data::Label>>& labels, const QString& journalNotes) const
{
    return QUrl(fillParameters(m_url, name, number, labels, true, journalNotes), QUrl::TolerantMode);
}

QString UrlAction::forLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePort | QUrl::RemovePath | QUrl::RemoveQuery
        | QUrl::RemoveFragment);
}

void UrlAction::executeActionForPhonecall(const QSharedPointer<data::call::Phonecall>& call)
{
    if (m_url.isEmpty() || !call)
        return;
    execute(inputsOf(*call), QStringLiteral("phonecall %1").arg(call->id()));
}

void UrlAction::executeActionForJournalEntry(const data::JournalEntryQmlProxy& entry)
{
    if (m_url.isEmpty() || !entry.item())
        return;
    execute(inputsOf(entry), QStringLiteral("journal entry %1").arg(entry.item()->name()));
}

void UrlAction::execute(const Inputs& inputs, const QString& subject)
{
    if (m_url.isEmpty())
        return;
    qCInfo(lcAction).noquote() << "Executing Url Action for" << subject;
    const QUrl url = filledUrl(inputs.name, inputs.number, inputs.labels, inputs.journalNotes);
    // A label's value goes in unencoded: it must not turn the address into another scheme.
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!url.isValid() || !web || !openUrl(url)) {
        qCWarning(lcAction).noquote() << "Failed to open action url:" << forLog(url);
        fail(tr("the address could not be opened"));
    }
}

} // namespace data
