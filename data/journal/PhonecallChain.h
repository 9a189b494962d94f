#pragma once

#include "data/journal/PhonecallRecord.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace qv::cmd::phonecall {
class PhonecallRecordList;
}

namespace data {

// The call records of one call chain (one record per hop of a call through the PBX), filled on
// request from the server's answer. Its owner (a live call or a call-history entry) names the
// chain and its own record in it; a change of either empties the list, so that it never shows
// the records of another chain or owner.
class PhonecallChain : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(
        data::PhonecallRecord* myPhonecallRecord READ myPhonecallRecord NOTIFY myPhonecallRecordChanged FINAL)

public:
    enum Roles { PhonecallRecordRole = Qt::UserRole };

    explicit PhonecallChain(QObject* parent = nullptr);
    ~PhonecallChain() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString chainId() const { return m_chainId; }
    Q_INVOKABLE QString id() const { return m_chainId; }
    void setChainId(const QString& chainId);
    qint64 recordId() const { return m_recordId; }
    void setRecordId(qint64 recordId);
    void clear();

    // Replaces the records with the server's answer; userName tells which hops the user placed.
    void onCommand(const qv::cmd::phonecall::PhonecallRecordList& list, const QString& userName);
    // The record of the owner itself; null when the chain holds none with its record id.
    PhonecallRecord* myPhonecallRecord() const;

Q_SIGNALS:
    void myPhonecallRecordChanged();
    // A view asks for the chain's records.
    void doFetchChain();

private:
    QList<PhonecallRecord*> m_records;
    QString m_chainId;
    qint64 m_recordId = 0;
};

} // namespace data
