#include "data/blfset/KeyDefinition.h"

#include <QCoreApplication>
#include <QUrl>

namespace data {

KeyDefinition::KeyDefinition(QObject* parent)
    : QObject(parent)
{ }

KeyDefinition::~KeyDefinition() = default;

void KeyDefinition::setKeyName(const QString& name)
{
    if (m_keyName == name)
        return;
    m_keyName = name;
    emit keyNameChanged();
    emit keyDataChanged();
}

void KeyDefinition::setKeyPermisison(const KeyPermission& permission)
{
    m_keyPermission = permission;
}

void KeyDefinition::setKeyType(const KeyType& type)
{
    if (m_keyType == type)
        return;
    m_keyType = type;
    emit keyTypeChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

void KeyDefinition::setKeyLabel(const QString& label)
{
    if (m_keyLabel == label)
        return;
    m_keyLabel = label;
    emit keyLabelChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

void KeyDefinition::setKeyValue(const QString& value)
{
    if (m_keyValue == value)
        return;
    m_keyValue = value;
    emit keyValueChanged();
    emit keyDataChanged();
    emit isValidChanged();
}

QString KeyDefinition::valueText() const
{
    switch (m_keyType) {
    case BlfKey:
        return tr("Number");
    case UrlKey:
        return tr("URL");
    case ContactKey:
        return tr("Contact");
    case QueueToggleKey:
        return tr("Team");
    default:
        return {};
    }
}

QString KeyDefinition::placeholderValue() const
{
    switch (m_keyType) {
    case Unset:
        return tr("This key is not configured");
    case BlfKey:
        return tr("Enter a valid extension");
    case UrlKey:
        return tr("Enter a valid URL");
    case ContactKey:
        return tr("Choose a valid contact");
    case QueueToggleKey:
        return tr("Choose a valid team");
    default:
        return {};
    }
}

int KeyDefinition::keyTypeIndex() const
{
    return m_keyType >= BlfKey && m_keyType <= QueueToggleKey ? int(m_keyType) - 3 : 0;
}

bool KeyDefinition::isValid() const
{
    switch (m_keyType) {
    case Unset:
        return true;
    case QueueToggleKey:
        return !m_keyLabel.isEmpty()
            && (m_keyValue.isEmpty() || m_keyValue.startsWith(QLatin1String("queues/queue-")));
    case QuveraMenuKey:
        return !m_keyLabel.isEmpty();
    case UrlKey:
        return !m_keyLabel.isEmpty() && isAcceptedUrl(m_keyValue);
    default:
        return !m_keyLabel.isEmpty() && !m_keyValue.isEmpty();
    }
}

bool KeyDefinition::isAcceptedUrl(const QString& url)
{
    if (url.isEmpty() || url.size() > maxUrlLength)
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace data
