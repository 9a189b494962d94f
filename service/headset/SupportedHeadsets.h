#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include <cstdint>

namespace service::headset {

class AbstractHeadset;

// The headset integrations in creation order, one row each (role "headset"); the list owns them.
// Rows are never removed.
class SupportedHeadsets : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        HeadsetRole = Qt::UserRole,
    };

    explicit SupportedHeadsets(QObject* parent = nullptr);
    ~SupportedHeadsets() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addHeadset(const QSharedPointer<AbstractHeadset>& headset);
    bool contains(uint16_t vendorId) const;
    QSharedPointer<AbstractHeadset> headset(uint16_t vendorId) const;
    QList<QSharedPointer<AbstractHeadset>> headsets() const { return m_headsets; }
    QSharedPointer<AbstractHeadset> findByName(const QString& name) const;
    // Drops every integration (the owner's end).
    void clear();

private:
    QList<QSharedPointer<AbstractHeadset>> m_headsets;
};

} // namespace service::headset
