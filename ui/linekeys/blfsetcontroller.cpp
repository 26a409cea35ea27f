/*
 * Edits the line keys of one selected device at a time. Loading, saving, resetting and cancelling
 * each ask the service for a request number, kept in m_pendingRequest, and onBlfSetReceived()
 * adopts an answer through hold() only when device and number both match. Edits clear the saved
 * flag, and while it is clear no other device can be loaded; the next adopted answer sets it
 * again. initController() has to run first, since it fetches the service and connects its answers.
 */
#include "ui/linekeys/blfsetcontroller.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "data/account.h"
#include "data/linekeys/keydefinition.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "service/linekeys/blfsetservice.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "ui/mainformcontroller.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcBlfSetController, "controller.BlfSetController")

namespace ui {

using data::KeyDefinition;

namespace {

constexpr int ToastMs = 5000;

QString lineKeyName(int number)
{
    // addKey() and trailingNumber() read the number back out of such names, so it has to stay the
    // last word and the only digits.
    return QStringLiteral("Line Key %1").arg(number);
}

// The number that ends a name ("Door 7" gives 7); 0 when the last word is
// not a number.
int trailingNumber(const QString &name)
{
    bool ok = false;
    // split() returns at least one part even for an empty name, so constLast() has something to
    // read.
    const int number = name.split(QLatin1Char(' ')).constLast().toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

BlfSetController::BlfSetController() = default;

BlfSetController::~BlfSetController()
{
    // The held set is also a child of this object; deleting it here takes it off the child list,
    // so it is not deleted twice.
    delete m_blfSet.data();
    delete m_resetBlfCallback;
}

void BlfSetController::initController()
{
    m_service = registry()->get<service::BlfSetService>();
    // Created without a parent, so the destructor has to delete it.
    m_resetBlfCallback = new util::ui::Callback();
    connect(m_service.data(), &service::BlfSetService::blfSetReceived, this, &BlfSetController::onBlfSetReceived);
    connect(m_resetBlfCallback, &util::ui::Callback::success, this, [this] {
        // The device id is read when the callback fires, so the reset goes to the device selected
        // at that moment.
        reset(m_selectedDeviceId);
        reopenEditor();
    });
    connect(m_resetBlfCallback, &util::ui::Callback::failure, this, &BlfSetController::reopenEditor);
}

void BlfSetController::reopenEditor()
{
    // The form may not be registered, in which case there is no editor to reopen.
    if (registry()->contains<MainFormController>())
        registry()->get<MainFormController>()->configureBlf();
}

void BlfSetController::setSaved(bool saved)
{
    if (m_saved == saved)
        return;
    m_saved = saved;
    emit savedChanged();
}

void BlfSetController::setSelectedDeviceId(const QString &deviceId)
{
    if (m_selectedDeviceId == deviceId)
        return;
    m_selectedDeviceId = deviceId;
    emit selectedDeviceIdChanged();
}

QString BlfSetController::selectedDeviceName() const
{
    if (m_selectedDeviceId.isEmpty() || !account())
        return {};
    const data::DevicePtr device = account()->devices()->findDevice(m_selectedDeviceId);
    return device ? device->name() : QString();
}

int BlfSetController::adminBlfSetKeyDefinitionsCount() const
{
    return m_service ? m_service->adminBlfSetKeyDefinitionsCount() : 0;
}

void BlfSetController::hold(data::BlfSet *blfSet)
{
    // Holding the same set again must stop here, or the code below would schedule the set in use
    // for deletion.
    if (m_blfSet == blfSet)
        return;
    // Views may still read the old set until they hear of the new one.
    if (m_blfSet) {
        // Until its deletion the old set could still signal, which would mark the new set unsaved
        // or renumber its keys.
        disconnect(m_blfSet, nullptr, this, nullptr);
        disconnect(m_blfSet->blfSetModel(), nullptr, this, nullptr);
        m_blfSet->deleteLater();
    }
    m_blfSet = blfSet;
    if (blfSet) {
        blfSet->setParent(this);
        connect(blfSet, &data::BlfSet::keyDataChanged, this, [this] { setSaved(false); });
        // move() relies on this connection for its renumbering; adding at an index and removing
        // call renumberKeys() themselves.
        connect(blfSet->blfSetModel(), &data::BlfSetModel::moved, this, &BlfSetController::renumberKeys);
    }
}

void BlfSetController::onBlfSetReceived(data::BlfSet *blfSet, const QString &deviceId, int requestNumber)
{
    if (!blfSet)
        return;
    // The number matters even for the right device: with requests 4 and 5 both sent for it, a late
    // answer to 4 is dropped and 5 is awaited.
    if (deviceId != m_selectedDeviceId || requestNumber != m_pendingRequest) {
        // A late answer, or one for a device no longer edited.
        qCDebug(lcBlfSetController) << "dropping the set of request" << requestNumber << "for device" << deviceId;
        delete blfSet;
        return;
    }
    hold(blfSet);
    // This is what ends the unsaved state after save() and cancel() too, as neither touches the
    // flag. It comes before the signal, so views reacting to the new set already read it as saved.
    setSaved(true);
    emit blfSetChanged();
}

void BlfSetController::getBlfSetModelForDevice(const QString &deviceId)
{
    // With unsaved edits nothing happens at all, and the selected device stays the same.
    if (!m_saved || !m_service)
        return;
    if (deviceId != m_selectedDeviceId && m_blfSet) {
        // The set of the device edited so far must not be saved under the
        // new one, whether or not its own set arrives.
        hold(nullptr);
        emit blfSetChanged();
    }
    setSelectedDeviceId(deviceId);
    const int number = m_service->requestBlfSet(deviceId);
    // A 0 keeps the former number. After a change of device that is harmless to the new selection,
    // as an answer for the former device fails the id check.
    if (number)
        m_pendingRequest = number;
}

void BlfSetController::addKey()
{
    if (!m_blfSet)
        return;
    data::BlfSetModel *model = m_blfSet->blfSetModel();
    int number = 1;
    if (model->count() > 0) {
        static const QRegularExpression digits(QStringLiteral("[0-9]+"));
        const QRegularExpressionMatch match = digits.match(model->keyDefinitions().constLast()->keyName());
        bool ok = false;
        const int last = match.hasMatch() ? match.captured().toInt(&ok, 10) : 0;
        // Counts on from the first run of digits in the last key's name: "Line Key 7" leads to 8.
        // No digits, a number too large for int or the largest int itself lead to 1, which also
        // avoids an overflow.
        number = ok && last < std::numeric_limits<int>::max() ? last + 1 : 1;
    }
    auto *key = new KeyDefinition(m_blfSet);
    key->setKeyName(lineKeyName(number));
    model->insertKeyDefinition(key, -1);
    setSaved(false);
}

void BlfSetController::addKeyAtIndex(int index)
{
    if (!m_blfSet)
        return;
    // The key goes in without a name. renumberKeys() names it unless it is read-only, and moves up
    // the numbers behind it.
    m_blfSet->blfSetModel()->insertKeyDefinition(new KeyDefinition(m_blfSet), index);
    renumberKeys();
    setSaved(false);
}

void BlfSetController::removeByKeyName(const QString &keyName)
{
    if (!m_blfSet)
        return;
    m_blfSet->blfSetModel()->removeByKeyName(keyName);
    // Closes the gap: without key 2 of three, "Line Key 3" becomes "Line Key 2".
    renumberKeys();
    setSaved(false);
}

void BlfSetController::reset(const QString &deviceId)
{
    if (!m_service)
        return;
    const int number = m_service->resetBlfSet(deviceId);
    // A reset of another device must not replace the number awaited for the one being edited.
    if (number && deviceId == m_selectedDeviceId)
        m_pendingRequest = number;
}

void BlfSetController::save()
{
    if (!m_blfSet || !m_service)
        return;
    const QList<KeyDefinition *> keys = m_blfSet->blfSetModel()->keyDefinitions();
    // An empty list counts as valid, so a set without keys can be saved.
    const bool valid = std::all_of(keys.cbegin(), keys.cend(), [](const KeyDefinition *key) { return key->isValid(); });
    if (!valid) {
        auto toasts = registry()->get<service::ToastService>();
        emit toasts->warning(lcBlfSetController(), tr("Please resolve invalid key definitions"),
                             QStringLiteral("invalidKeyDefinitions"), ToastMs);
        return;
    }
    const int number = m_service->saveBlfSet(m_selectedDeviceId, m_blfSet->blfSetModel());
    if (number)
        m_pendingRequest = number;
}

void BlfSetController::cancel()
{
    if (!m_service)
        return;
    // Asks the service directly, because getBlfSetModelForDevice() refuses while edits are
    // unsaved. The edits stay in place until the answer replaces them.
    const int number = m_service->requestBlfSet(m_selectedDeviceId);
    if (number)
        m_pendingRequest = number;
}

void BlfSetController::move(int from, int to)
{
    if (!m_blfSet)
        return;
    data::BlfSetModel *model = m_blfSet->blfSetModel();
    const QList<KeyDefinition *> keys = model->keyDefinitions();
    const int n = int(keys.size());
    // A target past the end is handed to the model as it is, without the search below, which needs
    // an index inside the list.
    if (to >= n) {
        model->move(from, to);
        return;
    }
    if (to < 0)
        return;
    // A key that is not ReadWrite cannot be the target, so the search goes on in the direction of
    // the move. If key 3 of 0 to 4 is read-only, a move from 1 to 3 ends at 4, and one from 4 to 3
    // ends at 2.
    const int step = from < to ? 1 : -1;
    int target = to;
    while (target >= 0 && target < n && keys.at(target)->keyPermission() != KeyDefinition::ReadWrite)
        target += step;
    // No writable position was left in that direction, so the order stays as it is.
    if (target < 0 || target >= n)
        return;
    model->move(from, target);
}

void BlfSetController::renumberKeys()
{
    if (!m_blfSet)
        return;
    int counter = 0;
    for (KeyDefinition *key : m_blfSet->blfSetModel()->keyDefinitions()) {
        if (key->keyPermission() == KeyDefinition::ReadOnly) {
            // Read-only keys keep their names and set the count for those behind them: an editable
            // key, "Door 7" and another editable key become "Line Key 1", "Door 7" and "Line Key
            // 8". A read-only name without a number at its end makes the next key 1.
            counter = trailingNumber(key->keyName());
            continue;
        }
        ++counter;
        key->setKeyName(lineKeyName(counter));
    }
}

} // namespace ui
