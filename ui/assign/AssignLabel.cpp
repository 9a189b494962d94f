/*
 * Creates rows held by shared pointers, either empty or filled from a catalogue label, whose
 * setters write the member first and then emit, so a slot reads the new value.
 */
#include "ui/assign/AssignLabel.h"

#include "util/SharedPointerParent.h"

namespace ui {

AssignLabel::AssignLabel()
    : QObject(util::qvSharedPointerHolder())
{ }

AssignLabel::~AssignLabel() = default;

QSharedPointer<AssignLabel> AssignLabel::newShared()
{
    return QSharedPointer<AssignLabel>(new AssignLabel);
}

QSharedPointer<AssignLabel> AssignLabel::newShared(const data::Label& label)
{
    // The members are written directly, without signals, since nothing can be connected to a row
    // that has not been returned yet. The texts are copies: editing the row leaves the catalogue
    // label as it was.
    QSharedPointer<AssignLabel> row(new AssignLabel);
    row->m_id = label.id();
    row->m_name = label.name();
    row->m_displayName = label.displayName();
    row->m_type = label.type();
    row->m_value = label.value();
    row->m_visible = label.visible();
    return row;
}

void AssignLabel::setId(int id)
{
    m_id = id;
    emit idChanged();
}

void AssignLabel::setName(const QString& name)
{
    m_name = name;
    emit nameChanged();
}

void AssignLabel::setDisplayName(const QString& displayName)
{
    m_displayName = displayName;
    emit displayNameChanged();
}

void AssignLabel::setType(int type)
{
    m_type = type;
    emit typeChanged();
}

void AssignLabel::setValue(const QString& value)
{
    m_value = value;
    emit valueChanged();
}

void AssignLabel::setAssigned(bool assigned)
{
    m_assigned = assigned;
    emit assignedChanged();
}

void AssignLabel::setVisibile(bool visible)
{
    m_visible = visible;
    emit visibleChanged();
}

} // namespace ui
