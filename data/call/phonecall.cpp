#include "data/call/phonecall.h"

namespace data::call {

Phonecall::Phonecall(QObject *parent)
    : QObject(parent)
{
}

Phonecall::~Phonecall() = default;

void Phonecall::setIsLossRecoveryEnabled(bool enabled)
{
    if (m_isLossRecoveryEnabled == enabled)
        return;
    m_isLossRecoveryEnabled = enabled;
    emit isLossRecoveryEnabledChanged();
}

} // namespace data::call
