/*
 * Joins two label lists into editable rows and turns the rows back into labels. reset makes a
 * separate row for each catalogue label it admits and lays over it the tick and value of the
 * entry's label with the same id. The views then edit the rows in place, and neither source list
 * changes until syncBack writes the result out. isValid tells beforehand whether syncBack would
 * leave out a ticked row.
 */
#include "ui/assign/AssignLabelListModel.h"

#include "data/label/LabelListModel.h"

namespace ui {

AssignLabelListModel::AssignLabelListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

AssignLabelListModel::~AssignLabelListModel() = default;

int AssignLabelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AssignLabelListModel::data(const QModelIndex& index, int role) const
{
    // Qt's own roles hold nothing; the list's other roles an empty row.
    if (role < Qt::UserRole)
        return {};
    if (role != LabelRole || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant::fromValue(AssignLabelQmlProxy());
    return QVariant::fromValue(AssignLabelQmlProxy(m_rows.at(index.row())));
}

QHash<int, QByteArray> AssignLabelListModel::roleNames() const
{
    return { { LabelRole, "label" } };
}

void AssignLabelListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void AssignLabelListModel::reset(
    data::LabelListModel* allLabels, data::LabelListModel* assigned, bool isPhonebookManger)
{
    // The old rows go first, so a null or empty catalogue leaves an empty list and not the rows of
    // the previous entry.
    clear();
    if (!allLabels)
        return;
    QList<data::LabelPtr> catalogue;
    for (const data::LabelPtr& label : allLabels->labels()) {
        // The null test here lets the loop below dereference each catalogue label unchecked.
        if (label && (isPhonebookManger || label->visible()))
            catalogue.append(label);
    }
    if (catalogue.isEmpty())
        return;
    const QList<data::LabelPtr> onEntry = assigned ? assigned->labels() : QList<data::LabelPtr>();
    beginResetModel();
    for (const data::LabelPtr& label : catalogue) {
        const AssignLabelPtr row = AssignLabel::newShared(*label);
        data::LabelPtr match;
        // The first label with the same id wins. With catalogue ids 1, 2, 3 and an entry holding
        // id 2 with value "x", three rows result, and the second alone is ticked, with value "x".
        for (const data::LabelPtr& entryLabel : onEntry) {
            if (entryLabel && entryLabel->id() == label->id()) {
                match = entryLabel;
                break;
            }
        }
        // The catalogue's own value is no value of the entry.
        row->setAssigned(!match.isNull());
        row->setValue(match ? match->value() : QString());
        m_rows.append(row);
    }
    endResetModel();
}

bool AssignLabelListModel::isValid() const
{
    // An unticked row may be empty, and a list without rows is valid.
    for (const AssignLabelPtr& row : m_rows) {
        if (row->assigned() && row->value().isEmpty())
            return false;
    }
    return true;
}

void AssignLabelListModel::syncBack(data::LabelListModel* labels) const
{
    if (!labels)
        return;
    labels->clear();
    for (const AssignLabelPtr& row : m_rows) {
        // Of the rows ticked with "x", ticked without a value and unticked with "y", just the
        // first becomes a label.
        if (row->assigned() && !row->value().isEmpty())
            labels->addLabel(data::Label::newShared(
                row->name(), row->displayName(), row->value(), row->type(), row->visible()));
    }
}

} // namespace ui
