#pragma once

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// One placeholder of a message template: its key as written in the body ("{{key}}") and the
// value sent for it, which starts as the server's example and becomes what the user types.
class WhatsappTemplatePlaceholder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key CONSTANT FINAL)
    Q_PROPERTY(QString example READ example WRITE setExample NOTIFY exampleChanged FINAL)
    Q_PROPERTY(bool valid READ isValid NOTIFY exampleChanged FINAL)
    Q_PROPERTY(QString validationError READ validationError NOTIFY exampleChanged FINAL)

public:
    static constexpr int maxLength = 60;

    ~WhatsappTemplatePlaceholder() override;

    // Key and value set; the value is not validated until it is changed.
    static QSharedPointer<WhatsappTemplatePlaceholder> newShared(const QString& key, const QString& example);

    QString key() const { return m_key; }
    QString example() const { return m_example; }
    QString validationError() const { return m_validationError; }
    // A value that is not empty and breaks no rule.
    bool isValid() const { return !m_example.isEmpty() && m_validationError.isEmpty(); }

    void setExample(const QString& value);
    // The messages of the rules the current value breaks, one a line; empty when it breaks none.
    QString buildValidationError() const;

Q_SIGNALS:
    void exampleChanged();

private:
    WhatsappTemplatePlaceholder(const QString& key, const QString& example);

    QString m_key;
    QString m_example;
    QString m_validationError;
};

using WhatsappTemplatePlaceholderPtr = QSharedPointer<WhatsappTemplatePlaceholder>;

class WhatsappTemplatePlaceholderQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappTemplatePlaceholder* item READ item CONSTANT FINAL)

public:
    WhatsappTemplatePlaceholderQmlProxy() = default;
    WhatsappTemplatePlaceholderQmlProxy(const WhatsappTemplatePlaceholderPtr& item)
        : m_item(item)
    { }
    WhatsappTemplatePlaceholder* item() const { return m_item.data(); }

private:
    WhatsappTemplatePlaceholderPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::WhatsappTemplatePlaceholderQmlProxy)
