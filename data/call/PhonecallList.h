#pragma once

#include <QAbstractListModel>

namespace data {
class Account;
}

namespace data::call {

// The user's calls across all of the user's devices.
// Minimal until its subsystem lands: no calls yet, only the call-waiting flag.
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

signals:
    void callWaitingEnabledChanged();

private:
    bool m_callWaitingEnabled = false;
};

} // namespace data::call
