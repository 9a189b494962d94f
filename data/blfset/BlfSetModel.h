#pragma once

#include <QAbstractListModel>
#include <QList>

namespace data {

class KeyDefinition;

// The keys of one key set in their order on the phone. The model does not own the keys.
class BlfSetModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { KeyDefinitionRole = Qt::UserRole };

    explicit BlfSetModel(QObject* parent);
    ~BlfSetModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends for an index below 0 or past the end.
    void addKeyDefinition(KeyDefinition* key, int index);
    void addKeyDefinitions(QList<KeyDefinition*> keys);
    // The first key of that name only.
    void removeByKeyName(const QString& keyName);
    void clear();
    // Exchanges two rows in range; moved() follows in any case.
    void swap(int from, int to);
    QList<KeyDefinition*> keyDefinitions() const { return m_keys; }
    int size() const { return int(m_keys.size()); }

signals:
    void keyDataChanged();
    void moved();

private:
    QList<KeyDefinition*> m_keys;
};

} // namespace data
