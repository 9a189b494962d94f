#include "util/QObjectListModel.h"

#include <QSet>

QObjectListModel::QObjectListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

QObjectListModel::QObjectListModel(const QList<QObject*>& objects, QObject* parent)
    : QAbstractListModel(parent)
    , m_objects(objects)
{ }

QObjectListModel::QObjectListModel(QObjectListModel* other, QObject* parent)
    : QAbstractListModel(parent)
    , m_objects(other->m_objects)
{ }

int QObjectListModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return count();
}

QVariant QObjectListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_objects.size())
        return {};
    QObject* object = m_objects.at(index.row());
    if (role == Qt::DisplayRole)
        return object ? object->objectName() : QString();
    if (role == ObjectRole)
        return QVariant::fromValue(object);
    return {};
}

QHash<int, QByteArray> QObjectListModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(ObjectRole, QByteArrayLiteral("object"));
    return roles;
}

QVariant QObjectListModel::dataByRole(int i, int role) const
{
    return data(index(i, 0), role);
}

QObject* QObjectListModel::at(int i) const
{
    return m_objects.at(i);
}

int QObjectListModel::indexOf(QObject* object, int from) const
{
    return static_cast<int>(m_objects.indexOf(object, from));
}

void QObjectListModel::append(QObject* object)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    if (m_tracking)
        trackObject(object, true);
    m_objects.append(object);
    endInsertRows();
    Q_EMIT countChanged();
}

void QObjectListModel::append(const QList<QObject*>& objects)
{
    insert(count(), objects);
}

void QObjectListModel::insert(int i, QObject* object)
{
    beginInsertRows(QModelIndex(), i, i);
    if (m_tracking)
        trackObject(object, true);
    m_objects.insert(i, object);
    endInsertRows();
    Q_EMIT countChanged();
}

void QObjectListModel::insert(int i, const QList<QObject*>& objects)
{
    if (objects.isEmpty())
        return;
    beginInsertRows(QModelIndex(), i, i + static_cast<int>(objects.size()) - 1);
    for (qsizetype k = 0; k < objects.size(); ++k) {
        if (m_tracking)
            trackObject(objects.at(k), true);
        m_objects.insert(i + k, objects.at(k));
    }
    endInsertRows();
    Q_EMIT countChanged();
}

void QObjectListModel::replace(int i, QObject* object)
{
    if (m_tracking) {
        trackObject(m_objects.at(i), false);
        trackObject(object, true);
    }
    m_objects.replace(i, object);
    const QModelIndex changed = index(i, 0);
    Q_EMIT dataChanged(changed, changed);
}

void QObjectListModel::move(int from, int to)
{
    const int destination = to > from ? to + 1 : to;
    if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination))
        return;
    m_objects.move(from, to);
    endMoveRows();
}

void QObjectListModel::removeAt(int i, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), i, i + count - 1);
    for (int k = 0; k < count; ++k) {
        QObject* object = m_objects.takeAt(i);
        if (m_tracking)
            trackObject(object, false);
    }
    endRemoveRows();
    Q_EMIT countChanged();
}

QObject* QObjectListModel::takeAt(int i)
{
    beginRemoveRows(QModelIndex(), i, i);
    QObject* object = m_objects.takeAt(i);
    if (m_tracking)
        trackObject(object, false);
    endRemoveRows();
    Q_EMIT countChanged();
    return object;
}

void QObjectListModel::clear(bool deleteObjects)
{
    if (m_objects.isEmpty())
        return;
    beginResetModel();
    if (m_tracking) {
        for (QObject* object : std::as_const(m_objects))
            trackObject(object, false);
    }
    const QList<QObject*> removed = std::exchange(m_objects, {});
    endResetModel();
    Q_EMIT countChanged();
    if (deleteObjects) {
        QSet<QObject*> deleted;
        for (QObject* object : removed) {
            if (object && !deleted.contains(object)) {
                deleted.insert(object);
                delete object;
            }
        }
    }
}

void QObjectListModel::setObjectList(const QList<QObject*>& objects)
{
    const int oldCount = count();
    beginResetModel();
    if (m_tracking) {
        for (QObject* object : std::as_const(m_objects))
            trackObject(object, false);
        for (QObject* object : objects)
            trackObject(object, true);
    }
    m_objects = objects;
    endResetModel();
    if (!m_objects.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0));
    if (count() != oldCount)
        Q_EMIT countChanged();
}

void QObjectListModel::touch()
{
    beginResetModel();
    endResetModel();
    Q_EMIT countChanged();
}

void QObjectListModel::trackObject(const QObject* object, bool track)
{
    if (!object)
        return;
    if (track)
        connect(object, &QObject::destroyed, this, &QObjectListModel::onObjectDestroyed);
    else
        disconnect(object, &QObject::destroyed, this, &QObjectListModel::onObjectDestroyed);
}

void QObjectListModel::onObjectDestroyed(QObject* obj)
{
    const int row = indexOf(obj);
    if (row < 0)
        return;
    const bool tracking = m_tracking;
    m_tracking = false;
    takeAt(row);
    m_tracking = tracking;
}
