#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTime>
#include <QTimer>

namespace qv::cmd::queue {
class QueueCallEntry;
}
namespace qv::proto::team {
class QueueCallEntry;
}

namespace data {
class LabelListModel;
}

namespace data::queue {

// One call waiting in a team's queue: the caller, the PBX's call id, the call's labels, and how
// long it has waited, counted up once a second.
class TeamCallWaiting : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label/LabelListModel.h")
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString number READ number CONSTANT FINAL)
    Q_PROPERTY(QString caption READ caption CONSTANT FINAL)
    Q_PROPERTY(qint64 phonecall READ phonecall CONSTANT FINAL)
    // The views read the waiting time as a date (JavaScript has no time of day): the time on the first
    // day of 1970, as a time reaches them.
    Q_PROPERTY(QDateTime waitingTime READ waitingTimeAsDate NOTIFY waitingTimeChanged FINAL)
    Q_PROPERTY(data::LabelListModel* labels READ labels CONSTANT FINAL)

public:
    static constexpr int TickMs = 1000;

    TeamCallWaiting(const qv::cmd::queue::QueueCallEntry& entry, QObject* parent);
    TeamCallWaiting(const qv::proto::team::QueueCallEntry& entry, QObject* parent);
    ~TeamCallWaiting() override;

    // The caller's full name, the number when there is none.
    QString name() const;
    QString number() const { return m_number; }
    // "Unknown" for a caller known only by number.
    QString caption() const;
    qint64 phonecall() const { return m_phonecall; }
    // Midnight plus the waiting seconds: wraps after a day, before midnight while negative.
    QTime waitingTime() const;
    QDateTime waitingTimeAsDate() const;
    qint64 waitingSeconds() const { return m_waitingSeconds; }
    LabelListModel* labels() const { return m_labels; }

signals:
    void waitingTimeChanged();
    // The view asks to pick the call up; the team service carries it out.
    void doPickup();

private:
    void startTicking();

    QString m_fullName;
    QString m_number;
    qint64 m_waitingSeconds = 0;
    qint64 m_phonecall = 0;
    LabelListModel* m_labels = nullptr;
    QTimer m_tick;
};

using TeamCallWaitingPtr = QSharedPointer<TeamCallWaiting>;

} // namespace data::queue
