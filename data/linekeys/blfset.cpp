/*
 * Creates the key model as the set's child and relays its key changes.
 */
#include "data/linekeys/blfset.h"

namespace data {

BlfSet::BlfSet(QObject *parent) : QObject(parent), m_model(new BlfSetModel(this))
{
    connect(m_model, &BlfSetModel::keyDataChanged, this, &BlfSet::keyDataChanged);
}

BlfSet::~BlfSet() = default;

} // namespace data
