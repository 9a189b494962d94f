#include "data/whatsapp/WhatsappTemplatePlaceholder.h"

#include <QRegularExpression>

namespace data {

WhatsappTemplatePlaceholder::WhatsappTemplatePlaceholder(const QString& key, const QString& example)
    : m_key(key)
    , m_example(example)
{ }

WhatsappTemplatePlaceholder::~WhatsappTemplatePlaceholder() = default;

QSharedPointer<WhatsappTemplatePlaceholder> WhatsappTemplatePlaceholder::newShared(
    const QString& key, const QString& example)
{
    return QSharedPointer<WhatsappTemplatePlaceholder>(new WhatsappTemplatePlaceholder(key, example));
}

void WhatsappTemplatePlaceholder::setExample(const QString& value)
{
    if (value == m_example)
        return;
    m_example = value;
    m_validationError = buildValidationError();
    Q_EMIT exampleChanged();
}

QString WhatsappTemplatePlaceholder::buildValidationError() const
{
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\t]"));
    static const QRegularExpression spaces(QStringLiteral(" {5,}"));
    QStringList messages;
    if (m_example.contains(breaks))
        messages << tr("No line breaks or tabs allowed");
    if (m_example.size() > maxLength)
        messages << tr("Maximum 60 characters");
    if (m_example.contains(spaces))
        messages << tr("No more than 4 consecutive spaces");
    return messages.join(QLatin1Char('\n'));
}

} // namespace data
