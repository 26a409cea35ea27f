/*
 * Runs the path from a dropped PDF to its fax job notification twice, once with the main form
 * active and once inactive. initTestCase registers the services while the fixture starts, waits
 * for the connection, then sets up the watcher and waits until it is watching. Each row sets the
 * form's state, drops a PDF, takes the announced job from a signal spy and compares its id with
 * the open windows. Both rows share one client and one folder, so each row closes its windows and
 * cancels its job before the next begins.
 */
#include <QSignalSpy>
#include <QtTest>

#include "../../support/headless.h"
#include "../fax/faxdocuments.h"
#include "../fax/faxfixture.h"
#include "desktop-app/clientnotificationareas.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/fax/ghostscriptworker.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/video/mediastreamcontroller.h"

using vxtest::Headless;

// A PDF dropped into the watched folder of a real client reaches the test
// server's fax account through the real watcher and Ghostscript; its job
// window opens only while the main window is not the active one.
class TstNotificationFaxJob : public QObject
{
    Q_OBJECT

    vxtest::FaxFixture m_fixture;
    // These three are assigned inside the start callback, so they are null until m_fixture.start()
    // has run it.
    ui::PDFWatcherController *m_watcher = nullptr;
    ui::NotificationController *m_controller = nullptr;
    ui::MainFormController *m_main = nullptr;
    QTemporaryDir m_folder;

    // Builds the PDF outside the watched folder and then renames it in, so the watcher doesn't
    // meet a half-written file. QFile::rename refuses to overwrite, so a name already present in
    // the folder makes this return false.
    bool dropPdf(const QString &name, const QString &number)
    {
        const QString staging = m_fixture.files.filePath(name);
        return vxtest::makeFaxPdf(staging, {QStringLiteral("@@+FAX:%1@@").arg(number)})
               && QFile::rename(staging, m_folder.filePath(name));
    }

private slots:
    void initTestCase()
    {
        QString gs;
        QVERIFY(ui::pdf::GhostscriptWorker::findGhostscript(gs));
        QVERIFY(m_folder.isValid());
        QVERIFY(m_fixture.start([this] {
            // The priority is set before the service is handed to the registry.
            auto add = [this](auto *service, int priority) {
                service->setPriority(priority);
                m_fixture.client.registry->add(service);
            };
            m_watcher = new ui::PDFWatcherController();
            add(m_watcher, 100);
            // The contact list comes with the handshake here; the chat queue
            // waits for it before the synchronisation.
            auto *contacts = new Headless<service::ContactService>();
            // The cast makes the lambda deduce the base class, so the registry receives a
            // ContactService pointer and not a Headless one. The other Headless services are cast
            // for the same reason; m_main already has its base type.
            add(static_cast<service::ContactService *>(contacts), 100);
            data::Account *account = m_fixture.client.account();
            // Passing contacts as the context object ends the connection when that service is
            // destroyed, so the lambda can't emit on a dangling pointer.
            QObject::connect(account, &data::Account::connectionStateChanged, contacts, [account, contacts] {
                if (account->currentConnectionState() == data::Account::ConnectionSyncing)
                    emit contacts->contactsInitialized();
            });
            add(static_cast<service::JournalService *>(new Headless<service::JournalService>()), 100);
            add(static_cast<service::PhonecallService *>(new Headless<service::PhonecallService>()), 100);
            add(static_cast<ui::mediastream::MediaStreamController *>(
                        new Headless<ui::mediastream::MediaStreamController>()),
                100);
            m_main = new Headless<ui::MainFormController>();
            add(m_main, 100);
            add(static_cast<service::WhatsappService *>(new Headless<service::WhatsappService>()), 100);
            add(static_cast<ui::WhatsappController *>(new Headless<ui::WhatsappController>()), 100);
            add(static_cast<ui::DesktopAudioController *>(new Headless<ui::DesktopAudioController>()), 100);
            add(new ClientNotificationAreas(), 85);
            m_controller = new ui::NotificationController();
            add(m_controller, 110);
        }));
        QVERIFY(m_fixture.waitConnected());
        // The server's fax device and the account's fax number carry the same value, "100"; change
        // them together.
        m_fixture.client.server.setFaxDevice(QStringLiteral("100"));
        m_fixture.client.account()->setFaxNumber(QStringLiteral("100"));
        m_controller->setMessagetoneEnabled(false);
        QVERIFY(m_controller->isActive());
        // Ghostscript and the auto-send options are in place before the folder is set, so no file
        // is picked up under other settings.
        m_watcher->setGhostscriptPath(gs);
        m_watcher->setAutoSendEnabled(true);
        m_watcher->setAutoSendTimeout(600);
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(m_folder.path()).toString());
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->isWatching(), 10000);
    }

    void cleanupTestCase() { m_fixture.client.stop(); }

    void jobWindowOnlyWhileTheMainWindowIsInactive_data()
    {
        QTest::addColumn<bool>("mainActive");
        QTest::newRow("main window active") << true;
        QTest::newRow("main window inactive") << false;
    }

    void jobWindowOnlyWhileTheMainWindowIsInactive()
    {
        QFETCH(bool, mainActive);
        // Must precede the drop, because the window is decided on while the job is being
        // announced.
        m_main->setMainFormActive(mainActive);
        // The spy has to exist before the file is dropped, or an early announcement would be
        // missed.
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        // Gives scan-a.pdf for the active row and scan-b.pdf for the inactive one. Distinct names
        // matter because the first row's file is still in Sent/ when the second row runs.
        const QString name = QStringLiteral("scan-%1.pdf").arg(mainActive ? "a" : "b");
        QVERIFY(dropPdf(name, QStringLiteral("0711 77")));
        QVERIFY(announced.wait(60000));
        const ui::PDFFaxJobPtr job = announced.constFirst().at(0).value<ui::PDFFaxJobPtr>();
        QVERIFY(job);
        // The window opens within the announcement's emission.
        if (mainActive) {
            QVERIFY(m_controller->windows().isEmpty());
        } else {
            QCOMPARE(m_controller->windows().size(), 1);
            QObject *window = m_controller->windows().first();
            QCOMPARE(window->property("notificationId").toString(), job->jobId());
        }
        // A leftover window would break the window counts of a following row.
        m_controller->closeAllNotifications();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->windows().isEmpty(), 10000);
        // The row ends only once the cancelled job's file is in Sent/, so no work on it runs into
        // the next row.
        m_fixture.fax->doCancelFaxJob(job->jobId());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_folder.filePath(QStringLiteral("Sent/") + name)), 30000);
    }
};

QTEST_MAIN(TstNotificationFaxJob)
#include "tst_notificationfaxjob.moc"
