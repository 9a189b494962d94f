#include "data/blfset/BlfSet.h"

#include "data/blfset/BlfSetModel.h"

namespace data {

BlfSet::BlfSet(QObject* parent)
    : QObject(parent)
    , m_model(new BlfSetModel(this))
{
    connect(m_model, &BlfSetModel::keyDataChanged, this, &BlfSet::keyDataChanged);
}

BlfSet::~BlfSet() = default;

void BlfSet::setBlfSetPermission(const BlfSetPermission& permission)
{
    m_permission = permission;
}

} // namespace data
