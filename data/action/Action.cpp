#include "data/action/Action.h"

#include "data/call/Phonecall.h"
#include "data/journal/JournalEntry.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "util/SharedPointerParent.h"
#include "util/phone/NumberInfo.h"

#include <QDesktopServices>
#include <QHash>

namespace data {

Q_LOGGING_CATEGORY(lcAction, "controller.Action")

namespace {

Action::UrlOpener& urlOpener()
{
    static Action::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

int flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

void Action::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool Action::openUrl(const QUrl& url)
{
    return urlOpener() && urlOpener()(url);
}

Action::Action(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
    int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QDateTime& timestamp,
    QObject* controller, QObject* parent)
    // Held by shared pointers: the parent only keeps the views from taking the object.
    : QObject(parent ? parent : util::qvSharedPointerHolder())
    , m_id(QUuid::createUuid())
    , m_type(type)
    , m_name(name)
    , m_icon(icon)
    , m_internal(internal)
    , m_external(external)
    , m_team(team)
    , m_callStateModeIdx(callStateModeIdx)
    , m_callDirectionIdx(callDirectionIdx)
    , m_enabled(enabled)
    , m_favorite(favorite)
    , m_timestamp(timestamp)
    , m_controller(controller)
{ }

Action::~Action() = default;

void Action::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
}

void Action::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void Action::setIcon(ActionIcon icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    Q_EMIT iconChanged();
}

void Action::setInternal(bool internal)
{
    if (m_internal == internal)
        return;
    m_internal = internal;
    Q_EMIT internalChanged();
    Q_EMIT manualChanged();
}

void Action::setExternal(bool external)
{
    if (m_external == external)
        return;
    m_external = external;
    Q_EMIT externalChanged();
    Q_EMIT manualChanged();
}

void Action::setTeam(bool team)
{
    if (m_team == team)
        return;
    m_team = team;
    Q_EMIT teamChanged();
    Q_EMIT manualChanged();
}

void Action::setCallStateModeIdx(int idx)
{
    if (m_callStateModeIdx == idx)
        return;
    m_callStateModeIdx = idx;
    Q_EMIT callStateModeIdxChanged();
}

void Action::setCallDirectionIdx(int idx)
{
    if (m_callDirectionIdx == idx)
        return;
    m_callDirectionIdx = idx;
    Q_EMIT callDirectionIdxChanged();
}

void Action::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void Action::setFavorite(bool favorite)
{
    if (m_favorite == favorite)
        return;
    m_favorite = favorite;
    Q_EMIT favoriteChanged(favorite);
}

bool Action::matches(int event, int direction, bool internal, bool external, bool team) const
{
    return m_enabled && m_callStateModeIdx == event
        && (m_callDirectionIdx == Both || m_callDirectionIdx == direction)
        && ((internal && m_internal) || (external && m_external) || (team && m_team));
}

void Action::executeActionWithProxy(const data::call::PhonecallQmlProxy& proxy)
{
    executeActionForPhonecall(proxy.call());
}

void Action::executeActionForContact(const QString& name, const QString& number)
{
    if (name.isEmpty() && number.isEmpty())
        return;
    execute({ name, number, {}, QString() }, QStringLiteral("contact"));
}

QString Action::fillParameters(const QString& text, const QString& name, const QString& number,
    const QList<QSharedPointer<data::Label>>& labels, bool encode, const QString& journalNotes)
{
    const QString formatted = util::formatNumber(number).formatted;
    QString e123 = formatted;
    e123.remove(QLatin1Char(' '));
    const auto value = [encode](const QString& plain) {
        return encode ? QString::fromLatin1(QUrl::toPercentEncoding(plain)) : plain;
    };
    QHash<QString, QString> values {
        { QStringLiteral("${name}"), value(name) },
        { QStringLiteral("${number}"), value(number) },
        { QStringLiteral("${number_e123}"), value(e123) },
        { QStringLiteral("${number_display}"), value(formatted) },
        { QStringLiteral("${journalNotes}"), value(journalNotes) },
    };
    // The first label of a variable name gives its value.
    for (const QSharedPointer<data::Label>& label : labels) {
        if (label && !values.contains(label->variableName()))
            values.insert(label->variableName(), label->value());
    }
    QString result;
    result.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(QLatin1String("${"), pos);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1Char('}'), start + 2);
        if (end < 0)
            break;
        result += QStringView(text).mid(pos, start - pos);
        const auto found = values.constFind(text.mid(start, end - start + 1));
        if (found != values.constEnd()) {
            result += found.value();
            pos = end + 1;
        } else {
            // Not a placeholder: keep "${" and look for the next one right after it.
            result += QLatin1String("${");
            pos = start + 2;
        }
    }
    result += QStringView(text).mid(pos);
    return result;
}

Action::Inputs Action::inputsOf(const data::call::Phonecall& call)
{
    Inputs inputs;
    const QSharedPointer<data::Contact> participant = call.participant();
    if (participant) {
        inputs.name = participant->fullName();
        inputs.number = participant->phoneNumber();
    }
    if (inputs.number.isEmpty())
        inputs.number = call.participantNumber();
    if (const data::LabelListModel* labels = call.labelsPtr())
        inputs.labels = labels->labels();
    return inputs;
}

Action::Inputs Action::inputsOf(const data::JournalEntryQmlProxy& proxy)
{
    Inputs inputs;
    const data::JournalEntry* entry = proxy.item();
    if (!entry)
        return inputs;
    inputs.name = entry->displayName();
    inputs.number = entry->number();
    if (const QPointer<data::LabelListModel> labels = entry->labelList())
        inputs.labels = labels->labels();
    inputs.journalNotes = entry->annotationsAsString();
    return inputs;
}

void Action::fail(const QString& reason)
{
    m_failureReason = reason;
    Q_EMIT actionFailed();
}

QJsonObject Action::commonJson() const
{
    return {
        { QStringLiteral("type"), m_type },
        { QStringLiteral("name"), m_name },
        { QStringLiteral("icon"), int(m_icon) },
        { QStringLiteral("internal"), flag(m_internal) },
        { QStringLiteral("external"), flag(m_external) },
        { QStringLiteral("team"), flag(m_team) },
        { QStringLiteral("callStateModeIdx"), m_callStateModeIdx },
        { QStringLiteral("callDirectionIdx"), m_callDirectionIdx },
        { QStringLiteral("enabled"), flag(m_enabled) },
        { QStringLiteral("favorite"), flag(m_favorite) },
        { QStringLiteral("timestamp"), m_timestamp.toMSecsSinceEpoch() },
    };
}

} // namespace data
