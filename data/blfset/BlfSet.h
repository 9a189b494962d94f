#pragma once

#include <QObject>

namespace data {

class BlfSetModel;

// One key set of a phone: its permission and the model of its keys.
class BlfSet : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/blfset/BlfSetModel.h")
    Q_PROPERTY(data::BlfSetModel* blfSetModel READ blfSetModel CONSTANT FINAL)
    Q_PROPERTY(bool canAddKey READ canAddKey CONSTANT FINAL)

public:
    enum BlfSetPermission { Unknown = 0, Force = 1, Inherit = 2 };

    explicit BlfSet(QObject* parent);
    ~BlfSet() override;

    BlfSetModel* blfSetModel() const { return m_model; }
    BlfSetPermission blfSetPermission() const { return m_permission; }
    // Only a set that inherits may grow.
    bool canAddKey() const { return m_permission == Inherit; }
    void setBlfSetPermission(const BlfSetPermission& permission);

signals:
    void keyDataChanged();

private:
    BlfSetPermission m_permission = Unknown;
    BlfSetModel* m_model = nullptr;
};

} // namespace data
