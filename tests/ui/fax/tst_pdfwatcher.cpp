/*
 * Runs the Ghostscript worker and the folder watcher against real files, processes and
 * permissions, and judges them by the signals they emit. The worker tests build a worker from a
 * program path and the delimiter "@@", then either ask it for a field of a text or hand it a PDF
 * and wait for pdfProcessed or error. The watcher tests share one thread that runs from
 * initTestCase to cleanupTestCase: a test moves a new watcher there, connects its spies, queues
 * startWorker, and at the end queues stopWorker and waits until the watcher is destroyed. Their
 * folders lie in one temporary directory that is not emptied between tests, so the tests use
 * different folder names.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

#include "faxdocuments.h"
#include "ui/fax/ghostscriptworker.h"
#include "ui/fax/pdfwatcher.h"

using ui::pdf::GhostscriptWorker;
using ui::pdf::PdfData;

// The folder watcher on real folders and the Ghostscript worker with the
// real Ghostscript and with stand-ins that crash or never end.
class TstPdfWatcher : public QObject
{
    Q_OBJECT

    static constexpr uid_t NobodyId = 65534;

    // Parent of the folders that folder() makes; it is removed with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
    // Shared by the watchers of all tests, one after the other. The queued calls to a watcher are
    // delivered only while this thread's event loop runs.
    QThread m_thread;
    // Path of the real Ghostscript, filled in by initTestCase. Tests that need a failing or
    // recording program pass a path of their own instead.
    QString m_gs;

    // A watcher on its own thread, as the controller runs it.
    // The watcher lives on the worker thread; tests connect their spies
    // before starting it, and wait on the spies' counts: a signal from that
    // thread may come before a QSignalSpy::wait() has begun.
    ui::PDFWatcher *newWatcher()
    {
        // Made without a parent, because Qt refuses to move an object that has one to another
        // thread. From here on the tests reach its slots only through queued calls.
        auto *watcher = new ui::PDFWatcher();
        watcher->moveToThread(&m_thread);
        return watcher;
    }

    // Queues the slot by name and returns at once, so the folder is examined on the watcher's
    // thread. Whatever comes of it, even a wrong folder, reaches the test only as a signal.
    static void startWatcher(ui::PDFWatcher *watcher, const QString &folder)
    {
        QMetaObject::invokeMethod(watcher, "startWorker", Qt::QueuedConnection, Q_ARG(QString, folder));
    }

    // Ends a watcher and waits until it no longer exists; the tests never delete one themselves.
    // The pointer must not be used after this call, while the spies in the calling test stay
    // readable and their counts are then final.
    void stopWatcher(ui::PDFWatcher *watcher)
    {
        // Atomic because the lambda has no context object: it runs directly on the thread that
        // destroys the watcher, while this thread polls the flag.
        std::atomic<bool> gone = false;
        // Connected before the stop is queued; the other way round the watcher could be gone
        // before anyone listened.
        QObject::connect(watcher, &QObject::destroyed, [&gone] { gone = true; });
        QMetaObject::invokeMethod(watcher, "stopWorker", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(gone, 10000);
    }

    // Returns the path of a subfolder and makes it if needed. An existing one is kept with its
    // files, so data rows that pass the same name work in the same folder.
    QString folder(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    static bool touch(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0;
    }

    // Turns the worker's signals into a return value. If neither signal comes within 60 seconds,
    // *failed is false and a default PdfData is returned, so a caller has to look at the data as
    // well as at the flag.
    PdfData run(GhostscriptWorker &worker, const QString &pdf, bool *failed)
    {
        // Both spies exist before the run starts, so a signal emitted inside processPdf itself is
        // counted too.
        QSignalSpy done(&worker, &GhostscriptWorker::pdfProcessed);
        QSignalSpy error(&worker, &GhostscriptWorker::error);
        worker.processPdf(pdf);
        QDeadlineTimer deadline(60000);
        // Waiting in short steps keeps this thread's event loop turning, which the worker needs to
        // hear from its process. The loop ends with the first signal of either kind.
        while (done.count() + error.count() == 0 && !deadline.hasExpired())
            QTest::qWait(20);
        *failed = error.count() > 0;
        return done.isEmpty() ? PdfData() : done.constFirst().at(0).value<PdfData>();
    }

private slots:
    void initTestCase()
    {
        // Lets the spies keep PdfData arguments as QVariant, from which run() takes them back.
        qRegisterMetaType<PdfData>();
        // Writes the path into m_gs. A failure here makes Qt Test skip all the test functions, so
        // none of them has to check for a missing Ghostscript.
        QVERIFY(GhostscriptWorker::findGhostscript(m_gs));
        QVERIFY(QFileInfo(m_gs).isExecutable());
        m_thread.start();
    }

    void cleanupTestCase()
    {
        // quit() only asks the event loop to end; wait() makes sure it has. Destroying a QThread
        // that still runs would abort the program.
        m_thread.quit();
        m_thread.wait();
    }

    void fieldsAreFoundAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        // Looked up with a null default, so "" here stands for a field that is absent or
        // malformed. QCOMPARE treats null and empty strings as equal.
        QTest::addColumn<QString>("fax");
        // Looked up with the default "default.pdf", which shows whether the field was found at
        // all.
        QTest::addColumn<QString>("tag");
        QTest::newRow("inner space kept") << "x @@+FAX:0711 22@@ y"
                                          << "0711 22"
                                          << "default.pdf";
        // The value ends at the first closing delimiter. A search that ran on to the last one
        // would return "1@@ @@+FAX:2" instead of "1".
        QTest::newRow("first of two") << "@@+FAX:1@@ @@+FAX:2@@"
                                      << "1"
                                      << "default.pdf";
        // Keys are case sensitive: "Fax" is not "FAX", so the number 0711 is ignored.
        QTest::newRow("key in mixed case") << "@@+Fax:0711@@"
                                           << ""
                                           << "default.pdf";
        QTest::newRow("closing delimiter on the next line") << "@@+FAX:0711\n@@"
                                                            << ""
                                                            << "default.pdf";
        // A field that is present but empty yields the empty string, not the default; only a
        // missing field falls back to it.
        QTest::newRow("empty tag") << "@@+TAG:@@"
                                   << ""
                                   << "";
        QTest::newRow("tag and number") << "@@+TAG:Invoice 7@@\n@@+FAX:+49 711@@"
                                        << "+49 711"
                                        << "Invoice 7";
        QTest::newRow("no fields") << "plain text"
                                   << ""
                                   << "default.pdf";
    }

    void fieldsAreFoundAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, fax);
        QFETCH(QString, tag);
        // No process is started here: extractField works on the given text alone. The delimiter
        // has to be the one used in the rows.
        GhostscriptWorker worker(m_gs, QStringLiteral("@@"));
        QCOMPARE(worker.extractField(text, QStringLiteral("FAX"), QString()), fax);
        QCOMPARE(worker.extractField(text, QStringLiteral("TAG"), QStringLiteral("default.pdf")), tag);
    }

    void ghostscriptReadsTheFieldsOfARealPdf_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("tag");
        QTest::newRow("both fields") << QStringList{"Dear customer", "@@+FAX:0711 22@@", "@@+TAG:Quarterly report@@"}
                                     << "0711 22"
                                     << "Quarterly report";
        // Without a tag in the document the worker falls back to the file name, which the test
        // below sets to invoice.pdf.
        QTest::newRow("no fields") << QStringList{"Nothing to see"} << ""
                                   << "invoice.pdf";
        QTest::newRow("mixed case key") << QStringList{"@@+Fax:0711@@"} << ""
                                        << "invoice.pdf";
    }

    void ghostscriptReadsTheFieldsOfARealPdf()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, fax);
        QFETCH(QString, tag);
        const QString pdf = folder(QStringLiteral("gs")) + QStringLiteral("/invoice.pdf");
        QVERIFY(vxtest::makeFaxPdf(pdf, lines));
        GhostscriptWorker worker(m_gs, QStringLiteral("@@"));
        bool failed = true;
        const PdfData data = run(worker, pdf, &failed);
        QVERIFY(!failed);
        // Catches the case in which run() gave up: failed is false then too, and only the null tag
        // tells it from a finished run.
        QVERIFY(!data.tag.isNull());
        QCOMPARE(data.faxNumber, fax);
        QCOMPARE(data.tag, tag);
    }

    void brokenRunsEndInError_data()
    {
        // An empty script means that no program is made at all, so the worker is given a path that
        // does not exist.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("warning");
        QTest::newRow("missing executable") << QByteArray() << "Ghostscript or file doesn't exists (0,1)";
        // The shell kills itself, so the process ends by a signal and not with an exit code.
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << "Ghostscript process failed";
        // exec puts sleep in the place of the shell, so stopping the process stops the sleep
        // itself and leaves no child behind. Its 600 seconds are far beyond the limit of 1.5
        // seconds set below.
        QTest::newRow("endless") << QByteArray("exec sleep 600\n") << "Ghostscript did not finish in time, stopping it";
    }

    void brokenRunsEndInError()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, warning);
        const QString dir = folder(QStringLiteral("broken"));
        const QString pdf = dir + QStringLiteral("/doc.pdf");
        // The document has to exist, so that the program is the only thing wrong in each row.
        QVERIFY(touch(pdf));
        QString program = dir + QStringLiteral("/no-gs");
        if (!script.isEmpty()) {
            // The rows share one folder; the hash of the script gives each its own program file.
            program = dir + QStringLiteral("/gs-") + QString::number(qHash(script));
            QVERIFY(vxtest::makeScript(program, script));
        }
        // Announced before the run, and the test fails if the warning does not come. The text is
        // escaped because one of the messages contains parentheses, which a regular expression
        // would read as a group.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        GhostscriptWorker worker(program, QStringLiteral("@@"));
        worker.setRunTimeLimit(1500);
        QSignalSpy done(&worker, &GhostscriptWorker::pdfProcessed);
        QSignalSpy error(&worker, &GhostscriptWorker::error);
        worker.processPdf(pdf);
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 30000);
        // QProcess can announce one crash twice, through errorOccurred and finished. The extra 100
        // ms would let a second error or a late pdfProcessed show up: a run has to end in exactly
        // one signal.
        QTest::qWait(100);
        QCOMPARE(error.count(), 1);
        QCOMPARE(done.count(), 0);
    }

    // Ghostscript is told -dSAFER in so many words, and the document comes
    // last by its absolute path, even when its name looks like an option.
    void ghostscriptRunsSafeOnTheAbsolutePath()
    {
        const QString dir = folder(QStringLiteral("arguments"));
        const QString pdf = dir + QStringLiteral("/-dNOSAFER.pdf");
        QVERIFY(touch(pdf));
        const QString recorded = dir + QStringLiteral("/argv");
        const QString program = dir + QStringLiteral("/gs-recording");
        // Writes each argument on a line of its own into the recording file. The quoted "$@" keeps
        // an argument with spaces in one piece.
        QVERIFY(vxtest::makeScript(program, QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(recorded).toUtf8()));
        GhostscriptWorker worker(program, QStringLiteral("@@"));
        QSignalSpy done(&worker, &GhostscriptWorker::pdfProcessed);
        QSignalSpy error(&worker, &GhostscriptWorker::error);
        const QString cwd = QDir::currentPath();
        // The bare file name resolves only from inside the folder. The old directory is put back
        // right after the call, while the process may still be running, so the worker must not
        // depend on the current directory later.
        QDir::setCurrent(dir);
        worker.processPdf(QStringLiteral("-dNOSAFER.pdf"));
        QDir::setCurrent(cwd);
        QTRY_COMPARE_WITH_TIMEOUT(done.count() + error.count(), 1, 30000);
        QFile file(recorded);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList arguments = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(arguments.contains(QStringLiteral("-dSAFER")), qPrintable(arguments.join(u' ')));
        // Compares whole arguments, so the document's path, which merely contains this text, does
        // not match.
        QVERIFY(!arguments.contains(QStringLiteral("-dNOSAFER")));
        QCOMPARE(arguments.last(), QFileInfo(pdf).absoluteFilePath());
        // The option has to come first, ahead of anything else on the command line.
        QCOMPARE(arguments.indexOf(QStringLiteral("-dSAFER")), 0);
    }

    void ghostscriptIsFoundOnThePath_data()
    {
        QTest::addColumn<bool>("withGs");
        QTest::newRow("on the path") << true;
        QTest::newRow("not on the path") << false;
    }

    void ghostscriptIsFoundOnThePath()
    {
        QFETCH(bool, withGs);
        const QString dir = folder(withGs ? QStringLiteral("path-with") : QStringLiteral("path-without"));
        if (withGs)
            QVERIFY(vxtest::makeScript(dir + QStringLiteral("/gs"), "exit 0\n"));
        // Only the shell and "which" beside the stand-in.
        for (const QString &tool : {QStringLiteral("sh"), QStringLiteral("which")}) {
            // Resolved while PATH is still the usual one; after the change below these tools could
            // not be looked up there.
            const QString real = QStandardPaths::findExecutable(tool);
            QVERIFY(!real.isEmpty());
            QFile::link(real, dir + QLatin1Char('/') + tool);
        }
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", dir.toUtf8());
        // A marker that shows whether a failed search leaves the caller's string alone.
        QString path = QStringLiteral("(unchanged)");
        const bool found = GhostscriptWorker::findGhostscript(path);
        // Put back before the comparisons, since a failed QCOMPARE leaves the function at once and
        // later tests would inherit the narrowed PATH.
        qputenv("PATH", oldPath);
        QCOMPARE(found, withGs);
        QCOMPARE(path, withGs ? dir + QStringLiteral("/gs") : QStringLiteral("(unchanged)"));
    }

    void watcherReportsOnePdfAfterTheChangesSettle()
    {
        const QString dir = folder(QStringLiteral("watched"));
        // A file that is not a PDF: the folder has to count as empty in spite of it.
        QVERIFY(touch(dir + QStringLiteral("/notes.txt")));
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy detected(watcher, &ui::PDFWatcher::newPDFDetected);
        QSignalSpy empty(watcher, &ui::PDFWatcher::folderIsEmpty);
        startWatcher(watcher, dir);
        // Waits for the first scan to end, so that the files made next are changes to a folder
        // already being watched.
        QTRY_VERIFY_WITH_TIMEOUT(!empty.isEmpty(), 15000);
        QCOMPARE(detected.count(), 0);

        QElapsedTimer clock;
        // Started before the files are made, so the measured time is never shorter than the real
        // wait after the last change. The 1900 ms below leave room for Qt's coarse timers, which
        // may fire 5% early: 100 ms of 2000.
        clock.start();
        QVERIFY(touch(dir + QStringLiteral("/SCAN.PDF")));
        QVERIFY(touch(dir + QStringLiteral("/second.pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(!detected.isEmpty(), 15000);
        // The scan waits two seconds after the last change.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        // Time for a second report to arrive. Two PDFs are there, but the watcher hands out one
        // and keeps quiet about the other.
        QTest::qWait(500);
        QCOMPARE(detected.count(), 1);
        const QString reported = detected.constFirst().at(0).toString();
        // Either file is right, because the order in which the folder is read is not part of the
        // test.
        QVERIFY2(reported == dir + QStringLiteral("/SCAN.PDF") || reported == dir + QStringLiteral("/second.pdf"),
                 qPrintable(reported));
        stopWatcher(watcher);
    }

    // Run from a user namespace (see the CMake file): there even root is
    // refused a file of mode 000.
    void unreadablePdfEndsInPermissionError()
    {
        const QString dir = folder(QStringLiteral("unreadable"));
        const QString pdf = dir + QStringLiteral("/locked.pdf");
        QVERIFY(touch(pdf));
        QVERIFY(QFile::setPermissions(pdf, QFile::Permissions()));
        QFile probe(pdf);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("a file of mode 000 is readable here (root outside a user namespace)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Can't open file .*locked.pdf")));
        // The error comes after the last of the watcher's scans, whatever
        // their interval: short ones spare the test their two seconds each.
        ui::PDFWatcher::setScanInterval(100);
        // The interval is static and would outlast this test. The guard resets it on every way
        // out, also when a failed check returns early.
        const auto defaultInterval = qScopeGuard([] { ui::PDFWatcher::setScanInterval(0); });
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy error(watcher, &ui::PDFWatcher::error);
        QSignalSpy detected(watcher, &ui::PDFWatcher::newPDFDetected);
        startWatcher(watcher, dir);
        QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 60000);
        QCOMPARE(error.constFirst().at(0).toString(),
                 QStringLiteral("You don't have permission to read files from %1").arg(dir));
        QCOMPARE(detected.count(), 0);
        stopWatcher(watcher);
    }

    // Whatever lies in the watched folder goes out as the user's fax: a
    // folder that another local user can write to is not watched at all,
    // and says why; one that only the user can write to is.
    void folderOthersCanWriteToIsRefused_data()
    {
        // Permission bits in octal. In 0775 the group may write, in 0757 everyone outside the
        // group; either bit alone is enough for a refusal.
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("refused");
        QTest::newRow("only the user's") << 0700u << false << false;
        QTest::newRow("read by all, written by the user") << 0755u << false << false;
        QTest::newRow("written by all") << 0777u << false << true;
        QTest::newRow("written by its group") << 0775u << false << true;
        QTest::newRow("written by others outside its group") << 0757u << false << true;
        // The mode is the same as in the accepted 0755 row, so only the owner can be the reason
        // for the refusal.
        QTest::newRow("another user's") << 0755u << true << true;
    }

    void folderOthersCanWriteToIsRefused()
    {
        QFETCH(uint, mode);
        QFETCH(bool, otherOwner);
        QFETCH(bool, refused);
        // Counts across the rows, giving shared-1, shared-2 and so on, so that no row meets the
        // owner, mode or PDF of the one before.
        static int round = 0;
        const QString dir = folder(QStringLiteral("shared-%1").arg(++round));
        // Made before the folder changes hands, and the PDF stays the user's own in each row: a
        // refusal can only be due to the folder.
        QVERIFY(touch(dir + QStringLiteral("/scan.pdf")));
        // Set explicitly, since the mode of a new folder depends on the umask of whoever runs the
        // test.
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), mode), 0);
        if (otherOwner && ::chown(QFile::encodeName(dir).constData(), NobodyId, NobodyId) != 0)
            QSKIP("cannot give a folder to another user here");
        ui::PDFWatcher::setScanInterval(100);
        const auto defaultInterval = qScopeGuard([] { ui::PDFWatcher::setScanInterval(0); });
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy error(watcher, &ui::PDFWatcher::error);
        QSignalSpy detected(watcher, &ui::PDFWatcher::newPDFDetected);
        startWatcher(watcher, dir);
        if (refused) {
            QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 10000);
            QCOMPARE(error.constFirst().at(0).toString(),
                     QStringLiteral("PDF-s from %1 are not sent as fax: other users can write to this directory. "
                                    "Please select a directory that only you can write to.")
                             .arg(dir));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!detected.isEmpty(), 10000);
            QCOMPARE(detected.constFirst().at(0).toString(), dir + QStringLiteral("/scan.pdf"));
            QCOMPARE(error.count(), 0);
        }
        stopWatcher(watcher);
        // Refused at the start: not even a later scan reported the PDF.
        QCOMPARE(detected.count(), refused ? 0 : 1);
    }

    // A folder opened to others after the start is refused at the next scan.
    void folderOpenedToOthersWhileWatchedIsRefused()
    {
        const QString dir = folder(QStringLiteral("opened-later"));
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0700), 0);
        ui::PDFWatcher::setScanInterval(100);
        const auto defaultInterval = qScopeGuard([] { ui::PDFWatcher::setScanInterval(0); });
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy error(watcher, &ui::PDFWatcher::error);
        QSignalSpy empty(watcher, &ui::PDFWatcher::folderIsEmpty);
        QSignalSpy detected(watcher, &ui::PDFWatcher::newPDFDetected);
        startWatcher(watcher, dir);
        // An empty folder is reported only after it was accepted, so the later refusal must come
        // from a check made anew at a scan.
        QTRY_VERIFY_WITH_TIMEOUT(!empty.isEmpty(), 10000);
        // Opened before the PDF is put in. In the other order a scan in between could rightly
        // report the file from a folder that was still private.
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0777), 0);
        QVERIFY(touch(dir + QStringLiteral("/planted.pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 10000);
        QVERIFY(error.constFirst().at(0).toString().startsWith(QStringLiteral("PDF-s from %1 are not sent").arg(dir)));
        QCOMPARE(detected.count(), 0);
        stopWatcher(watcher);
    }

    // A PDF that belongs to another user is never reported, even from the
    // user's own folder: the user is told once which file and why, the
    // file stays, and the user's own PDFs beside it are sent.
    void pdfOfAnotherUserIsSkipped()
    {
        const QString dir = folder(QStringLiteral("planted"));
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0700), 0);
        const QString planted = dir + QStringLiteral("/invoice.pdf");
        QVERIFY(touch(planted));
        if (::chown(QFile::encodeName(planted).constData(), NobodyId, NobodyId) != 0)
            QSKIP("cannot give a file to another user here");
        // A link of the user's to another user's file is that user's file.
        const QString link = dir + QStringLiteral("/link.pdf");
        QVERIFY(QFile::link(planted, link));
        ui::PDFWatcher::setScanInterval(100);
        const auto defaultInterval = qScopeGuard([] { ui::PDFWatcher::setScanInterval(0); });
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy skipped(watcher, &ui::PDFWatcher::fileSkipped);
        QSignalSpy empty(watcher, &ui::PDFWatcher::folderIsEmpty);
        QSignalSpy detected(watcher, &ui::PDFWatcher::newPDFDetected);
        QSignalSpy error(watcher, &ui::PDFWatcher::error);
        startWatcher(watcher, dir);
        // Nothing else to send: the scan ends as on an empty folder.
        QTRY_VERIFY_WITH_TIMEOUT(!empty.isEmpty(), 10000);
        QCOMPARE(detected.count(), 0);
        QStringList told;
        for (const QList<QVariant> &signal : std::as_const(skipped))
            told.append(signal.at(0).toString());
        // The two files may be reported in either order; sorted, "invoice.pdf" comes before
        // "link.pdf" as in the expected list.
        told.sort();
        QCOMPARE(told, (QStringList{QStringLiteral("%1 is not sent as fax: it belongs to another user.").arg(planted),
                                    QStringLiteral("%1 is not sent as fax: it belongs to another user.").arg(link)}));

        QVERIFY(touch(dir + QStringLiteral("/mine.pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(!detected.isEmpty(), 10000);
        QCOMPARE(detected.constFirst().at(0).toString(), dir + QStringLiteral("/mine.pdf"));
        // Still two after another scan has passed over both files: a skipped file is announced
        // once, not at each scan.
        QCOMPARE(skipped.count(), 2);
        QCOMPARE(error.count(), 0);
        QVERIFY(QFile::exists(planted));
        stopWatcher(watcher);
    }

    void missingFolderIsAnError()
    {
        ui::PDFWatcher *watcher = newWatcher();
        QSignalSpy error(watcher, &ui::PDFWatcher::error);
        // The path is composed directly, because folder() would create what has to be missing.
        startWatcher(watcher, m_dir.filePath(QStringLiteral("does-not-exist")));
        QTRY_VERIFY_WITH_TIMEOUT(!error.isEmpty(), 10000);
        QCOMPARE(error.constFirst().at(0).toString(),
                 QStringLiteral("Directory for sending PDF-s is incorrect. Please select another directory."));
        stopWatcher(watcher);
    }
};

// A core application is enough: the tests need an event loop for signals, timers and processes,
// but no display.
QTEST_GUILESS_MAIN(TstPdfWatcher)
#include "tst_pdfwatcher.moc"
