/*
 * Drives one ShortcutController through loading, writing, clearing and resetting shortcuts, and
 * checks the stored settings, change signals, global registrations and toasts that follow. The
 * test slots share one fixture and run in the order they are declared, so a value written by one
 * slot is the starting state of the next. A load is set off by moving the account's connection
 * state, which is why the slot that looks at the unloaded controller has to stay first.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/shortcutcontroller.h"
#include "ui/toastmodel.h"
#include "uifixture.h"

using data::Account;
using ui::ShortcutController;

class TstShortcutController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by the test and deleted in cleanupTestCase(). It stays null if the directory check in
    // initTestCase() fails, and deleting null does nothing.
    UiFixture *m_fixture = nullptr;
    // Handed to the fixture through addLate(); the test does not delete it.
    ShortcutController *m_shortcuts = nullptr;

    // Returns the messages in list order, so comparing with a whole list checks text, order and
    // number of toasts at once.
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            texts.append(toast->message());
        return texts;
    }

    // Empties the toast list by way of the account's signal. Slots that compare the complete list
    // call it first, otherwise toasts of earlier slots would be counted.
    void clearToasts() { emit m_fixture->account()->clearData(); }

    // Passes through Disconnected first, so Connecting is a real change of state even when the
    // account was already connecting. The name hides QObject::connect inside this class.
    void connect()
    {
        m_fixture->account()->setConnectionState(Account::ConnectionDisconnected);
        m_fixture->account()->setConnectionState(Account::ConnectionConnecting);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        m_fixture->start();
        // The fixture is already running here, hence addLate().
        m_shortcuts = m_fixture->addLate(new ShortcutController(), 130);
    }

    void cleanupTestCase() { delete m_fixture; }

    void nothingIsLoadedBeforeTheFirstConnection()
    {
        QVERIFY(m_fixture->account()->environment()->shortcutControllerAvailable());
        // The current value is empty until a load, while the default can be read at once: the two
        // are separate.
        QCOMPARE(m_shortcuts->openJournal(), QString());
        QCOMPARE(m_shortcuts->openJournalDefault(), QStringLiteral("Alt+J"));
        QCOMPARE(m_shortcuts->property("clickToDialDefault").toString(), QStringLiteral("Ctrl+Shift+D"));
        QCOMPARE(m_shortcuts->property("showWindowDefault").toString(), QStringLiteral("Ctrl+Alt+S"));
    }

    void connectingLoadsStoredValuesAndRegistersTheGlobalOnes()
    {
        // Both keys must be stored before connect(), because the load reads them.
        m_fixture->settings()->setString(QStringLiteral("shortcuts~openJournal"), QStringLiteral("Ctrl+J"));
        m_fixture->settings()->setString(QStringLiteral("shortcuts~smartOffhook"), QStringLiteral("disabled"));
        auto platform = m_fixture->get<service::PlatformService>();
        QSignalSpy registered(platform.data(), &service::PlatformService::globalShortcutRegistered);
        QSignalSpy unregistered(platform.data(), &service::PlatformService::globalShortcutUnregistered);
        QSignalSpy journalChanged(m_shortcuts, &ShortcutController::openJournalChanged);
        QSignalSpy dialChanged(m_shortcuts, &ShortcutController::dialChanged);

        connect();
        QCOMPARE(m_shortcuts->openJournal(), QStringLiteral("Ctrl+J"));
        // Nothing is stored for this one, so the load falls back to the default.
        QCOMPARE(m_shortcuts->dial(), QStringLiteral("Ctrl+D"));
        QCOMPARE(m_shortcuts->smartOffhook(), QStringLiteral("disabled"));
        QCOMPARE(journalChanged.count(), 1);
        QCOMPARE(dialChanged.count(), 1);
        QCOMPARE(registered.count(), 2);
        QCOMPARE(registered.at(0), (QVariantList{QStringLiteral("clickToDial"), QStringLiteral("Ctrl+Shift+D")}));
        QCOMPARE(registered.at(1), (QVariantList{QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+S")}));
        // A global shortcut whose value is "disabled" is unregistered on loading instead of
        // registered.
        QCOMPARE(unregistered.count(), 1);
        QCOMPARE(unregistered.at(0).at(0).toString(), QStringLiteral("smartOffhook"));
        QVERIFY(toastTexts().isEmpty());

        // Every further connection attempt loads again.
        connect();
        // The value is still Ctrl+J, so the signal tells of a load, not of a difference.
        QCOMPARE(journalChanged.count(), 2);
    }

    void writingStoresRegistersAndWarnsOnConflicts()
    {
        clearToasts();
        m_shortcuts->setOpenRoster(QStringLiteral("Alt+H"));
        QSignalSpy startChanged(m_shortcuts, &ShortcutController::openStartChanged);
        m_shortcuts->setOpenStart(QStringLiteral("Alt+H"));
        QCOMPARE(m_shortcuts->openStart(), QStringLiteral("Alt+H"));
        QCOMPARE(m_fixture->settings()->value(QStringLiteral("shortcuts~openStart")).toString(),
                 QStringLiteral("Alt+H"));
        QCOMPARE(startChanged.count(), 1);
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("Shortcut \"Open Roster\" conflicts with \"Open Start\"")});

        // Disabled twice is no conflict; a global shortcut takes no part.
        clearToasts();
        m_shortcuts->setOpenStart(QStringLiteral("disabled"));
        m_shortcuts->setOpenRoster(QStringLiteral("disabled"));
        // Ctrl+D is also what dial() holds since the load, yet no toast appears.
        m_shortcuts->setClickToDial(QStringLiteral("Ctrl+D"));
        QCOMPARE(toastTexts(), QStringList());

        // The same value again still stores, registers and signals.
        auto platform = m_fixture->get<service::PlatformService>();
        QSignalSpy registered(platform.data(), &service::PlatformService::globalShortcutRegistered);
        QSignalSpy clickChanged(m_shortcuts, &ShortcutController::clickToDialChanged);
        m_shortcuts->setClickToDial(QStringLiteral("Ctrl+D"));
        QCOMPARE(registered.count(), 1);
        QCOMPARE(clickChanged.count(), 1);
    }

    void writingEmptyRemovesTheStoredKey()
    {
        auto platform = m_fixture->get<service::PlatformService>();
        QSignalSpy registered(platform.data(), &service::PlatformService::globalShortcutRegistered);
        m_shortcuts->setShowWindow(QString());
        QCOMPARE(m_shortcuts->showWindow(), QString());
        QVERIFY(!m_fixture->settings()->contains(QStringLiteral("shortcuts~showWindow")));
        // An empty value is passed on as a registration with an empty sequence.
        QCOMPARE(registered.count(), 1);
        QCOMPARE(registered.at(0).at(1).toString(), QString());
        connect();
        // With the key gone, the next load yields the default again.
        QCOMPARE(m_shortcuts->showWindow(), QStringLiteral("Ctrl+Alt+S"));
    }

    void resetAllRestoresTheDefaults()
    {
        clearToasts();
        m_shortcuts->setAppMini(QStringLiteral("F5"));
        QSignalSpy miniChanged(m_shortcuts, &ShortcutController::appMiniChanged);
        QSignalSpy windowChanged(m_shortcuts, &ShortcutController::showWindowChanged);
        m_shortcuts->resetAll();
        QCOMPARE(m_shortcuts->appMini(), QStringLiteral("Ctrl+1"));
        // The slot on writing left openStart disabled and clickToDial on Ctrl+D, so these two
        // lines show values that really change back.
        QCOMPARE(m_shortcuts->openStart(), QStringLiteral("Ctrl+F"));
        QCOMPARE(m_shortcuts->clickToDial(), QStringLiteral("Ctrl+Shift+D"));
        QVERIFY(!m_fixture->settings()->contains(QStringLiteral("shortcuts~appMini")));
        QCOMPARE(miniChanged.count(), 1);
        // showWindow already had its default after the previous slot's reload, and still signals
        // once.
        QCOMPARE(windowChanged.count(), 1);
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("Shortcuts have been reset to default")});
    }

    void nativeTextOfASequence()
    {
        // Qt computes the expected text, as native text differs between platforms.
        QCOMPARE(m_shortcuts->sequenceToNative(QStringLiteral("Ctrl+Shift+D")),
                 QKeySequence(QStringLiteral("Ctrl+Shift+D")).toString(QKeySequence::NativeText));
        // Text that is no sequence has no native form.
        QCOMPARE(m_shortcuts->sequenceToNative(QStringLiteral("disabled")), QString());
    }
};

QTEST_MAIN(TstShortcutController)
#include "tst_shortcutcontroller.moc"
