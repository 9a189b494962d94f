#include "data/queue/TeamCallWaiting.h"

#include "cmd/queue/QueueCallEntry.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "team.pb.h"

#include <QDateTime>

namespace data::queue {

namespace {

QString commandFullName(const qv::cmd::phonebook::PhonebookEntry& entry)
{
    if (!entry.displayname().isEmpty())
        return entry.displayname();
    return QStringLiteral("%1 %2").arg(entry.firstname(), entry.surname()).trimmed();
}

} // namespace

TeamCallWaiting::TeamCallWaiting(const qv::cmd::queue::QueueCallEntry& entry, QObject* parent)
    : QObject(parent)
    , m_fullName(commandFullName(entry.phonebookEntry()))
    , m_number(entry.phonebookEntry().phone())
    , m_waitingSeconds(entry.waitingTime())
    , m_phonecall(qint64(entry.phonecall()))
    , m_labels(new LabelListModel(entry.labelList(), this))
{
    startTicking();
}

TeamCallWaiting::TeamCallWaiting(const qv::proto::team::QueueCallEntry& entry, QObject* parent)
    : QObject(parent)
    , m_fullName(QString::fromStdString(entry.display_name()))
    , m_number(QString::fromStdString(entry.number()))
    , m_waitingSeconds(QDateTime::currentSecsSinceEpoch() - entry.since().seconds())
    , m_phonecall(qint64(entry.phonecall()))
    , m_labels(new LabelListModel(this))
{
    for (const qv::proto::call::Label& label : entry.labels())
        m_labels->addLabel(Label::newShared(label));
    startTicking();
}

TeamCallWaiting::~TeamCallWaiting()
{
    m_tick.stop();
}

void TeamCallWaiting::startTicking()
{
    m_tick.setInterval(TickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        ++m_waitingSeconds;
        emit waitingTimeChanged();
    });
    m_tick.start();
}

QString TeamCallWaiting::name() const
{
    return m_fullName.isEmpty() ? m_number : m_fullName;
}

QString TeamCallWaiting::caption() const
{
    const QString shown = name();
    return shown == m_number ? tr("Unknown") : shown;
}

QTime TeamCallWaiting::waitingTime() const
{
    // The low 32 bits as seconds after midnight; QTime::addSecs wraps both ways.
    return QTime(0, 0).addSecs(qint32(m_waitingSeconds));
}

QDateTime TeamCallWaiting::waitingTimeAsDate() const
{
    return QDateTime(QDate(1970, 1, 1), waitingTime());
}

} // namespace data::queue
