/*
 * Decides how a journal entry is called back and passes the user's route choices on to the
 * outbound service. requestCall compares the selected rule with the entry's team and ends in a
 * direct dial, the callback popup, the fax file selection or a query to the server whose answer
 * picks between the first two. Picking a route updates the stored history and the recent routes of
 * the account's proxy model before the service is asked to switch. The services fetched in
 * initController have to be in place before either path runs.
 */
#include "ui/telephony/outboundrulecontroller.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlContext>
#include <QWeakPointer>

#include "call.pb.h"
#include "data/account.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/outboundrulelist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/telephony/outboundservice.h"
#include "service/toastservice.h"
#include "ui/mainformcontroller.h"
#include "ui/uiloader.h"

Q_LOGGING_CATEGORY(lcOutboundRuleController, "controller.OutboundRuleController")

namespace ui {

namespace {

const QString OutboundRuleHistoryKey = QStringLiteral("outboundrule~history");
const QString QueuePrefix = QStringLiteral("queues/queue-");
constexpr qsizetype HistoryLength = 3;

} // namespace

OutboundRuleController::OutboundRuleController() = default;
OutboundRuleController::~OutboundRuleController() = default;

void OutboundRuleController::initialize()
{
    AbstractService::initialize();
    // QML finds the controller under its object name, so that name has to be set before this call.
    registry()->get<UILoader>()->rootContext()->setContextProperty(objectName(), this);
    initController();
}

void OutboundRuleController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_mainFormController = registry()->get<MainFormController>();
    m_outboundService = registry()->get<service::OutboundService>();
    connect(this, &OutboundRuleController::dropDownOpened, m_outboundService.data(),
            &service::OutboundService::requestRoutes);
}

void OutboundRuleController::tryToSetRoute(const QString &route)
{
    QStringList history = m_settingsStore->stringList(OutboundRuleHistoryKey);
    // Taking the route out first avoids a duplicate, and trimming to two leaves room for it at the
    // head. With A, B, C stored, picking B gives B, A, C, and picking D gives D, A, B.
    history.removeOne(route);
    while (history.size() >= HistoryLength)
        history.removeLast();
    history.prepend(route);
    m_settingsStore->setJsonArray(OutboundRuleHistoryKey, QJsonArray::fromStringList(history));
    account()->outboundRuleListThreeProxyModel()->setRecentRoutes(history);
    m_outboundService->setRoute(route);
}

void OutboundRuleController::requestCall(const data::JournalEntryQmlProxy &proxy)
{
    const data::JournalEntryPtr entry = proxy.itemPtr();
    if (!entry)
        return;
    const data::OutboundRulePtr rule = selectedRule();
    // Without a selected rule there is no calling identity to compare with the team, so the entry
    // is dialled straight away.
    if (!rule) {
        dialDirectly(entry);
        return;
    }
    // A rule without a contact yields empty names. These match neither the queue prefix nor,
    // further down, the team, which is not empty by then.
    const QString ruleName = rule->contact() ? rule->contact()->name() : QString();
    const QString ruleFullName = rule->contact() ? rule->contact()->fullName() : QString();
    const QString teamName = entry->teamName;
    if (entry->isFax()) {
        emit m_mainFormController->selectFaxFile(entry->number);
        return;
    }
    if (teamName.isEmpty()) {
        // An entry without a team was no queue call, so calling out as a queue, for example
        // "queues/queue-7", needs the user's decision; any other rule dials at once.
        if (ruleName.startsWith(QueuePrefix))
            openCallbackPopup(entry);
        else
            dialDirectly(entry);
        return;
    }
    // The user calls out as themselves but the entry belongs to a team. Only the server's routes
    // tell whether calling as that team is possible, so the decision waits for the answer.
    if (ruleName == account()->name()) {
        dialAfterRoutesQuery(entry, teamName);
        return;
    }
    // The team is matched by the contact's full name, not by the resource name used in the checks
    // above.
    if (ruleFullName == teamName) {
        dialDirectly(entry);
        return;
    }
    openCallbackPopup(entry);
}

void OutboundRuleController::dialDirectly(const data::JournalEntryPtr &entry)
{
    const data::DevicePtr device = account()->devices()->selectedDevicePtr();
    if (!device) {
        // Nothing may be dialled without a device; the views offer the
        // call-back only while one is selected.
        emit registry()->get<service::ToastService>()->warning(lcOutboundRuleController(),
                                                               tr("Dial failed, no device is selected"),
                                                               QStringLiteral("dialFailedNoDevice"), 5000);
        return;
    }
    emit device->doDial(entry->number, QString(), data::PhonebookEntryQmlProxy());
}

void OutboundRuleController::openCallbackPopup(const data::JournalEntryPtr &entry)
{
    QVariantMap options;
    // The popup receives the entry in its QML proxy, under the property name "entryProxy".
    options.insert(QStringLiteral("entryProxy"), QVariant::fromValue(data::JournalEntryQmlProxy(entry)));
    emit m_mainFormController->openPopup(QStringLiteral("vxComponents/OutboundCallbackPopup.qml"), options, nullptr);
}

void OutboundRuleController::dialAfterRoutesQuery(const data::JournalEntryPtr &entry, const QString &teamName)
{
    auto *dispatcher = new service::ServerMessageDispatcher(registry()->get<service::ConnectionService>(), this);
    const QPointer<OutboundRuleController> self(this);
    // The answer arrives later, when the controller or the entry may be gone. The weak references
    // keep neither alive, and if one has vanished nothing is dialled or opened.
    const QWeakPointer<data::JournalEntry> weakEntry = entry;
    // The listener is registered before the request is sent, so the answer cannot arrive unheard.
    dispatcher->listener().addListener<vx::proto::call::GetOutboundRoutesResponse>(
            vx::proto::message::ServerMessage::kGetOutboundRoutesResponse,
            [self, weakEntry, teamName](const vx::proto::call::GetOutboundRoutesResponse &answer) {
                const data::JournalEntryPtr strong = weakEntry.toStrongRef();
                if (!self || !strong)
                    return;
                if (service::OutboundService::teamHasRoute(self->account()->roster(), answer, teamName))
                    self->openCallbackPopup(strong);
                else
                    self->dialDirectly(strong);
            });
    vx::proto::message::ClientMessage msg;
    // The request carries no data; calling the mutable accessor is what marks it as present in the
    // message.
    msg.mutable_getoutboundroutesrequest();
    dispatcher->sendMessage(msg);
}

} // namespace ui
