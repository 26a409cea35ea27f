/*
 * Offers QML a writable property for each shortcut and a constant one for its default. The
 * accessors are thin: a getter reads one slot of a shared array, and a setter passes the same
 * index to store. The literal indices, the Shortcut enum and the table in the source file must
 * therefore keep one order. initController has to run before any setter, since it fetches the
 * services that store uses, and the array is filled only when onConnecting runs.
 */
#pragma once

#include <QSharedPointer>
#include <QString>

#include <array>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
// Declarations are enough for the service references below; the source file includes the full
// types.
class PlatformService;
class SettingsStore;
class ToastService;
} // namespace service

namespace ui {

// The user's configurable key sequences: ten application shortcuts that the
// views bind while the window has the focus and three desktop-wide ones that
// are handed to the platform service. Each is stored under "shortcuts~" and
// its property name; "disabled" marks one the user switched off.
class ShortcutController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString clickToDial READ clickToDial WRITE setClickToDial NOTIFY clickToDialChanged)
    Q_PROPERTY(QString clickToDialDefault READ clickToDialDefault CONSTANT)
    Q_PROPERTY(QString appMini READ appMini WRITE setAppMini NOTIFY appMiniChanged)
    Q_PROPERTY(QString appMiniDefault READ appMiniDefault CONSTANT)
    Q_PROPERTY(QString appNormal READ appNormal WRITE setAppNormal NOTIFY appNormalChanged)
    Q_PROPERTY(QString appNormalDefault READ appNormalDefault CONSTANT)
    Q_PROPERTY(QString appExpanded READ appExpanded WRITE setAppExpanded NOTIFY appExpandedChanged)
    Q_PROPERTY(QString appExpandedDefault READ appExpandedDefault CONSTANT)
    Q_PROPERTY(QString dial READ dial WRITE setDial NOTIFY dialChanged)
    Q_PROPERTY(QString dialDefault READ dialDefault CONSTANT)
    Q_PROPERTY(QString closeCurrentConversation READ closeCurrentConversation WRITE setCloseCurrentConversation NOTIFY
                       closeCurrentConversationChanged)
    Q_PROPERTY(QString closeCurrentConversationDefault READ closeCurrentConversationDefault CONSTANT)
    Q_PROPERTY(QString openRoster READ openRoster WRITE setOpenRoster NOTIFY openRosterChanged)
    Q_PROPERTY(QString openRosterDefault READ openRosterDefault CONSTANT)
    Q_PROPERTY(QString openJournal READ openJournal WRITE setOpenJournal NOTIFY openJournalChanged)
    Q_PROPERTY(QString openJournalDefault READ openJournalDefault CONSTANT)
    Q_PROPERTY(QString openPhonebook READ openPhonebook WRITE setOpenPhonebook NOTIFY openPhonebookChanged)
    Q_PROPERTY(QString openPhonebookDefault READ openPhonebookDefault CONSTANT)
    Q_PROPERTY(QString openStart READ openStart WRITE setOpenStart NOTIFY openStartChanged)
    Q_PROPERTY(QString openStartDefault READ openStartDefault CONSTANT)
    Q_PROPERTY(QString openSettings READ openSettings WRITE setOpenSettings NOTIFY openSettingsChanged)
    Q_PROPERTY(QString openSettingsDefault READ openSettingsDefault CONSTANT)
    Q_PROPERTY(QString smartOffhook READ smartOffhook WRITE setSmartOffhook NOTIFY smartOffhookChanged)
    Q_PROPERTY(QString smartOffhookDefault READ smartOffhookDefault CONSTANT)
    Q_PROPERTY(QString showWindow READ showWindow WRITE setShowWindow NOTIFY showWindowChanged)
    Q_PROPERTY(QString showWindowDefault READ showWindowDefault CONSTANT)
public:
    // Order of the properties; the settings keys and action names are the
    // property names.
    enum Shortcut {
        // Values start at 0 and are used directly as array and table indices. A new shortcut needs
        // an enumerator here, a table row at the same position, and accessors with that index;
        // inserting one in the middle shifts the literals of all that follow.
        ClickToDial,
        AppMini,
        AppNormal,
        AppExpanded,
        Dial,
        CloseCurrentConversation,
        OpenRoster,
        OpenJournal,
        OpenPhonebook,
        OpenStart,
        OpenSettings,
        // Global like ClickToDial and ShowWindow; the flag in the table decides this, not the
        // position in the enum.
        SmartOffhook,
        ShowWindow,
        // Not a shortcut but the number of them, 13, because ShowWindow is 12. It sizes both the
        // sequence array and the table, so a table with too many rows does not compile, while one
        // with too few leaves empty rows at the end.
        ShortcutCount
    };

    ShortcutController();
    ~ShortcutController() override;

    // The getters return a null string until the first connection attempt has loaded the values,
    // and "disabled" for a shortcut that is switched off. A view that binds a key has to handle
    // both.
    QString clickToDial() const { return m_sequences[0]; }
    // The setters take the sequence as it is, without checking that it is a valid key sequence.
    // Storing, registration, conflict warning and change signal all happen inside store before the
    // setter returns.
    void setClickToDial(const QString &sequence) { store(0, sequence); }
    // The defaults come from the constant table, so they can be read before initController has
    // run.
    QString clickToDialDefault() const { return defaultSequence(0); }
    QString appMini() const { return m_sequences[1]; }
    void setAppMini(const QString &sequence) { store(1, sequence); }
    QString appMiniDefault() const { return defaultSequence(1); }
    QString appNormal() const { return m_sequences[2]; }
    void setAppNormal(const QString &sequence) { store(2, sequence); }
    QString appNormalDefault() const { return defaultSequence(2); }
    QString appExpanded() const { return m_sequences[3]; }
    void setAppExpanded(const QString &sequence) { store(3, sequence); }
    QString appExpandedDefault() const { return defaultSequence(3); }
    // The index 4 is the value of Dial, so this slot belongs to the table row "dial" with the
    // default "Ctrl+D".
    QString dial() const { return m_sequences[4]; }
    void setDial(const QString &sequence) { store(4, sequence); }
    QString dialDefault() const { return defaultSequence(4); }
    QString closeCurrentConversation() const { return m_sequences[5]; }
    void setCloseCurrentConversation(const QString &sequence) { store(5, sequence); }
    QString closeCurrentConversationDefault() const { return defaultSequence(5); }
    QString openRoster() const { return m_sequences[6]; }
    void setOpenRoster(const QString &sequence) { store(6, sequence); }
    QString openRosterDefault() const { return defaultSequence(6); }
    QString openJournal() const { return m_sequences[7]; }
    void setOpenJournal(const QString &sequence) { store(7, sequence); }
    QString openJournalDefault() const { return defaultSequence(7); }
    QString openPhonebook() const { return m_sequences[8]; }
    void setOpenPhonebook(const QString &sequence) { store(8, sequence); }
    QString openPhonebookDefault() const { return defaultSequence(8); }
    QString openStart() const { return m_sequences[9]; }
    void setOpenStart(const QString &sequence) { store(9, sequence); }
    QString openStartDefault() const { return defaultSequence(9); }
    QString openSettings() const { return m_sequences[10]; }
    void setOpenSettings(const QString &sequence) { store(10, sequence); }
    QString openSettingsDefault() const { return defaultSequence(10); }
    // Setting this one also reaches the platform service, as its row is marked global.
    QString smartOffhook() const { return m_sequences[11]; }
    void setSmartOffhook(const QString &sequence) { store(11, sequence); }
    QString smartOffhookDefault() const { return defaultSequence(11); }
    QString showWindow() const { return m_sequences[12]; }
    void setShowWindow(const QString &sequence) { store(12, sequence); }
    QString showWindowDefault() const { return defaultSequence(12); }

    // These three only read the constant table, so they need no instance. They expect a Shortcut
    // value below ShortcutCount.
    static QString name(int shortcut);
    static QString defaultSequence(int shortcut);
    static bool isGlobal(int shortcut);

    // Turns a stored portable sequence into the text the platform shows to users; it changes
    // nothing in the controller.
    Q_INVOKABLE QString sequenceToNative(const QString &sequence) const;
    // Affects all shortcuts at once, the global registrations included, and confirms with a toast.
    Q_INVOKABLE void resetAll();

public slots:
    // Overwrites every sequence in memory with the stored value or the default. Runs at each
    // connection attempt and again from resetAll, so it has to stay repeatable.
    void onConnecting();
    void initController() override;

signals:
    // One notify signal per writable property, reached through the property's NOTIFY entry and not
    // by name in the code. They are also sent when a value was set or loaded again without
    // changing.
    void clickToDialChanged();
    void appMiniChanged();
    void appNormalChanged();
    void appExpandedChanged();
    void dialChanged();
    void closeCurrentConversationChanged();
    void openRosterChanged();
    void openJournalChanged();
    void openPhonebookChanged();
    void openStartChanged();
    void openSettingsChanged();
    void smartOffhookChanged();
    void showWindowChanged();

private:
    // The single path for all setters; going around it would leave the settings, the platform
    // service or the views with an old value.
    void store(int shortcut, const QString &sequence);
    // Both callers check isGlobal first; this method does not check it itself.
    void updateGlobalRegistration(int shortcut);
    void checkConflicts();
    // The signal is delivered directly, so connected slots in this thread have run by the time it
    // returns.
    void emitChanged(int shortcut);

    // The current values, indexed by Shortcut. The settings keep the lasting copy, and this one is
    // replaced when another user connects.
    std::array<QString, ShortcutCount> m_sequences;
    // The three references are filled in initController, not in the constructor.
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<service::ToastService> m_toastService;
    util::ServiceRef<service::PlatformService> m_platformService;
};

} // namespace ui
