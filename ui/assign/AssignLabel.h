#pragma once

#include "data/label/Label.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace ui {

// One row of the label pick list: a label of the catalogue, whether it is ticked for the entry and
// the value typed for it. Every setter notifies, also for an unchanged value.
class AssignLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged FINAL)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged FINAL)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool assigned READ assigned WRITE setAssigned NOTIFY assignedChanged FINAL)

public:
    ~AssignLabel() override;

    // An empty row: id 0, empty texts, no type, not ticked, not visible.
    static QSharedPointer<AssignLabel> newShared();
    // The catalogue label's id, name, texts, type and visibility; not ticked.
    static QSharedPointer<AssignLabel> newShared(const data::Label& label);

    int id() const { return m_id; }
    void setId(int id);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& displayName);
    int type() const { return m_type; }
    void setType(int type);
    QString value() const { return m_value; }
    void setValue(const QString& value);
    bool assigned() const { return m_assigned; }
    void setAssigned(bool assigned);
    bool visible() const { return m_visible; }
    void setVisibile(bool visible);

Q_SIGNALS:
    void idChanged();
    void nameChanged();
    void displayNameChanged();
    void typeChanged();
    void valueChanged();
    void assignedChanged();
    void visibleChanged();

private:
    AssignLabel();

    int m_id = 0;
    QString m_name;
    QString m_displayName;
    int m_type = data::Label::TypeNone;
    QString m_value;
    bool m_assigned = false;
    bool m_visible = false;
};

using AssignLabelPtr = QSharedPointer<AssignLabel>;

// A row of the label pick list as the views hold it; `item` is the row.
class AssignLabelQmlProxy
{
    Q_GADGET
    Q_PROPERTY(ui::AssignLabel* item READ item CONSTANT FINAL)

public:
    AssignLabelQmlProxy() = default;
    explicit AssignLabelQmlProxy(const AssignLabelPtr& label)
        : m_label(label)
    { }
    AssignLabel* item() const { return m_label.data(); }

private:
    AssignLabelPtr m_label;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::AssignLabelQmlProxy)
