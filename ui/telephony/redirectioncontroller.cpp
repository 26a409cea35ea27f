/*
 * Follows the redirection target of the account's phone state and keeps the list of recent targets
 * in the model and the settings alike. The list is loaded once the account's store is ready, and
 * each reported change then goes through addNumberInHistory, which rewrites both copies.
 */
#include "ui/telephony/redirectioncontroller.h"

#include "data/account.h"
#include "data/phonestate.h"
#include "service/registry.h"
#include "service/settingsstore.h"

namespace ui {

namespace {

const QString RedirectionHistoryKey = QStringLiteral("redirection~history");

} // namespace

RedirectionController::RedirectionController() = default;
RedirectionController::~RedirectionController() = default;

void RedirectionController::initController()
{
    m_settingsStore = registry()->get<service::SettingsStore>();
    data::Account *account = this->account();
    connect(account, &data::RosterUser::phoneStateChanged, this, &RedirectionController::onMyPhoneStateChanged);
    connect(account, &data::Account::storeStateChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady)
            onConnected();
    });
}

void RedirectionController::stop() {}

void RedirectionController::onConnected()
{
    m_history.setStringList(m_settingsStore->stringList(RedirectionHistoryKey));
}

void RedirectionController::onMyPhoneStateChanged()
{
    const data::PhoneStatePtr state = account()->phoneStatePtr();
    if (!state)
        return;
    // The lambda is stored with the phone state's own connection, so a strong pointer in it would
    // keep that state alive for good.
    const QWeakPointer<data::PhoneState> weak = state;
    connect(state.data(), &data::PhoneState::redirectionChanged, this, [this, weak] {
        if (const data::PhoneStatePtr strong = weak.toStrongRef())
            addNumberInHistory(strong->redirection());
    });
}

void RedirectionController::addNumberInHistory(const QString &newNumber)
{
    if (newNumber.isEmpty())
        return;
    // The list is rebuilt from the new number on, skipping its older occurrence and stopping at
    // six: with 1 to 6 stored, adding 3 gives 3, 1, 2, 4, 5, 6, and adding 7 pushes out 6.
    QStringList history{newNumber};
    for (const QString &entry : m_history.stringList()) {
        if (history.size() == HistoryLength)
            break;
        if (entry != newNumber)
            history << entry;
    }
    m_settingsStore->setStringList(RedirectionHistoryKey, history);
    m_history.setStringList(history);
    emit redirectionHistoryChanged();
}

int RedirectionController::recentRedirectionIndex() const
{
    const data::PhoneStatePtr state = account()->phoneStatePtr();
    if (!state)
        return -1;
    return int(m_history.stringList().indexOf(state->redirection()));
}

} // namespace ui
