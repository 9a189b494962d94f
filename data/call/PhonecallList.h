#pragma once

#include "data/call/Phonecall.h"

#include <QAbstractListModel>
#include <QList>

namespace data {
class Account;
}

namespace data::call {

// The user's calls across all of the user's devices.
// Minimal until its subsystem lands: calls are added and removed by whoever follows the PBX's
// channel events, and the list answers the questions of the audio controller and the engine.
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

    void addCall(const PhonecallPtr& call);
    void removeCall(const PhonecallPtr& call);
    void clear();
    QList<PhonecallPtr> calls() const { return m_calls; }
    QList<PhonecallPtr> allCalls() const { return m_calls; }

    // The only call; with several, the first found in the state order Precall, Ringing, Busy,
    // Hold, Hangup, Postcall. A non-empty device id asks for a call whose preferred device has it.
    PhonecallPtr activeCall(const QString& deviceId) const;
    bool anyCallOnSoftphone() const;
    bool hasBusyCall() const { return hasCall(Phonecall::Busy); }
    bool hasHoldCall() const { return hasCall(Phonecall::Hold); }
    // An inbound call rings and no call is busy.
    bool hasInboundRingingCall() const;
    bool hasOutboundRingingCall() const;
    int callsCount() const { return m_calls.size(); }

Q_SIGNALS:
    void callWaitingEnabledChanged();
    void newPhonecall(data::call::PhonecallPtr phonecall);
    void callsCountChanged();
    void newPhonecallInitialized(QSharedPointer<data::call::Phonecall> call);

private:
    bool hasCall(Phonecall::State state) const;
    bool matchesDevice(const PhonecallPtr& call, const QString& deviceId) const;

    bool m_callWaitingEnabled = false;
    QList<PhonecallPtr> m_calls;
};

} // namespace data::call
