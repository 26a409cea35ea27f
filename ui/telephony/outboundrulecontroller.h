#pragma once

#include <QString>

#include "data/journal/journalentry.h"
#include "service/outboundrulecontrollerinterface.h"
#include "util/serviceref.h"

namespace service {
class OutboundService;
class SettingsStore;
} // namespace service

namespace ui {

class MainFormController;

// The views' side of outbound routing: the selected rule and active route
// (written by the outbound service), the user's route choices with their
// short history, and how a journal entry is called back: straight from the
// selected device, or through the callback popup when the entry belongs to
// another identity than the one the user calls out as.
class OutboundRuleController : public service::OutboundRuleControllerInterface
{
    Q_OBJECT
public:
    OutboundRuleController();
    ~OutboundRuleController() override;

    // Publishes the controller to the views, then initController.
    void initialize() override;
    virtual void initController();

public slots:
    // The user picked a route (a rule name). The selected rule and active
    // route follow when the server announces the change.
    void tryToSetRoute(const QString &route);
    void requestCall(const data::JournalEntryQmlProxy &entry);

private:
    void dialDirectly(const data::JournalEntryPtr &entry);
    void openCallbackPopup(const data::JournalEntryPtr &entry);
    // Asks the server for the routes: the popup when the entry's team has
    // one, else a direct dial.
    void dialAfterRoutesQuery(const data::JournalEntryPtr &entry, const QString &teamName);

    util::ServiceRef<service::SettingsStore> m_settingsStore;
    util::ServiceRef<MainFormController> m_mainFormController;
    util::ServiceRef<service::OutboundService> m_outboundService;
};

} // namespace ui
