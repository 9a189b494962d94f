/*
 * Keeps a template's filled text in step with its placeholder values. newShared() adds the
 * placeholders, connects placeholderChanged() to the refill and runs it once; later emissions of
 * that signal build the text again. Each run starts from the unaltered body, so markers replaced
 * earlier can be filled anew.
 */
#include "data/whatsapp/WhatsappTemplate.h"

#include "data/whatsapp/WhatsappTemplatePlaceholderListModel.h"
#include "util/SharedPointerParent.h"

namespace data {

WhatsappTemplate::WhatsappTemplate(const QString& id, const QString& caption, const QString& body,
    const QString& language, const TemplateState& state, const TemplateCategory& category)
    : QObject(util::qvSharedPointerHolder())
    , m_id(id)
    , m_caption(caption)
    , m_body(body)
    , m_filledBody(body)
    , m_language(language)
    , m_state(state)
    , m_category(category)
    , m_placeholders(new WhatsappTemplatePlaceholderListModel(this))
{ }

WhatsappTemplate::~WhatsappTemplate() = default;

WhatsappTemplatePtr WhatsappTemplate::newShared(const QString& id, const QString& caption,
    const QString& body, const QString& language, QList<WhatsappTemplatePlaceholderPtr> placeholders,
    const TemplateState& state, const TemplateCategory& category)
{
    WhatsappTemplatePtr result(new WhatsappTemplate(id, caption, body, language, state, category));
    result->m_placeholders->addPlaceholders(placeholders);
    connect(result.data(), &WhatsappTemplate::placeholderChanged, result.data(),
        &WhatsappTemplate::onPlaceholderChanged);
    // Called directly for the first fill, after the placeholders are in; until then the filled
    // text is the plain body.
    result->onPlaceholderChanged();
    return result;
}

void WhatsappTemplate::onPlaceholderChanged()
{
    // One pass over the body: a value that holds another placeholder's marker stays as typed.
    QHash<QString, QString> values;
    for (const WhatsappTemplatePlaceholderPtr& placeholder : m_placeholders->placeholder()) {
        // With duplicate keys the first placeholder wins; null ones are skipped.
        if (placeholder && !values.contains(placeholder->key()))
            values.insert(placeholder->key(), placeholder->example());
    }
    QString filled;
    filled.reserve(m_body.size());
    qsizetype from = 0;
    while (from < m_body.size()) {
        const qsizetype open = m_body.indexOf(QLatin1String("{{"), from);
        const qsizetype close = open < 0 ? -1 : m_body.indexOf(QLatin1String("}}"), open + 2);
        // No complete marker is left, so the rest is copied as it stands, including an unclosed
        // opening.
        if (close < 0) {
            filled += QStringView(m_body).mid(from);
            break;
        }
        // In "Hi {{1}}!" open is 3 and close is 6, so the key is "1" and scanning resumes at 8.
        const QString key = m_body.mid(open + 2, close - open - 2);
        const auto value = values.constFind(key);
        // For an unknown key only the text up to and including the opening braces is copied, and
        // the search goes on right behind them. That way "{{x {{1}}" still gets its inner marker
        // filled.
        if (value == values.constEnd()) {
            filled += QStringView(m_body).mid(from, open + 2 - from);
            from = open + 2;
            continue;
        }
        filled += QStringView(m_body).mid(from, open - from);
        filled += QStringLiteral("<b>") + value->toHtmlEscaped() + QStringLiteral("</b>");
        from = close + 2;
    }
    m_filledBody = filled;
    Q_EMIT filledBodyChanged();
}

} // namespace data
