#include "data/label/Label.h"

#include "call.pb.h"
#include "cmd/router/Label.h"
#include "data/roster/NameUtils.h"
#include "util/SharedPointerParent.h"

#include <charconv>
#include <iterator>

namespace data {

namespace {

int idOfName(const QString& name)
{
    bool ok = false;
    const int id = NameUtils::idFromName(name).toInt(&ok);
    return ok ? id : 0;
}

} // namespace

Label::Label(const qv::proto::call::Label& message)
    : QObject(util::qvSharedPointerHolder())
    , m_id(idOfName(QString::fromStdString(message.name())))
    , m_name(QString::fromStdString(message.name()))
    , m_visible(message.visible())
    , m_displayName(QString::fromStdString(message.display_name()))
    , m_value(QString::fromStdString(message.value()))
    , m_type(message.type() == qv::proto::call::Label::GENERIC ? TypeGeneric : TypeSkill)
{ }

Label::Label(const qv::cmd::router::Label& command)
    : QObject(util::qvSharedPointerHolder())
    , m_id(command.id())
    , m_name(QStringLiteral("labels/label-%1").arg(command.id()))
    , m_visible(command.visible())
    , m_displayName(command.displayName())
    , m_value(command.value())
    , m_type(command.type().toLower() == QLatin1String("generic") ? TypeGeneric : TypeSkill)
{ }

Label::Label(const QString& name, const QString& displayName, const QString& value, int type, bool visible)
    : QObject(util::qvSharedPointerHolder())
    , m_id(int(NameUtils::eventIdToNumber(name)))
    , m_name(name)
    , m_visible(visible)
    , m_displayName(displayName)
    , m_value(value)
    , m_type(type)
{ }

Label::Label(const QString& displayName, const QString& value, Source source)
    : QObject(util::qvSharedPointerHolder())
    , m_displayName(displayName)
    , m_value(value)
    , m_source(source)
{ }

Label::~Label() = default;

bool Label::sameAs(const qv::cmd::router::Label& command) const
{
    if (m_id != command.id() || m_visible != command.visible() || m_source != CallFlow
        || m_displayName != command.displayName() || m_value != command.value())
        return false;
    const bool generic = command.type().compare(QLatin1String("generic"), Qt::CaseInsensitive) == 0;
    if (m_type != (generic ? TypeGeneric : TypeSkill))
        return false;
    // The name that the command's number gives, compared without building it.
    const QLatin1String prefix("labels/label-");
    char digits[16];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), command.id());
    return error == std::errc() && m_name.size() == prefix.size() + (end - digits)
        && m_name.startsWith(prefix)
        && QStringView(m_name).sliced(prefix.size()) == QLatin1String(digits, end);
}

QSharedPointer<Label> Label::newShared(const qv::proto::call::Label& message)
{
    return QSharedPointer<Label>(new Label(message));
}

QSharedPointer<Label> Label::newShared(const qv::cmd::router::Label& command)
{
    return QSharedPointer<Label>(new Label(command));
}

QSharedPointer<Label> Label::newShared(
    const QString& name, const QString& displayName, const QString& value, int type, bool visible)
{
    return QSharedPointer<Label>(new Label(name, displayName, value, type, visible));
}

QSharedPointer<Label> Label::newShared(const QString& displayName, const QString& value, Source source)
{
    return QSharedPointer<Label>(new Label(displayName, value, source));
}

void Label::setValue(const QString& value)
{
    m_value = value;
    emit valueChanged();
}

void Label::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

QString Label::variableName() const
{
    return QStringLiteral("${ZKC_%1-%2}")
        .arg(m_type == TypeGeneric ? QStringLiteral("LABEL") : QStringLiteral("SKILL"))
        .arg(m_id);
}

QString Label::toString() const
{
    return m_value.isEmpty() ? m_displayName : QStringLiteral("%1: %2").arg(m_displayName, m_value);
}

QDebug operator<<(QDebug debug, const Label& label)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << label.toString();
    return debug;
}

} // namespace data
