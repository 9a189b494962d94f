#pragma once

#include <QDebug>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace qv::proto::call {
class Label;
}
namespace qv::cmd::router {
class Label;
}

namespace data {

// A tag that the PBX, an AI agent or a person attaches to a call, a call-history entry or a
// phonebook entry: a generic label or a skill, with its display name and an optional value.
// Always held by a shared pointer (newShared); one label may sit in several lists at once.
class Label : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(Source source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY valueChanged)

public:
    enum Type { TypeNone = 0, TypeGeneric = 1, TypeSkill = 2 };
    // Who attached the label.
    enum Source { CallFlow = 0, Ai = 1, User = 2 };
    Q_ENUM(Source)

    explicit Label(const qv::proto::call::Label& message);
    explicit Label(const qv::cmd::router::Label& command);
    Label(const QString& name, const QString& displayName, const QString& value, int type, bool visible);
    // A label made here, without a number on the PBX.
    Label(const QString& displayName, const QString& value, Source source);
    ~Label() override;

    static QSharedPointer<Label> newShared(const qv::proto::call::Label& message);
    static QSharedPointer<Label> newShared(const qv::cmd::router::Label& command);
    static QSharedPointer<Label> newShared(
        const QString& name, const QString& displayName, const QString& value, int type, bool visible);
    static QSharedPointer<Label> newShared(const QString& displayName, const QString& value, Source source);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString displayName() const { return m_displayName; }
    QString value() const { return m_value; }
    // Always notifies, also for an unchanged value.
    void setValue(const QString& value);
    int type() const { return m_type; }
    bool visible() const { return m_visible; }
    Source source() const { return m_source; }
    void setSource(Source source);

    // "${ZKC_LABEL-7}" for a generic label with id 7, "${ZKC_SKILL-12}" for anything else; actions
    // put the label's value in its place.
    QString variableName() const;
    // Whether the label is what Label(command) makes of the command: same number, name, texts,
    // type and visibility, attached by the call flow.
    bool sameAs(const qv::cmd::router::Label& command) const;
    // "Priority: high", or the display name alone when the value is empty.
    QString toString() const;
    operator QString() const { return toString(); }

signals:
    void valueChanged();
    void sourceChanged();

private:
    int m_id = 0;
    QString m_name;
    bool m_visible = true;
    QString m_displayName;
    QString m_value;
    int m_type = TypeNone;
    Source m_source = CallFlow;
};

using LabelPtr = QSharedPointer<Label>;

QDebug operator<<(QDebug debug, const Label& label);

// Hands a label to QML as a copyable value; the views reach the object through `item`.
class LabelQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Label* item READ item CONSTANT)

public:
    LabelQmlProxy() = default;
    explicit LabelQmlProxy(const QSharedPointer<Label>& item)
        : m_item(item)
    { }
    Label* item() const { return m_item.data(); }
    QSharedPointer<Label> shared() const { return m_item; }

private:
    QSharedPointer<Label> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::LabelQmlProxy)
Q_DECLARE_METATYPE(QSharedPointer<data::Label>)
