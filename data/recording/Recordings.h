#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace qv::cmd::monitor {
class RecordEntry;
}

namespace data::recording {

class Record;

// The recorded files of one call, in the order the PBX lists them; replaced as a whole by each
// answer to a records request.
class Recordings : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { RecordRole = Qt::UserRole };

    Recordings(const QString& id, QObject* parent);
    ~Recordings() override;

    QString id() const { return m_id; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void clear();
    void onCommand(const qv::cmd::monitor::RecordEntry& entry);
    // The first record of that description, or null.
    Record* findRecord(const QString& description) const;
    QList<Record*> records() const { return m_records; }

Q_SIGNALS:
    void recordAdded(data::recording::Record* record);
    void doFetchRecordings();

private:
    QString m_id;
    QList<Record*> m_records;
};

} // namespace data::recording
