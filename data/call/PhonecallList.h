#pragma once

#include "data/call/Phonecall.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace data {
class Account;
}

namespace data::call {

// The user's calls across all of the user's devices.
// Minimal until its subsystem lands: the call-waiting flag, and a list of calls that the stand-in
// methods addCall and removeCall fill (nothing else adds calls yet).
class PhonecallList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool callWaitingEnabled READ callWaitingEnabled NOTIFY callWaitingEnabledChanged)

public:
    explicit PhonecallList(data::Account* parent);
    ~PhonecallList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool callWaitingEnabled() const { return m_callWaitingEnabled; }
    void setCallWaitingEnabled(bool enabled);

    int callsCount() const { return int(m_calls.size()); }
    QList<QSharedPointer<Phonecall>> allCalls() const { return m_calls; }
    // Stand-ins for the call model's own bookkeeping.
    void addCall(const QSharedPointer<Phonecall>& call);
    void removeCall(const QSharedPointer<Phonecall>& call);

signals:
    void callWaitingEnabledChanged();
    void callsCountChanged();
    void newPhonecallInitialized(QSharedPointer<data::call::Phonecall> call);

private:
    bool m_callWaitingEnabled = false;
    QList<QSharedPointer<Phonecall>> m_calls;
};

} // namespace data::call
