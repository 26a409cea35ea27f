/*
 * Sends PDFs from a watched folder through Ghostscript and upload to a fax job on a test server,
 * and checks where file, toast, fax drawer and job end up. One client and server serve all the
 * tests: initTestCase adds the watcher controller while the client starts, and init waits for the
 * connection, resets the fixture and shortens the scan and countdown intervals before each test.
 * In most tests watch() then sets up a new folder with its settings, dropPdf() moves a finished
 * PDF into it, and spies connected beforehand follow the controllers and the job. Tests that
 * change the server's answers or drop its connections rely on init or on their own last lines to
 * get back to a working state.
 */
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "data/toast.h"
#include "faxdocuments.h"
#include "faxfixture.h"
#include "service/settingsstore.h"
#include "ui/fax/ghostscriptworker.h"
#include "ui/fax/pdfwatcher.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/toastmodel.h"

using vxtest::TestServer;

// A PDF's road from the watched folder to the test server and into "Sent",
// with the real watcher, the real Ghostscript and the real fax controller.
class TstPdfWatcherController : public QObject
{
    Q_OBJECT

    vxtest::FaxFixture m_fixture;
    // Created inside the start of the fixture and added to the client's registry; it is not
    // deleted in this class.
    ui::PDFWatcherController *m_watcher = nullptr;
    // The folder being watched, null until a test makes the first one. path() reads it unchecked,
    // so it may be called only after that.
    QTemporaryDir *m_folder = nullptr;
    QString m_gs;

    TestServer &server() { return m_fixture.client.server; }
    ui::FaxController *fax() const { return m_fixture.fax; }
    QString path(const QString &name) const { return m_folder->filePath(name); }

    // Returns the first toast with this tag, or a null pointer. The tests use it both ways: to see
    // that a toast is up and that it has gone again.
    data::ui::ToastPtr toastTagged(const QString &tag) const
    {
        const auto toasts = m_fixture.client.get<ui::ToastController>()->toasts()->toastList();
        for (const data::ui::ToastPtr &toast : toasts) {
            if (toast->tag() == tag)
                return toast;
        }
        return {};
    }

    // Watches a fresh folder with these settings.
    void watch(bool autoSend, int timeout)
    {
        // Deleting the old folder removes its files too, so a PDF that an earlier test left unsent
        // cannot turn up in this one.
        delete m_folder;
        m_folder = new QTemporaryDir();
        m_watcher->setAutoSendEnabled(autoSend);
        // Counted in countdown steps, which init sets to 250 ms: 2 lasts half a second, 12 three
        // seconds and 30 seven and a half.
        m_watcher->setAutoSendTimeout(timeout);
        m_watcher->setGhostscriptPath(m_gs);
        // The folder comes last, so the other settings are in place before a scan can find
        // anything in it. The controller takes it as a file URL, not as a plain path.
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(m_folder->path()).toString());
        // The watcher starts on its own thread, so isWatching() turns true some time after the
        // call.
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->isWatching(), 10000);
    }

    // `owner`: the uid the file belongs to; -1: the user's own.
    bool dropPdf(const QString &name, const QStringList &lines, int owner = -1)
    {
        // Made beside the folder and moved in whole, as a printer would.
        const QString staging = m_fixture.files.filePath(name);
        // Each step runs only if the one before succeeded. The owner is changed while the file is
        // still outside the folder, so a scan never sees it under the user's own id, and a refused
        // chown leaves the watched folder untouched.
        return vxtest::makeFaxPdf(staging, lines)
               && (owner < 0 || ::chown(QFile::encodeName(staging).constData(), uid_t(owner), gid_t(owner)) == 0)
               && QFile::rename(staging, path(name));
    }

    // Looks for the complete text of a message, for warnings that the tests know by their wording
    // and not by a tag. Null if there is none.
    data::ui::ToastPtr toastSaying(const QString &message) const
    {
        const auto toasts = m_fixture.client.get<ui::ToastController>()->toasts()->toastList();
        for (const data::ui::ToastPtr &toast : toasts) {
            if (toast->message() == message)
                return toast;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ui::pdf::GhostscriptWorker::findGhostscript(m_gs));
        // The callback runs as part of the fixture's start, so the controller is there before the
        // client is first connected.
        QVERIFY(m_fixture.start([this] {
            m_watcher = new ui::PDFWatcherController();
            m_watcher->setPriority(100);
            m_fixture.client.registry->add(m_watcher);
        }));
        QVERIFY(m_fixture.waitConnected());
        // The account's fax device, as the user record brings it with every
        // handshake from now on.
        server().setFaxDevice(QStringLiteral("100"));
        // The handshake of the present connection is already over, so the client's account gets
        // the number directly. An account without a fax device makes the controller forget its
        // folder, as the last test shows.
        m_fixture.client.account()->setFaxNumber(QStringLiteral("100"));
    }

    void cleanupTestCase()
    {
        // Both intervals are static and are set back to 0 here, after the last test has used the
        // short ones.
        ui::PDFWatcher::setScanInterval(0);
        ui::PDFFaxJob::setTickInterval(0);
        delete m_folder;
        m_fixture.client.stop();
    }

    void init()
    {
        // Some tests drop the connection or change what the server says, so the client may still
        // be reconnecting when the next one begins.
        QVERIFY(m_fixture.waitConnected());
        m_fixture.reset();
        util::AbstractDispatcher::setTickInterval(1000);
        // The PDFs are moved into the folder whole: no need to let the
        // changes settle for the watcher's two seconds. The countdowns count
        // in steps of a quarter second.
        ui::PDFWatcher::setScanInterval(100);
        ui::PDFFaxJob::setTickInterval(250);
    }

    // The download folder as the fax folder: a warning that stays until
    // another folder is chosen.
    void downloadFolderIsWarnedAbout()
    {
        // The desktop's download folder, named in a configuration of the
        // test's own.
        QTemporaryDir config;
        const QString downloads = config.filePath(QStringLiteral("Downloads"));
        QVERIFY(QDir().mkpath(downloads));
        // On Unix, QStandardPaths reads the user's folders from this file in XDG_CONFIG_HOME.
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOWNLOAD_DIR=\"" + downloads.toUtf8() + "\"\n");
        // Closed now, so that the line is on disk before QStandardPaths reads it.
        dirs.close();
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // qgetenv returns an empty value for an unset variable, which is therefore unset again and
        // not set to "". Declared after config, the guard runs before that folder is removed, so
        // the variable never names a missing one.
        const auto restore = qScopeGuard([&configHome] {
            if (configHome.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        });
        // Makes sure that the redirection works; otherwise the checks below would be about some
        // other folder.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), downloads);
        QVERIFY(!toastTagged(QStringLiteral("faxFolderIsDownloads")));
        // Passed with a slash at the end on purpose: the folder has to be recognised although the
        // text differs from the path that QStandardPaths gives.
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(downloads + QStringLiteral("/")).toString());
        QVERIFY(m_watcher->watchedFolderIsDownloads());
        QVERIFY(toastTagged(QStringLiteral("faxFolderIsDownloads")));
        // Choosing another folder must take back both the flag and the toast.
        watch(false, 60);
        QVERIFY(!m_watcher->watchedFolderIsDownloads());
        QVERIFY(!toastTagged(QStringLiteral("faxFolderIsDownloads")));
    }

    void autoSendCountsDownSendsAndMovesToSent()
    {
        watch(true, 2);
        // Both spies are set before the PDF is dropped. Reading it with Ghostscript takes its
        // time, hence the long waits.
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        QSignalSpy done(m_watcher, &ui::PDFWatcherController::sendingIsDone);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 22@@", "@@+TAG:Quarterly report@@"}));
        QVERIFY(announced.wait(60000));
        const PDFFaxJobPtr job = announced.constFirst().at(0).value<PDFFaxJobPtr>();
        QVERIFY(job);
        QCOMPARE(job->faxNumber(), QStringLiteral("0711 22"));
        QCOMPARE(job->jobTitle(), QStringLiteral("Quarterly report"));
        // No events are handled between the two waits, so these checks cannot be overtaken by a
        // countdown that runs in this thread.
        const data::ui::ToastPtr toast = toastTagged(QStringLiteral("SendFaxToast"));
        QVERIFY(toast);
        QCOMPARE(toast->qmlPath(), QStringLiteral("vxComponents/SendFaxToast.qml"));
        // The toast carries the very job that was announced, compared by its address, and not a
        // copy.
        QCOMPARE(toast->options().value(QStringLiteral("pdfFaxJob")).value<QObject *>(), job.data());
        QCOMPARE(toast->message(), QStringLiteral("Send fax '%1' to '0711 22'").arg(job->jobId()));

        QVERIFY(done.wait(30000));
        QCOMPARE(done.constFirst().at(0).toString(), job->jobId());
        // The same id has to appear in the announced job, in sendingIsDone and on the server, with
        // number and title as they stood in the PDF.
        const auto jobs = server().faxJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(QString::fromStdString(jobs[0].id()), job->jobId());
        QCOMPARE(QString::fromStdString(jobs[0].fax()), QStringLiteral("0711 22"));
        QCOMPARE(QString::fromStdString(jobs[0].tag()), QStringLiteral("Quarterly report"));
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/scan.pdf"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("scan.pdf"))));
        QVERIFY(!toastTagged(QStringLiteral("SendFaxToast")));
        // One finished fax does not end the watching; the folder has to be watched again for the
        // next PDF.
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->isWatching(), 10000);
    }

    void refusedSubmissionKeepsThePdfAndOpensTheDrawer()
    {
        // The upload itself still works here; it is the submission after it that the server turns
        // down with this reason.
        server().setFaxJobAnswer(TestServer::FaxAnswer::Failure, QStringLiteral("number blocked"));
        watch(true, 0);
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        QSignalSpy failed(fax(), &ui::FaxController::sendFaxFailed);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 33@@"}));
        QVERIFY(failed.wait(60000));
        const QString id = failed.constFirst().at(0).toString();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(fax()->currentFaxJobId(), id);
        QCOMPARE(fax()->currentFaxJobNumber(), QStringLiteral("0711 33"));
        // A refused fax is not lost: the PDF stays where it was and the job stays known, so that
        // the user can change the number or cancel.
        QVERIFY(QFile::exists(path(QStringLiteral("scan.pdf"))));
        QVERIFY(m_watcher->jobs().contains(id));

        // Cancelled in the drawer, it goes to "Sent".
        server().setFaxJobAnswer(TestServer::FaxAnswer::Answer);
        // Checked without waiting, because the file is moved and the job dropped within this call.
        fax()->doCancelFaxJob(id);
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/scan.pdf"))));
        QVERIFY(!m_watcher->jobs().contains(id));
    }

    void pdfWithoutNumberOpensTheDrawer_data()
    {
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<QStringList>("lines");
        // Auto sending is on, but without a number there is nobody to send to, so the job still
        // has to report autoSend() as false.
        QTest::newRow("no number") << true << QStringList{"Dear customer"};
        QTest::newRow("auto sending off") << false << QStringList{"@@+FAX:0711@@"};
    }

    void pdfWithoutNumberOpensTheDrawer()
    {
        QFETCH(bool, autoSend);
        QFETCH(QStringList, lines);
        watch(autoSend, 30);
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        QVERIFY(dropPdf(QStringLiteral("letter.pdf"), lines));
        QVERIFY(announced.wait(60000));
        const PDFFaxJobPtr job = announced.constFirst().at(0).value<PDFFaxJobPtr>();
        // The drawer has been asked to open by the time the job is announced, exactly once and
        // without a toast beside it.
        QCOMPARE(opened.count(), 1);
        QVERIFY(!job->autoSend());
        // Neither PDF has a tag, so the title is made of "fax_" and the file name.
        QCOMPARE(job->jobTitle(), QStringLiteral("fax_letter.pdf"));
        QCOMPARE(fax()->currentFaxJobId(), job->jobId());
        // Empty in the second row too, although that PDF names 0711: with auto sending off, the
        // number in the document is not taken over.
        QVERIFY(fax()->currentFaxJobNumber().isEmpty());
        QVERIFY(!toastTagged(QStringLiteral("SendFaxToast")));

        fax()->doCancelFaxJob(job->jobId());
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/letter.pdf"))));
        // Cancelling moves the PDF to "Sent" as well, but nothing has been submitted to the
        // server.
        QVERIFY(server().faxJobs().isEmpty());
    }

    void sentNamesDoNotClash_data()
    {
        QTest::addColumn<QString>("name");
        // Files already in "Sent" before the new PDF is. With scan.pdf and "scan (1).pdf" taken,
        // the next free name is "scan (2).pdf"; the counter goes before the suffix, whose case is
        // kept.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("target");
        QTest::newRow("third scan") << "scan.pdf" << QStringList{"scan.pdf", "scan (1).pdf"} << "scan (2).pdf";
        QTest::newRow("upper case") << "SCAN.PDF" << QStringList() << "SCAN.PDF";
        QTest::newRow("upper case clash") << "SCAN.PDF" << QStringList{"SCAN.PDF"} << "SCAN (1).PDF";
    }

    void sentNamesDoNotClash()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, present);
        QFETCH(QString, target);
        watch(true, 0);
        // The placeholders are opened for writing below, which does not create missing folders.
        QDir().mkpath(path(QStringLiteral("Sent")));
        for (const QString &file : present) {
            QFile old(path(QStringLiteral("Sent/") + file));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        QSignalSpy done(m_watcher, &ui::PDFWatcherController::sendingIsDone);
        QVERIFY(dropPdf(name, {"@@+FAX:1@@"}));
        QVERIFY(done.wait(60000));
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/") + target)));
        // The placeholders are empty files, so a size above zero shows that the PDF itself arrived
        // under this name.
        QVERIFY(QFileInfo(path(QStringLiteral("Sent/") + target)).size() > 0);
    }

    void abortedCountdownWaitsForTheDrawer()
    {
        watch(true, 30);
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 44@@"}));
        QVERIFY(announced.wait(60000));
        const PDFFaxJobPtr job = announced.constFirst().at(0).value<PDFFaxJobPtr>();
        // The emitted signal runs its handlers directly in this thread, so the drawer, the toast
        // and the file can be checked right after it.
        emit job->doAbortAutoSend();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(fax()->currentFaxJobId(), job->jobId());
        QVERIFY(!toastTagged(QStringLiteral("SendFaxToast")));
        QVERIFY(QFile::exists(path(QStringLiteral("scan.pdf"))));

        QSignalSpy done(fax(), &ui::FaxController::sendFaxDone);
        // Sends the job that is current in the drawer, which the abort has just made the PDF's
        // job.
        fax()->doSendFax();
        QVERIFY(done.wait(30000));
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/scan.pdf"))));
        // Exactly one: the aborted countdown must not submit the job a second time beside the
        // manual sending.
        QCOMPARE(server().faxJobs().size(), 1);
    }

    void manualUploadDuringTheCountdownStaysCurrent()
    {
        // Three seconds, as long as ever: time for the manual upload to be
        // made during the countdown, on a loaded machine too.
        watch(true, 12);
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 55@@"}));
        QVERIFY(announced.wait(60000));
        const PDFFaxJobPtr job = announced.constFirst().at(0).value<PDFFaxJobPtr>();
        // Listened for before the manual upload: on a loaded machine the
        // countdown may end while that upload is still on its way.
        QSignalSpy done(m_watcher, &ui::PDFWatcherController::sendingIsDone);

        QSignalSpy manual(fax(), &ui::FaxController::openFaxDialog);
        // This upload gets a job id of its own and takes over the drawer, while the PDF's job goes
        // on counting in the background.
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("letter.pdf"), 10)),
                             QStringLiteral("999"));
        QVERIFY(manual.wait(30000));
        const QString manualId = fax()->currentFaxJobId();
        QVERIFY(manualId != job->jobId());

        // Polls what the spy has collected. done.wait() would only notice a signal that comes
        // after the call and miss one that arrived during the manual upload.
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 30000);
        const auto jobs = server().faxJobs();
        // Only the PDF's job has been submitted. The manual one still waits in the drawer, and the
        // end of the other job must change neither its id nor its number.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(QString::fromStdString(jobs[0].id()), job->jobId());
        QCOMPARE(fax()->currentFaxJobId(), manualId);
        QCOMPARE(fax()->currentFaxJobNumber(), QStringLiteral("999"));
    }

    void failedUploadDropsTheJobAndFindsThePdfAgain()
    {
        server().setFaxUploadStatus(500);
        watch(true, 0);
        QSignalSpy failed(fax(), &ui::FaxController::sendingFileFailed);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:1@@"}));
        QVERIFY(failed.wait(60000));
        // The job is dropped but the PDF stays in the folder, and that is what lets a later scan
        // find it again.
        QVERIFY(m_watcher->jobs().isEmpty());
        server().setFaxUploadStatus(200);
        QSignalSpy done(m_watcher, &ui::PDFWatcherController::sendingIsDone);
        // Nothing here prompts the second attempt: the watcher has to come back to the file by
        // itself, and the upload now succeeds.
        QVERIFY(done.wait(60000));
        // One request for the failed upload and at least one for the repeated one; there are more
        // if a retry came before the status was changed back.
        QVERIFY(server().faxAssetRequests() >= 2);
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/scan.pdf"))));
    }

    void disconnectionDuringTheCountdownSendsNothing()
    {
        // Three seconds: the dropped link is noticed long before the end.
        watch(true, 12);
        QSignalSpy announced(m_watcher, &ui::PDFWatcherController::newPdfFaxJob);
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 66@@"}));
        QVERIFY(announced.wait(60000));
        const PDFFaxJobPtr job = announced.constFirst().at(0).value<PDFFaxJobPtr>();
        // Connected before the link is dropped. This signal marks the end of the countdown, not a
        // submission.
        QSignalSpy ended(job.data(), &ui::PDFFaxJob::doSendFile);
        server().dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->jobs().isEmpty(), 30000);
        // The job lives on here; its countdown ends without a submission.
        QVERIFY(ended.wait(30000));
        // Reconnected first, then given 200 ms: a job submitted by mistake would need the
        // connection and some time to reach the server, and only then does an empty list prove
        // something.
        QVERIFY(m_fixture.waitConnected());
        QTest::qWait(200);
        QVERIFY(server().faxJobs().isEmpty());
        QVERIFY(QFile::exists(path(QStringLiteral("scan.pdf"))));
    }

    // Another local user's PDF in the folder is never sent: a warning names
    // it and says why, the file stays, and the user's own PDFs still go.
    void pdfOfAnotherUserIsNotSent()
    {
        watch(true, 0);
        QSignalSpy done(m_watcher, &ui::PDFWatcherController::sendingIsDone);
        // Where the test runs as root outside a user namespace it gives its
        // own file away; inside one (no other user there) it takes the file
        // its CTest wrapper made (with-foreign-pdf.sh).
        if (!dropPdf(QStringLiteral("planted.pdf"), {"@@+FAX:0900 666@@"}, 65534)) {
            const QString foreign = qEnvironmentVariable("VX_TEST_FOREIGN_PDF");
            if (foreign.isEmpty())
                QSKIP("no file of another user can be had here");
            // A rename leaves the owner as it is, which a copy would not: the copy would belong to
            // the user running the test.
            QVERIFY(QFile::rename(foreign, path(QStringLiteral("planted.pdf"))));
        }
        QTRY_VERIFY_WITH_TIMEOUT(toastTagged(QStringLiteral("pdfFileSkipped")), 30000);
        QCOMPARE(toastTagged(QStringLiteral("pdfFileSkipped"))->message(),
                 QStringLiteral("%1 is not sent as fax: it belongs to another user.").arg(path("planted.pdf")));
        // A skipped file is no reason to stop; the folder stays watched for the user's own PDFs.
        QVERIFY(m_watcher->isWatching());

        QVERIFY(dropPdf(QStringLiteral("mine.pdf"), {"@@+FAX:0711 22@@"}));
        QVERIFY(done.wait(60000));
        const auto jobs = server().faxJobs();
        // Both PDFs carry a number, so a single job with 0711 22 shows that the other user's was
        // passed over.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(QString::fromStdString(jobs[0].fax()), QStringLiteral("0711 22"));
        QVERIFY(QFile::exists(path(QStringLiteral("Sent/mine.pdf"))));
        QVERIFY(QFile::exists(path(QStringLiteral("planted.pdf"))));
    }

    // A folder that other users can write to is not watched: the warning
    // says why, and nothing in it is sent.
    void folderOthersCanWriteToIsNotWatched()
    {
        // watch() cannot be used here, because it waits for isWatching() to turn true, and in this
        // test that must not be the outcome.
        delete m_folder;
        m_folder = new QTemporaryDir();
        // QTemporaryDir makes its folder accessible to the owner alone, so it has to be opened up
        // explicitly.
        QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0777), 0);
        // Dropped before the folder is set, so there is something to send from the first moment
        // on.
        QVERIFY(dropPdf(QStringLiteral("scan.pdf"), {"@@+FAX:0711 22@@"}));
        m_watcher->setAutoSendEnabled(true);
        m_watcher->setAutoSendTimeout(0);
        m_watcher->setGhostscriptPath(m_gs);
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(m_folder->path()).toString());
        const QString warning =
                QStringLiteral(
                        "PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.")
                        .arg(m_folder->path());
        QTRY_VERIFY_WITH_TIMEOUT(toastSaying(warning), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->isWatching(), 30000);
        QVERIFY(server().faxJobs().isEmpty());
        QVERIFY(QFile::exists(path(QStringLiteral("scan.pdf"))));
    }

    void accountWithoutFaxDeviceForgetsTheFolder()
    {
        watch(false, 60);
        // The client learns of the device only in a handshake, so the change takes effect through
        // the dropped connection below.
        server().setFaxDevice(QString());
        QSignalSpy changed(m_watcher, &ui::PDFWatcherController::watchedFolderChanged);
        server().dropConnections();
        QVERIFY(m_fixture.client.waitReconnecting([&changed] { return !changed.isEmpty(); }, 60000));
        QVERIFY(m_watcher->watchedFolder().isEmpty());
        // The stored setting has to go as well as the value in memory, or the folder would come
        // back when the settings are next read.
        QVERIFY(!m_fixture.client.get<service::SettingsStore>()->value(QStringLiteral("fax~path")).isValid());
        QVERIFY(m_fixture.waitConnected());
        // The watcher stops on its own thread, after the disconnection.
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->isWatching(), 30000);
        // Checked again once the client is connected and the watcher has stopped: neither may
        // bring the folder back.
        QVERIFY(m_watcher->watchedFolder().isEmpty());
        // The server is shared by all the tests, and init does not restore the device.
        server().setFaxDevice(QStringLiteral("100"));
    }
};

QTEST_MAIN(TstPdfWatcherController)
#include "tst_pdfwatchercontroller.moc"
