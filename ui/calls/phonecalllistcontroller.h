#pragma once

#include <QString>

#include "data/linekeys/doorbell.h"
#include "ui/abstractcontroller.h"
#include "ui/calls/phonecalllistproxymodel.h"

namespace ui {

// Owns the call views' filtered list of calls and tracks the doorbell whose
// call is the active call, so that the doorbell views can show it.
class PhonecallListController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::PhonecallListProxyModel *callListProxyModel READ callListProxyModel CONSTANT)
    Q_PROPERTY(data::DoorbellQmlProxy selectedDoorbell READ selectedDoorbell NOTIFY selectedDoorbellChanged)

public:
    PhonecallListController();
    ~PhonecallListController() override;

    void initController() override;

    PhonecallListProxyModel *callListProxyModel() const { return m_proxy; }
    data::DoorbellQmlProxy selectedDoorbell() const { return data::DoorbellQmlProxy(m_selectedDoorbell); }

    // Selects the roster's doorbell of that name (its resource path), or
    // none; notifies unless the same doorbell stays selected.
    Q_INVOKABLE void setSelectedDoorbell(const QString &name);

signals:
    void hideAdditionalButtons();
    void selectedDoorbellChanged();

private:
    void onActiveCallChanged();

    PhonecallListProxyModel *m_proxy = nullptr;
    data::DoorbellPtr m_selectedDoorbell;
};

} // namespace ui
