#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model over plain QObject pointers: one row per object, the object itself under the role
// "object" and its objectName as display text. It does not own the objects. With tracking on, an
// object that is destroyed removes itself from the model.
class QObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { ObjectRole = Qt::UserRole + 1 };

    explicit QObjectListModel(QObject* parent = nullptr);
    QObjectListModel(const QList<QObject*>& objects, QObject* parent = nullptr);
    QObjectListModel(QObjectListModel* other, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_objects.size()); }

    Q_INVOKABLE QVariant dataByRole(int i, int role) const;
    Q_INVOKABLE QObject* at(int i) const;
    Q_INVOKABLE int indexOf(QObject* object, int from = 0) const;
    bool contains(QObject* object) const { return m_objects.contains(object); }
    QList<QObject*> objectList() const { return m_objects; }

    void append(QObject* object);
    void append(const QList<QObject*>& objects);
    void insert(int i, QObject* object);
    void insert(int i, const QList<QObject*>& objects);
    void replace(int i, QObject* object);
    void move(int from, int to);
    void removeAt(int i, int count = 1);
    QObject* takeAt(int i);
    void clear(bool deleteObjects = false);
    void setObjectList(const QList<QObject*>& objects);
    void touch();

    bool tracking() const { return m_tracking; }
    void setTracking(bool on) { m_tracking = on; }
    void trackObject(const QObject* object, bool track);

Q_SIGNALS:
    void countChanged();

protected Q_SLOTS:
    void onObjectDestroyed(QObject* obj);

private:
    QList<QObject*> m_objects;
    bool m_tracking = false;
};
