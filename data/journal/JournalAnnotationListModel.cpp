#include "data/journal/JournalAnnotationListModel.h"

#include "data/roster/Contact.h"

#include <algorithm>

namespace data {

JournalAnnotationListModel::JournalAnnotationListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

JournalAnnotationListModel::~JournalAnnotationListModel() = default;

int JournalAnnotationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_annotations.size());
}

QVariant JournalAnnotationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_annotations.size()
        || !m_annotations.at(index.row()))
        return QVariant::fromValue(JournalAnnotationQmlProxy());
    const JournalAnnotationPtr& annotation = m_annotations.at(index.row());
    switch (role) {
    case AnnotationRole:
        return QVariant::fromValue(JournalAnnotationQmlProxy(annotation));
    case AuthorRole:
        return QVariant::fromValue(annotation->author());
    case MetaRole:
        return annotation->type() == JournalAnnotation::Annotation;
    default:
        // Another role of this model's range holds an empty annotation; the item views' own roles
        // (display, tool tip ...) hold nothing, as those views expect.
        if (role >= Qt::UserRole)
            return QVariant::fromValue(JournalAnnotationQmlProxy());
        return {};
    }
}

QHash<int, QByteArray> JournalAnnotationListModel::roleNames() const
{
    return { { AnnotationRole, "journalAnnotation" }, { AuthorRole, "author" }, { MetaRole, "meta" } };
}

void JournalAnnotationListModel::add(const JournalAnnotationPtr& annotation)
{
    if (!annotation || contains(annotation->eventId()))
        return;
    const int row = int(m_annotations.size());
    beginInsertRows(QModelIndex(), row, row);
    m_annotations.append(annotation);
    endInsertRows();
    Q_EMIT countChanged();
}

bool JournalAnnotationListModel::contains(const QString& eventId) const
{
    return std::any_of(m_annotations.cbegin(), m_annotations.cend(),
        [&eventId](const JournalAnnotationPtr& a) { return a->eventId() == eventId; });
}

void JournalAnnotationListModel::sortByTimeStamp()
{
    beginResetModel();
    std::stable_sort(m_annotations.begin(), m_annotations.end(),
        [](const JournalAnnotationPtr& a, const JournalAnnotationPtr& b) { return a->time() > b->time(); });
    endResetModel();
}

JournalAnnotationPtr JournalAnnotationListModel::first() const
{
    return m_annotations.isEmpty() ? JournalAnnotationPtr() : m_annotations.first();
}

JournalAnnotationPtr JournalAnnotationListModel::last() const
{
    return m_annotations.isEmpty() ? JournalAnnotationPtr() : m_annotations.last();
}

QStringList JournalAnnotationListModel::toStringList() const
{
    QStringList result;
    for (const JournalAnnotationPtr& annotation : m_annotations)
        result << annotation->toString();
    return result;
}

} // namespace data
