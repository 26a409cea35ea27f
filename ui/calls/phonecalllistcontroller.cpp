/*
 * Feeds the account's calls into the filtered list and follows the active call: a doorbell call
 * selects its participant's doorbell by name, and another call or none asks for an empty name.
 */
#include "ui/calls/phonecalllistcontroller.h"

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/rosterlist.h"

namespace ui {

PhonecallListController::PhonecallListController() : m_proxy(new PhonecallListProxyModel(this)) {}

PhonecallListController::~PhonecallListController() = default;

void PhonecallListController::initController()
{
    data::call::PhonecallList *calls = account()->calls();
    m_proxy->setSourceModel(calls);
    connect(calls, &data::call::PhonecallList::activeCallChanged, this, &PhonecallListController::onActiveCallChanged);
}

void PhonecallListController::onActiveCallChanged()
{
    const data::call::PhonecallPtr call = account()->calls()->activeCall();
    if (call && call->isDoorbellCall())
        setSelectedDoorbell(call->participant()->name());
    else
        setSelectedDoorbell(QString());
}

void PhonecallListController::setSelectedDoorbell(const QString &name)
{
    if (m_selectedDoorbell && m_selectedDoorbell->name() == name)
        return;
    // The cast yields null when the roster entry is not a doorbell, so naming an ordinary contact
    // clears the selection.
    m_selectedDoorbell = account()->roster()->find(name).dynamicCast<data::Doorbell>();
    emit selectedDoorbellChanged();
}

} // namespace ui
