/*
 * Keeps the key sequences in memory in step with the settings and the QML bindings, and the global
 * ones also with the platform service. A single table, indexed by the Shortcut enum, supplies
 * name, default and scope to every step. initController fetches the services and waits for the
 * account to start connecting, when onConnecting fills the sequences. Later edits pass through
 * store, which also warns about a clash, while resetAll removes the stored values and loads again
 * through onConnecting.
 */
#include "shortcutcontroller.h"

#include <QKeySequence>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>

#include "data/account.h"
#include "data/environment.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcShortcutController, "controller.ShortcutController")

namespace ui {

namespace {

struct Entry
{
    // Serves as settings key suffix, as action name for the platform service and as the property
    // name that emitChanged looks up, so it must match the Q_PROPERTY exactly.
    const char *name;
    const char *defaultSequence;
    // Decides whether a change is passed to the platform service.
    bool global;
};

// Property order; the defaults are constant for the life of the process.
constexpr Entry kEntries[ShortcutController::ShortcutCount] = {
        {"clickToDial", "Ctrl+Shift+D", true},
        {"appMini", "Ctrl+1", false},
        {"appNormal", "Ctrl+2", false},
        {"appExpanded", "Ctrl+3", false},
        {"dial", "Ctrl+D", false},
        {"closeCurrentConversation", "Ctrl+W", false},
        {"openRoster", "Alt+H", false},
        {"openJournal", "Alt+J", false},
        {"openPhonebook", "Alt+T", false},
        {"openStart", "Ctrl+F", false},
        {"openSettings", "Alt+S", false},
        {"smartOffhook", "Ctrl+Alt+P", true},
        {"showWindow", "Ctrl+Alt+S", true},
};

// Held and stored in place of a key sequence, so it survives a restart like any other value.
const QString kDisabled = QStringLiteral("disabled");
// The name follows directly, so dial is stored under "shortcuts~dial".
const QString kPrefix = QStringLiteral("shortcuts~");

} // namespace

ShortcutController::ShortcutController() = default;
ShortcutController::~ShortcutController() = default;

// The index is not checked here or in the two lookups below: it has to be from 0 to ShortcutCount
// - 1.
QString ShortcutController::name(int shortcut)
{
    return QString::fromLatin1(kEntries[shortcut].name);
}

QString ShortcutController::defaultSequence(int shortcut)
{
    return QString::fromLatin1(kEntries[shortcut].defaultSequence);
}

bool ShortcutController::isGlobal(int shortcut)
{
    return kEntries[shortcut].global;
}

void ShortcutController::initController()
{
    // The services are fetched before the connection below is made, because onConnecting uses the
    // settings and the platform service.
    m_settings = registry()->get<service::SettingsStore>();
    m_toastService = registry()->get<service::ToastService>();
    m_platformService = registry()->get<service::PlatformService>();
    account()->environment()->setShortcutControllerAvailable(true);
    // Loaded on every connection attempt, not before: the stored values
    // belong to the user who signs in.
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionConnecting)
            onConnecting();
    });
}

void ShortcutController::onConnecting()
{
    for (int i = 0; i < ShortcutCount; ++i) {
        // A shortcut with no stored value falls back to its default; the default is not written to
        // the settings.
        m_sequences[i] = m_settings->value(kPrefix + name(i), defaultSequence(i)).toString();
        if (isGlobal(i))
            updateGlobalRegistration(i);
        // Comes after the new value is in place, since bound views read the getter while the
        // signal is being delivered.
        emitChanged(i);
    }
}

void ShortcutController::store(int shortcut, const QString &sequence)
{
    // Memory is updated first: the registration, the conflict check and the views all read the
    // sequence from there.
    m_sequences[shortcut] = sequence;
    m_settings->setString(kPrefix + name(shortcut), sequence);
    if (isGlobal(shortcut))
        updateGlobalRegistration(shortcut);
    // Only warns. The clashing sequence is already stored and stays in force.
    checkConflicts();
    emitChanged(shortcut);
}

void ShortcutController::updateGlobalRegistration(int shortcut)
{
    // Only the exact text "disabled" withdraws the shortcut; any other value is registered under
    // its name.
    if (m_sequences[shortcut] == kDisabled)
        m_platformService->unregisterGlobalShortcut(name(shortcut));
    else
        m_platformService->registerGlobalShortcut(name(shortcut), m_sequences[shortcut]);
}

// Compares the application shortcuts pair by pair as exact text. If appMini is set to "Ctrl+D"
// while dial still has it, the pair AppMini and Dial matches and both titles appear in the
// warning. The global shortcuts are not in the table.
void ShortcutController::checkConflicts()
{
    const std::pair<QString, int> entries[] = {
            {tr("Switch to Mini Mode"), AppMini},
            {tr("Switch to Normal Mode"), AppNormal},
            {tr("Switch to Expanded"), AppExpanded},
            {tr("Dial"), Dial},
            {tr("Close Current Conversation"), CloseCurrentConversation},
            {tr("Open Roster"), OpenRoster},
            {tr("Open Journal"), OpenJournal},
            {tr("Open Phonebook"), OpenPhonebook},
            {tr("Open Start"), OpenStart},
            {tr("Open Settings"), OpenSettings},
    };
    for (const auto &[nameA, a] : entries) {
        for (const auto &[nameB, b] : entries) {
            const QString &seqA = m_sequences[a];
            const QString &seqB = m_sequences[b];
            // Several shortcuts may be switched off at once without counting as a clash.
            if (seqA == kDisabled && seqB == kDisabled)
                continue;
            // Skips an entry paired with itself. The titles act as identity, so they need to stay
            // distinct in every translation.
            if (nameA == nameB)
                continue;
            if (seqA == seqB && !seqA.isEmpty()) {
                emit m_toastService->warning(lcShortcutController(),
                                             tr("Shortcut \"%1\" conflicts with \"%2\"").arg(nameA, nameB), QString(),
                                             5000);
                // Each pair comes up in both orders, so going on would report the same clash
                // twice. Only the first clash found is shown.
                return;
            }
        }
    }
}

void ShortcutController::emitChanged(int shortcut)
{
    // Finds the notify signal through the property's name, which spares a switch over all
    // shortcuts. A name without a matching property would give an invalid method, and no signal
    // would go out.
    const QMetaObject &meta = staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(kEntries[shortcut].name));
    property.notifySignal().invoke(this, Qt::DirectConnection);
}

QString ShortcutController::sequenceToNative(const QString &sequence) const
{
    // For display only: stored values stay in the portable form. On macOS, "Ctrl+D" comes out with
    // the Command symbol.
    return QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

void ShortcutController::resetAll()
{
    m_settings->remove(kPrefix);
    // Reloading registers the global shortcuts again and notifies every property, so the views
    // follow without a new connection.
    onConnecting();
    emit m_toastService->success(lcShortcutController(), tr("Shortcuts have been reset to default"), QString(), 5000);
}

} // namespace ui
