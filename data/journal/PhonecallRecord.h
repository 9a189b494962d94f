#pragma once

#include <QDate>
#include <QObject>
#include <QString>

namespace qv::cmd::phonecall {
class PhonecallRecord;
}

namespace data {

// One hop of a call chain as the views show it. Where the user placed the hop, location and
// device are the calling side's and the prefix is the called side's; for any other hop the
// reverse. Every value is fixed when the record is made.
class PhonecallRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate timestamp READ timestamp CONSTANT FINAL)
    Q_PROPERTY(int duration READ duration CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString number READ number CONSTANT FINAL)
    Q_PROPERTY(QString location READ location CONSTANT FINAL)
    Q_PROPERTY(QString device READ device CONSTANT FINAL)
    Q_PROPERTY(QString prefix READ prefix CONSTANT FINAL)
    Q_PROPERTY(QString result READ result CONSTANT FINAL)
    Q_PROPERTY(qint64 dstUsrId READ dstUsrId CONSTANT FINAL)
    Q_PROPERTY(int holdDuration READ holdDuration CONSTANT FINAL)
    Q_PROPERTY(int connectedDuration READ connectedDuration CONSTANT FINAL)
    Q_PROPERTY(int ringingDuration READ ringingDuration CONSTANT FINAL)

public:
    PhonecallRecord(
        const qv::cmd::phonecall::PhonecallRecord& record, const bool& placedByUser, QObject* parent);

    int id() const { return m_id; }
    QDate timestamp() const { return m_timestamp; }
    int duration() const { return m_duration; }
    QString name() const { return m_name; }
    QString number() const { return m_number; }
    QString location() const { return m_location; }
    QString device() const { return m_device; }
    QString prefix() const { return m_prefix; }
    QString result() const { return m_result; }
    qint64 dstUsrId() const { return m_dstUsrId; }
    int holdDuration() const { return m_holdDuration; }
    int connectedDuration() const { return m_connectedDuration; }
    int ringingDuration() const { return m_duration - m_connectedDuration; }
    int srcPhonebookId() const { return m_srcPhonebookId; }
    int dstPhonebookId() const { return m_dstPhonebookId; }

private:
    int m_id = 0;
    QDate m_timestamp;
    int m_duration = 0;
    QString m_name;
    QString m_number;
    QString m_location;
    QString m_device;
    QString m_prefix;
    QString m_result;
    qint64 m_dstUsrId = 0;
    int m_holdDuration = 0;
    int m_connectedDuration = 0;
    int m_srcPhonebookId = 0;
    int m_dstPhonebookId = 0;
};

} // namespace data
