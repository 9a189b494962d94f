#pragma once

#include "data/whatsapp/WhatsappTemplatePlaceholder.h"
#include "data/whatsapp/WhatsappTemplatePlaceholderListModel.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// An approved message template of the account: its text with the placeholder markers, the
// placeholders, and the text filled with their current values in bold. body arrives as styled
// text (escaped, line breaks as <br>); the values are escaped when they are filled in.
class WhatsappTemplate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(QString caption READ caption CONSTANT FINAL)
    Q_PROPERTY(QString body READ body CONSTANT FINAL)
    Q_PROPERTY(QString filledBody READ filledBody NOTIFY filledBodyChanged FINAL)
    Q_PROPERTY(data::WhatsappTemplatePlaceholderListModel* placeholders READ placeholders CONSTANT FINAL)

public:
    enum TemplateState { STATE_UNKNOWN = 0, STATE_PENDING = 1, STATE_APPROVED = 2, STATE_REJECTED = 3 };
    Q_ENUM(TemplateState)
    enum TemplateCategory { AUTHENTICATION = 0, MARKETING = 1, UTILITY = 2 };
    Q_ENUM(TemplateCategory)

    ~WhatsappTemplate() override;

    static QSharedPointer<WhatsappTemplate> newShared(const QString& id, const QString& caption,
        const QString& body, const QString& language, QList<WhatsappTemplatePlaceholderPtr> placeholders,
        const TemplateState& state, const TemplateCategory& category);

    QString id() const { return m_id; }
    QString caption() const { return m_caption; }
    QString body() const { return m_body; }
    QString filledBody() const { return m_filledBody; }
    QString language() const { return m_language; }
    TemplateState state() const { return m_state; }
    TemplateCategory category() const { return m_category; }
    WhatsappTemplatePlaceholderListModel* placeholders() const { return m_placeholders; }

Q_SIGNALS:
    void filledBodyChanged();
    // To be emitted when a placeholder's value changed; whoever selects the template connects the
    // placeholders to it.
    void placeholderChanged();

private Q_SLOTS:
    void onPlaceholderChanged();

private:
    WhatsappTemplate(const QString& id, const QString& caption, const QString& body, const QString& language,
        const TemplateState& state, const TemplateCategory& category);

    QString m_id;
    QString m_caption;
    QString m_body;
    QString m_filledBody;
    QString m_language;
    TemplateState m_state = STATE_UNKNOWN;
    TemplateCategory m_category = AUTHENTICATION;
    WhatsappTemplatePlaceholderListModel* m_placeholders = nullptr;
};

using WhatsappTemplatePtr = QSharedPointer<WhatsappTemplate>;

class WhatsappTemplateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappTemplate* item READ item CONSTANT FINAL)

public:
    WhatsappTemplateQmlProxy() = default;
    WhatsappTemplateQmlProxy(const WhatsappTemplatePtr& item)
        : m_item(item)
    { }
    WhatsappTemplate* item() const { return m_item.data(); }

private:
    WhatsappTemplatePtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::WhatsappTemplatePtr)
Q_DECLARE_METATYPE(data::WhatsappTemplateQmlProxy)
