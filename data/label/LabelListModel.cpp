/*
 * Keeps shared labels as a flat Qt model and converts them from and to command lists and plain
 * texts. fromCommand and fromOther both run through fill, which adds the new labels, sorts by
 * display name and signals the refresh. Later edits wrap their change of m_labels in the matching
 * begin and end calls, so views and the filtered proxy stay in step. addLabel does not sort: a
 * label with a new name goes last.
 */
#include "data/label/LabelListModel.h"

#include "cmd/router/LabelList.h"
#include "data/label/LabelListProxyModel.h"

#include <QVarLengthArray>

#include <algorithm>

namespace data {

// The other constructors delegate here, so the proxy is already attached when they fill the list.
LabelListModel::LabelListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_visibleLabels(new LabelListProxyModel(this))
{
    m_visibleLabels->setSourceModel(this);
}

// The parent call is qualified because QAbstractListModel hides QObject's parent() behind its
// overload for indexes. The other model must not be null.
LabelListModel::LabelListModel(const LabelListModel* other)
    : LabelListModel(other->QObject::parent())
{
    fromOther(other->m_labels);
}

LabelListModel::LabelListModel(const qv::cmd::router::LabelList& list, QObject* parent)
    : LabelListModel(parent)
{
    fromCommand(list);
}

LabelListModel::~LabelListModel() = default;

// Expects an empty model: only the new rows are announced, while the sort covers the whole list.
template<typename Input, typename Make>
void LabelListModel::fill(const Input& input, Make make)
{
    if (!input.isEmpty()) {
        const int first = int(m_labels.size());
        // The last row is inclusive, so three elements put into an empty model announce rows 0 to
        // 2. Empty input would give a last row before the first, hence the check above.
        beginInsertRows(QModelIndex(), first, first + int(input.size()) - 1);
        for (const auto& element : input)
            m_labels.append(make(element));
        // QString compares by code unit, so "Zoo" comes before "apple"; the order among equal
        // names is not fixed.
        std::sort(m_labels.begin(), m_labels.end(),
            [](const QSharedPointer<Label>& left, const QSharedPointer<Label>& right) {
                return left->displayName() < right->displayName();
            });
        endInsertRows();
    }
    emit refreshed();
    emit countChanged();
}

void LabelListModel::fromCommand(const qv::cmd::router::LabelList& list)
{
    fill(list.items, [](const qv::cmd::router::Label& command) { return Label::newShared(command); });
}

bool LabelListModel::holds(const qv::cmd::router::LabelList& list) const
{
    if (list.items.size() != m_labels.size())
        return false;
    // Each label of the model stands for one label of the list; a call carries a handful.
    QVarLengthArray<bool, 16> matched(m_labels.size(), false);
    for (const qv::cmd::router::Label& command : list.items) {
        // A row is used up by its match, so duplicates must agree in number: for a list A, A and a
        // model A, B the first A takes row 0, the second finds row 0 taken and row 1 different,
        // and the result is false.
        bool found = false;
        for (qsizetype row = 0; row < m_labels.size() && !found; ++row) {
            if (!matched[row] && m_labels.at(row)->sameAs(command))
                matched[row] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

void LabelListModel::fromOther(const QList<QSharedPointer<Label>>& labels)
{
    // Nulls are dropped first because fill counts the announced rows from its input and the sort
    // dereferences each label.
    QList<QSharedPointer<Label>> present;
    for (const QSharedPointer<Label>& label : labels) {
        if (label)
            present.append(label);
    }
    fill(present, [](const QSharedPointer<Label>& label) {
        QSharedPointer<Label> copy = Label::newShared(
            label->name(), label->displayName(), label->value(), label->type(), label->visible());
        // Who attached the label stays known in the copy.
        copy->setSource(label->source());
        return copy;
    });
}

void LabelListModel::addLabel(const QSharedPointer<Label>& label)
{
    if (!label)
        return;
    for (QSharedPointer<Label>& existing : m_labels) {
        if (existing->displayName() == label->displayName()) {
            // The count stays the same here, so countChanged is not sent.
            beginResetModel();
            existing = label;
            endResetModel();
            return;
        }
    }
    const int row = int(m_labels.size());
    beginInsertRows(QModelIndex(), row, row);
    m_labels.append(label);
    endInsertRows();
    emit countChanged();
}

void LabelListModel::removeLabel(const QString& displayName)
{
    if (displayName.isEmpty())
        return;
    beginResetModel();
    m_labels.removeIf(
        [&](const QSharedPointer<Label>& label) { return label->displayName() == displayName; });
    endResetModel();
    emit countChanged();
}

void LabelListModel::clear()
{
    if (m_labels.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_labels.size()) - 1);
    m_labels.clear();
    endRemoveRows();
    emit countChanged();
}

void LabelListModel::fillCommand(qv::cmd::router::LabelList& list) const
{
    for (const QSharedPointer<Label>& label : m_labels) {
        qv::cmd::router::Label command;
        command.setId(label->id());
        command.setDisplayName(label->displayName());
        command.setValue(label->value());
        // Only skills go out as skills; labels made here (type none) are plain labels.
        command.setType(
            label->type() == Label::TypeSkill ? QStringLiteral("skill") : QStringLiteral("generic"));
        command.setVisible(label->visible());
        list.items.append(command);
    }
}

LabelListModel::operator QList<QString>() const
{
    QList<QString> texts;
    for (const QSharedPointer<Label>& label : m_labels) {
        if (label->visible())
            texts.append(label->toString());
    }
    return texts;
}

QStringList LabelListModel::toStringList() const
{
    QStringList texts;
    // Both texts go in through one arg() call, so a %2 inside a display name is not taken for a
    // placeholder.
    for (const QSharedPointer<Label>& label : m_labels)
        texts.append(QStringLiteral("%1: %2").arg(label->displayName(), label->value()));
    return texts;
}

int LabelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant LabelListModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<Label> label = index.isValid() && index.row() < m_labels.size()
        ? m_labels.at(index.row())
        : QSharedPointer<Label>();
    // Qt's own roles other than the display role hold nothing; the list's roles an empty label.
    const QVariant none = role >= Qt::UserRole ? QVariant::fromValue(LabelQmlProxy()) : QVariant();
    if (!label)
        return none;
    switch (role) {
    case LabelRole:
        return QVariant::fromValue(LabelQmlProxy(label));
    case LabelPtrRole:
        return QVariant::fromValue(label);
    case Qt::DisplayRole:
    case DisplayNameRole:
        return label->displayName();
    case ValueRole:
        return label->value();
    default:
        return none;
    }
}

QHash<int, QByteArray> LabelListModel::roleNames() const
{
    // These names replace Qt's defaults, so QML delegates get no "display" although data() answers
    // that role.
    return {
        { LabelRole, "label" },
        { LabelPtrRole, "labelPtr" },
        { DisplayNameRole, "displayName" },
        { ValueRole, "value" },
    };
}

} // namespace data
