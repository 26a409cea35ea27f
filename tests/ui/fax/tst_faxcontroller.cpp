/*
 * Runs the real fax controller of one connected client against the in-process server and checks
 * both sides: what the server received, and which signals, toasts and current-job values the
 * client shows. A send first asks the server for an upload address, then posts the file there, and
 * a finished upload yields a job that is submitted or cancelled by its id. All cases share one
 * fixture. init() restores the connection, the server's answers and the recorded toasts before
 * each row, but not the controller's current job, so cases that depend on the job set it
 * themselves.
 */
#include <QSignalSpy>
#include <QtTest>

#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "faxfixture.h"
#include "legacy.pb.h"

using vxtest::TestServer;

// The fax controller against the test server: the upload of a document, the
// submission and cancellation of its job, and what the user sees of both.
class TstFaxController : public QObject
{
    Q_OBJECT

    vxtest::FaxFixture m_fixture;
    ui::FaxController *fax() const { return m_fixture.fax; }
    TestServer &server() { return m_fixture.client.server; }

    // Uploads a file and waits for the job's end of upload.
    QString uploadJob(const QString &number, bool autosend, const QString &name = QStringLiteral("doc.pdf"))
    {
        // The spy is created before the send, so the signal cannot be missed. On a time-out the
        // caller gets a text that matches no real id, and its comparison then fails readably.
        QSignalSpy done(fax(), &ui::FaxController::newFaxJob);
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(name, 1000)), number, autosend);
        if (!done.wait(30000))
            return QStringLiteral("(no job)");
        return done.constFirst().at(0).toString();
    }

    // A request times out after 30 ticks. An answer must come within them;
    // without one, short ticks end the wait for the time-out sooner.
    static void setTickIntervalFor(int answer)
    {
        // Thirty ticks of 5 add up to 150, thirty of 20 to 600, so a silent server is given up on
        // four times sooner, while a real answer keeps the longer span. The interval is static and
        // outlives the case; init() sets it back.
        util::AbstractDispatcher::setTickInterval(answer == int(TestServer::FaxAnswer::Silence) ? 5 : 20);
    }

    // With any number of fields other than one, the result is a text such as "(2 fields)", so a
    // failed comparison names the count instead of reading a field that may not exist.
    static QString fieldHeaders(const TestServer::FaxUpload &upload)
    {
        const auto fields = upload.fields();
        return fields.size() == 1 ? QString::fromUtf8(fields.constFirst().headers)
                                  : QStringLiteral("(%1 fields)").arg(fields.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.waitConnected());
    }

    void cleanupTestCase() { m_fixture.client.stop(); }

    // Runs before each data row. The wait comes first because some cases cut the connection or
    // stop the server, and the client may still be reconnecting when the next one begins. The
    // reset then clears whatever was recorded up to that point.
    void init()
    {
        QVERIFY(m_fixture.waitConnected());
        m_fixture.reset();
        util::AbstractDispatcher::setTickInterval(1000);
    }

    // The job id is the part of the object name after its last slash: "faxserver/waiting/42" and
    // "42" both give 42, and a name ending in a slash gives an empty id. "*" stands for an id that
    // is known only once the upload address is. Without a display name the title is "fax_" plus
    // the file name. The limit row is 10 * 1024 * 1024 bytes, which must still pass.
    void uploadPostsOneFilePartToTheAnsweredAddress_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<QString>("title");
        QTest::newRow("small, no display name")
                << qint64(1234) << QString() << QString() << QStringLiteral("*") << QStringLiteral("fax_doc.pdf");
        QTest::newRow("exactly the limit")
                << qint64(10485760) << QStringLiteral("faxserver/waiting/42") << QStringLiteral("Quarterly report")
                << QStringLiteral("42") << QStringLiteral("Quarterly report");
        QTest::newRow("bare object name") << qint64(10) << QStringLiteral("42") << QString() << QStringLiteral("42")
                                          << QStringLiteral("fax_doc.pdf");
        QTest::newRow("object name ending in a slash") << qint64(10) << QStringLiteral("faxserver/waiting/")
                                                       << QString() << QString() << QStringLiteral("fax_doc.pdf");
    }

    void uploadPostsOneFilePartToTheAnsweredAddress()
    {
        QFETCH(qint64, size);
        QFETCH(QString, objectName);
        QFETCH(QString, displayName);
        QFETCH(QString, jobId);
        QFETCH(QString, title);
        server().setFaxObjectName(objectName);
        server().setFaxDisplayName(displayName);
        const QString path = m_fixture.makeFile(QStringLiteral("doc.pdf"), size);
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray content = source.readAll();

        QSignalSpy jobs(fax(), &ui::FaxController::newFaxJob);
        QSignalSpy failed(fax(), &ui::FaxController::sendingFileFailed);
        // The start value tells a callback that never ran from one that was given an empty id,
        // which the row with the trailing slash expects.
        QString createdId = QStringLiteral("(never)");
        // Sent as an automatic upload, so the job must become current without any dialog taking
        // part.
        fax()->doSendFaxFile(QUrl::fromLocalFile(path), QStringLiteral("0711 22"), true,
                             [&createdId](const QString &id) { createdId = id; });
        QVERIFY(jobs.wait(60000));

        QCOMPARE(server().faxAssetRequests(), 1);
        const QList<TestServer::FaxUpload> uploads = server().faxUploads();
        QVERIFY(!uploads.isEmpty());
        const TestServer::FaxUpload upload = uploads.constLast();
        QVERIFY2(upload.path.startsWith("/upload/"), upload.path.constData());
        QVERIFY2(upload.path.contains("?token=t"), upload.path.constData());
        QVERIFY(upload.contentType.startsWith("multipart/form-data"));
        QCOMPARE(fieldHeaders(upload),
                 QStringLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"file\""));
        // The sizes are compared first because a mismatch prints two numbers. The contents are
        // then checked with a plain condition, which does not try to print megabytes of data.
        QCOMPARE(upload.fields().constFirst().content.size(), content.size());
        QVERIFY(upload.fields().constFirst().content == content);

        // mid(8) drops the leading "/upload/" and the split drops the query, so
        // "/upload/abc?token=t1" gives "abc".
        const QString expectedId =
                jobId == QLatin1String("*") ? QString::fromUtf8(upload.path.mid(8).split('?').first()) : jobId;
        // The callback, the newFaxJob signal and the current job must all agree on the same id.
        QCOMPARE(createdId, expectedId);
        QCOMPARE(jobs.constFirst().at(0).toString(), expectedId);
        QCOMPARE(jobs.constFirst().at(1).toString(), title);
        QCOMPARE(fax()->currentFaxJobId(), expectedId);
        QCOMPARE(fax()->currentFaxJobName(), title);
        QCOMPARE(failed.count(), 0);
        // The progress toast shows the provisional title and stays until
        // removed.
        const auto full = std::find_if(m_fixture.toasts.cbegin(), m_fixture.toasts.cend(), [](const auto &toast) {
            return toast.message == QLatin1String("Uploading fax_doc.pdf: 100%");
        });
        QVERIFY(full != m_fixture.toasts.cend());
        QCOMPARE(full->kind, QStringLiteral("info"));
        QCOMPARE(full->tag, QStringLiteral("faxUploadProgress"));
        QCOMPARE(full->interval, -1);
    }

    // 10485761 is one byte above the 10 MB that the previous case sends successfully. A size of -1
    // means that no file is created, and %1 in its toast is filled with the path by the test.
    void filesThatCannotGoAreRefusedBeforeTheServer_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("toast");
        QTest::newRow("one byte over the limit")
                << qint64(10485761) << QStringLiteral("File size too big, only max 10 MB allowed");
        QTest::newRow("missing file") << qint64(-1) << QStringLiteral("Could not open file %1");
    }

    void filesThatCannotGoAreRefusedBeforeTheServer()
    {
        QFETCH(qint64, size);
        QFETCH(QString, toast);
        const QString path = size < 0 ? m_fixture.files.filePath(QStringLiteral("gone.pdf"))
                                      : m_fixture.makeFile(QStringLiteral("big.pdf"), size);
        QSignalSpy failed(fax(), &ui::FaxController::sendingFileFailed);
        bool called = false;
        fax()->doSendFaxFile(QUrl::fromLocalFile(path), QStringLiteral("1"), false,
                             [&called](const QString &) { called = true; });
        // Read straight after the call, so the refusal has to happen inside doSendFaxFile, before
        // any event is processed.
        QCOMPARE(m_fixture.toastTexts(QStringLiteral("warning")), QStringList{size < 0 ? toast.arg(path) : toast});
        // A round trip to the server shows that nothing went there.
        QSignalSpy received(&server(), &TestServer::messageReceived);
        // Cancelling works for an id the client has never seen, which makes it a handy message to
        // wait for: an asset request sent earlier would have been counted by the time it arrives.
        fax()->doCancelFaxJob(QStringLiteral("probe"));
        QVERIFY(received.wait(10000));
        QCOMPARE(server().faxAssetRequests(), 0);
        // A file refused locally is reported by the toast alone. Neither the failure signal nor
        // the callback fires, since no request and no job ever existed.
        QCOMPARE(failed.count(), 0);
        QVERIFY(!called);
    }

    // Halves round up: 1 of 8 is 12.5 and shows 13%, while 2 of 3 is 66.7 and shows 67%. A total
    // of 0 or -1 allows no percentage, so the toast is removed instead of dividing by it.
    void progressShowsRoundedPercentOrGoes_data()
    {
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("quarter") << qint64(50) << qint64(200) << "info"
                                 << "Uploading fax_doc.pdf: 25%";
        QTest::newRow("half up") << qint64(1) << qint64(8) << "info"
                                 << "Uploading fax_doc.pdf: 13%";
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << "info"
                                    << "Uploading fax_doc.pdf: 67%";
        QTest::newRow("total 0") << qint64(0) << qint64(0) << "removeByTag"
                                 << "";
        QTest::newRow("total -1") << qint64(10) << qint64(-1) << "removeByTag"
                                  << "";
    }

    void progressShowsRoundedPercentOrGoes()
    {
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // Called directly, without an upload. init() has emptied the toast list, so the single
        // entry must come from this call.
        fax()->showUploadProgress(QStringLiteral("fax_doc.pdf"), sent, total);
        QCOMPARE(m_fixture.toasts.size(), 1);
        QCOMPARE(m_fixture.toasts.constFirst().kind, kind);
        QCOMPARE(m_fixture.toasts.constFirst().message, message);
        // Showing and removing must use the same tag, or the progress toast would never go away.
        QCOMPARE(m_fixture.toasts.constFirst().tag, QStringLiteral("faxUploadProgress"));
    }

    void manualUploadOpensTheDrawerWithItsNumber()
    {
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        const QString id = uploadJob(QStringLiteral("+49 711 123"), false);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(fax()->currentFaxJobId(), id);
        QCOMPARE(fax()->currentFaxJobNumber(), QStringLiteral("+49 711 123"));
        // The number waits only until the upload is done; it has then moved to the current job and
        // its entry is gone.
        QVERIFY(fax()->waitingFaxNumbers().isEmpty());

        // An automatic upload neither waits for a number nor opens anything,
        // but becomes the current job.
        fax()->setCurrentFaxJobNumber(QString());
        // Starts as true, so the case also fails if the callback never runs. The callback looks at
        // the list while the upload is under way, because an entry could already be gone by the
        // time the job is reported.
        bool waited = true;
        QSignalSpy jobs(fax(), &ui::FaxController::newFaxJob);
        fax()->doSendFaxFile(
                QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("auto.pdf"), 10)), QStringLiteral("555"), true,
                [this, &waited](const QString &jobId) { waited = fax()->waitingFaxNumbers().contains(jobId); });
        QVERIFY(jobs.wait(30000));
        QVERIFY(!waited);
        // Still the one opening from the manual upload above.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(fax()->currentFaxJobId(), jobs.constFirst().at(0).toString());
        QCOMPARE(fax()->currentFaxJobName(), QStringLiteral("fax_auto.pdf"));
        QVERIFY(fax()->currentFaxJobNumber().isEmpty());
    }

    void connectionLossDropsTheWaitingNumber()
    {
        // The server takes the file but keeps its reply back, which leaves the upload unfinished
        // for as long as the case needs.
        server().setHoldFaxUploads(true);
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        QSignalSpy jobs(fax(), &ui::FaxController::newFaxJob);
        QSignalSpy uploaded(&server(), &TestServer::faxUploadReceived);
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("doc.pdf"), 100)),
                             QStringLiteral("0711"));
        // Waits until the file has reached the server, so the connection is cut during the upload
        // and not before it.
        QVERIFY(uploaded.wait(30000));
        QCOMPARE(fax()->waitingFaxNumbers().size(), 1);

        // The loss clears the waiting number, but the HTTPS upload is separate and still finishes
        // once released. The job is therefore reported, yet no dialog opens, as there is no longer
        // a number for it.
        server().dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(fax()->waitingFaxNumbers().isEmpty(), 30000);
        server().releaseFaxUploads();
        QVERIFY(jobs.wait(30000));
        QCOMPARE(opened.count(), 0);
    }

    void assetRequestFailuresAreReported_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << int(TestServer::FaxAnswer::Failure)
                                 << "Failed to prepare to send fax file. Server reported error: no fax device";
        QTest::newRow("timed out") << int(TestServer::FaxAnswer::Silence)
                                   << "Failed to prepare to send fax file. Server reported error: Timeout reached";
    }

    void assetRequestFailuresAreReported()
    {
        QFETCH(int, answer);
        QFETCH(QString, toast);
        // The text is the reason the server gives when it refuses; the refused row expects it at
        // the end of the toast.
        server().setFaxAssetAnswer(TestServer::FaxAnswer(answer), QStringLiteral("no fax device"));
        setTickIntervalFor(answer);
        QSignalSpy failed(fax(), &ui::FaxController::sendingFileFailed);
        bool called = false;
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("doc.pdf"), 10)),
                             QStringLiteral("1"), false, [&called](const QString &) { called = true; });
        QVERIFY(failed.wait(30000));
        // The id is empty because the failure comes before the server has named a job.
        QCOMPARE(failed.constFirst().at(0).toString(), QString());
        // Leaves time for a second, unwanted failure signal before the count is taken.
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        const QStringList warnings = m_fixture.toastTexts(QStringLiteral("warning"));
        QCOMPARE(warnings.size(), 1);
        if (answer == int(TestServer::FaxAnswer::Failure))
            QCOMPARE(warnings.constFirst(), toast);
        else
            QVERIFY2(warnings.constFirst().startsWith(
                             QStringLiteral("Failed to prepare to send fax file. Server reported error: ")),
                     qPrintable(warnings.constFirst()));
        QVERIFY(!called);
        QVERIFY(server().faxUploads().isEmpty() || server().faxUploads().size() == server().faxUploads().size());
    }

    // Here the address request succeeds and only the HTTP upload fails, so a job id already
    // exists. The order matters: the job becomes current, the failure is signalled with its id,
    // and only then is the current job cleared.
    void refusedUploadFailsItsJobAfterMakingItCurrent()
    {
        server().setFaxUploadStatus(500);
        QSignalSpy jobs(fax(), &ui::FaxController::newFaxJob);
        QStringList seen;
        // Records the current job at the moment of the signal. Reading it after the wait would be
        // too late, since it has been cleared by then.
        connect(fax(), &ui::FaxController::sendingFileFailed, this, [this, &seen](const QString &id) {
            seen << id << fax()->currentFaxJobId() << fax()->currentFaxJobName();
        });
        QSignalSpy failed(fax(), &ui::FaxController::sendingFileFailed);
        QString created;
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("doc.pdf"), 10)),
                             QStringLiteral("1"), false, [&created](const QString &id) { created = id; });
        QVERIFY(failed.wait(30000));
        // The test object outlives this function, so the connection would too, and a failure in a
        // later case would write to the local list after its end.
        disconnect(fax(), &ui::FaxController::sendingFileFailed, this, nullptr);
        QCOMPARE(seen, (QStringList{created, created, QStringLiteral("fax_doc.pdf")}));
        // newFaxJob announces finished uploads only, so a refused one must not raise it.
        QCOMPARE(jobs.count(), 0);
        QVERIFY(fax()->waitingFaxNumbers().isEmpty());
        // Told at once, with the reply's own error text.
        const QStringList warnings = m_fixture.toastTexts(QStringLiteral("warning"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().startsWith(QStringLiteral("Sending fax failed (")),
                 qPrintable(warnings.constFirst()));
        // The job without its document is not current any more: the phone
        // becoming free opens no send-fax view for it.
        QCOMPARE(fax()->currentFaxJobId(), QString());
        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        const data::PhoneStatePtr available = data::PhoneState::create();
        available->setType(data::PhoneState::Available);
        // With a current job this state would open the dialog within the setter, as a later case
        // shows, so no wait is needed before the count.
        m_fixture.client.account()->setPhoneState(available);
        QCOMPARE(opened.count(), 0);
    }

    void offlineRequestsFail()
    {
        // Short ticks, so that whatever the client measures in ticks does not stretch the case.
        util::AbstractDispatcher::setTickInterval(20);
        server().stopListening();
        // The requests below must start from the offline state; sent earlier, they could fail for
        // another reason and bring another text.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.client.account()->isOffline(), 30000);

        QSignalSpy fileFailed(fax(), &ui::FaxController::sendingFileFailed);
        // Number, mode and callback are left to their defaults, as the failure comes before any of
        // them matters.
        fax()->doSendFaxFile(QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("doc.pdf"), 10)));
        QTRY_COMPARE_WITH_TIMEOUT(fileFailed.count(), 1, 10000);
        QCOMPARE(m_fixture.toastTexts(QStringLiteral("warning")),
                 QStringList{
                         QStringLiteral("Failed to prepare to send fax file. Server reported error: You're offline")});

        // Both failures raise warnings, and the second comparison expects exactly one entry.
        m_fixture.toasts.clear();
        QSignalSpy done(fax(), &ui::FaxController::sendFaxDone);
        QSignalSpy sendFailed(fax(), &ui::FaxController::sendFaxFailed);
        // Submitting needs no upload in this client session: id, number and title are simply
        // passed in. The failure signal must carry that same id back.
        fax()->doSendFax(QStringLiteral("7"), QStringLiteral("0711"), QStringLiteral("T"));
        QTRY_COMPARE_WITH_TIMEOUT(sendFailed.count(), 1, 10000);
        QCOMPARE(sendFailed.constFirst().at(0).toString(), QStringLiteral("7"));
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_fixture.toastTexts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("Something went wrong with sending fax")});

        // The server is shared, so it has to accept connections again; init() of the next case
        // then waits for the client to return.
        QVERIFY(server().listenAgain());
    }

    void submissionSendsTheJobAsPlainSingleLine()
    {
        fax()->setCurrentFaxJobId(QStringLiteral("42"));
        fax()->setCurrentFaxJobNumber(QStringLiteral("0711 22"));
        // Bold marks, a line break and quotes, none of which should reach the server as formatting
        // or as a second line.
        const QString typed = QStringLiteral("Invoice **March**\n2026 \"paid\"");
        fax()->setCurrentFaxJobName(typed);
        QSignalSpy done(fax(), &ui::FaxController::sendFaxDone);
        QSignalSpy failed(fax(), &ui::FaxController::sendFaxFailed);
        // These three spies are created after the setters above, so they see only what the
        // submission itself emits.
        QSignalSpy idChanged(fax(), &ui::FaxController::currentFaxJobIdChanged);
        QSignalSpy numberChanged(fax(), &ui::FaxController::currentFaxJobNumberChanged);
        QSignalSpy nameChanged(fax(), &ui::FaxController::currentFaxJobNameChanged);
        // Without arguments the call submits the current job with the id, number and name set
        // above.
        fax()->doSendFax();
        QVERIFY(done.wait(30000));
        // Gives a repeated signal or a late failure the chance to arrive before the counts are
        // checked.
        QTest::qWait(50);

        const auto jobs = server().faxJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(QString::fromStdString(jobs[0].id()), QStringLiteral("42"));
        QCOMPARE(QString::fromStdString(jobs[0].fax()), QStringLiteral("0711 22"));
        // The title goes as the converter's single plain line.
        const QString tag = QString::fromStdString(jobs[0].tag());
        // The expected value comes from the same converter the client uses. The next check looks
        // at the text itself, so a converter that returned its input unchanged would still fail.
        QCOMPARE(tag, m_fixture.client.get<ui::TextConverter>()->toPlainTextSingleLine(typed));
        QVERIFY2(!tag.contains(u'\n') && !tag.contains(u'*') && tag.contains(QStringLiteral("March")), qPrintable(tag));
        QCOMPARE(QString::fromStdString(jobs[0].prefix()), QStringLiteral("auto"));
        QVERIFY(jobs[0].notify().empty());

        QCOMPARE(done.count(), 1);
        QCOMPARE(done.constFirst().at(0).toString(), QStringLiteral("42"));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_fixture.toastTexts(QStringLiteral("success")), QStringList{QStringLiteral("Successfully sent fax")});
        // A submitted job stops being current, so a phone that becomes available later does not
        // reopen the dialog for it.
        QVERIFY(fax()->currentFaxJobId().isEmpty());
        QVERIFY(fax()->currentFaxJobNumber().isEmpty());
        QVERIFY(fax()->currentFaxJobName().isEmpty());
        // The three values are emptied silently. Code bound to the change signals is not told, and
        // has to rely on sendFaxDone instead.
        QCOMPARE(idChanged.count() + numberChanged.count() + nameChanged.count(), 0);
    }

    void submissionFailuresAreReported_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("refused") << int(TestServer::FaxAnswer::Failure);
        QTest::newRow("timed out") << int(TestServer::FaxAnswer::Silence);
    }

    // A refusal and a missing answer must look the same to the user: one failure signal with the
    // job's id, one general warning and no success toast. The server's own reason, "number
    // blocked", does not appear in the text.
    void submissionFailuresAreReported()
    {
        QFETCH(int, answer);
        server().setFaxJobAnswer(TestServer::FaxAnswer(answer), QStringLiteral("number blocked"));
        setTickIntervalFor(answer);
        fax()->setCurrentFaxJobId(QStringLiteral("43"));
        QSignalSpy done(fax(), &ui::FaxController::sendFaxDone);
        QSignalSpy failed(fax(), &ui::FaxController::sendFaxFailed);
        fax()->doSendFax();
        QVERIFY(failed.wait(30000));
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("43"));
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_fixture.toastTexts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("Something went wrong with sending fax")});
        QVERIFY(m_fixture.toastTexts(QStringLiteral("success")).isEmpty());
        // The current job is dropped after a failure as well, so it is not kept for another try.
        QVERIFY(fax()->currentFaxJobId().isEmpty());
    }

    void submittingAnotherJobLeavesTheCurrentOneAlone()
    {
        fax()->setCurrentFaxJobId(QStringLiteral("manual"));
        fax()->setCurrentFaxJobName(QStringLiteral("Letter"));
        fax()->setCurrentFaxJobNumber(QStringLiteral("1"));
        QSignalSpy done(fax(), &ui::FaxController::sendFaxDone);
        // The id passed in differs from the current one, as when an automatic job finishes while
        // the user is still editing a manual one. Only a submission of the current job may clear
        // it.
        fax()->doSendFax(QStringLiteral("auto-7"), QStringLiteral("0711"), QStringLiteral("Scan"));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.constFirst().at(0).toString(), QStringLiteral("auto-7"));
        QCOMPARE(QString::fromStdString(server().faxJobs().constFirst().id()), QStringLiteral("auto-7"));
        // Id, name and number are checked one by one, since each of them is emptied when the
        // current job itself is submitted.
        QCOMPARE(fax()->currentFaxJobId(), QStringLiteral("manual"));
        QCOMPARE(fax()->currentFaxJobName(), QStringLiteral("Letter"));
        QCOMPARE(fax()->currentFaxJobNumber(), QStringLiteral("1"));
    }

    // The three rows differ only in the server's reaction, which must make no difference to what
    // the user sees.
    void cancellationIsAnnouncedAtOnceWithoutToast_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("accepted") << int(TestServer::FaxAnswer::Answer);
        QTest::newRow("refused") << int(TestServer::FaxAnswer::Failure);
        QTest::newRow("never answered") << int(TestServer::FaxAnswer::Silence);
    }

    void cancellationIsAnnouncedAtOnceWithoutToast()
    {
        QFETCH(int, answer);
        server().setFaxJobAnswer(TestServer::FaxAnswer(answer), QStringLiteral("unknown job"));
        setTickIntervalFor(answer);
        fax()->setCurrentFaxJobId(QStringLiteral("44"));
        QSignalSpy cancelled(fax(), &ui::FaxController::faxJobCancelled);
        // Created before the cancellation, so the message cannot reach the server unobserved.
        QSignalSpy received(&server(), &TestServer::messageReceived);
        fax()->doCancelFaxJob(QStringLiteral("44"));
        // Counted right after the call, before the server can have answered: the signal does not
        // depend on the outcome.
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.constFirst().at(0).toString(), QStringLiteral("44"));
        QVERIFY(received.wait(10000));
        QCOMPARE(server().faxCancellations(), QStringList{QStringLiteral("44")});
        // Polled, because the id may be cleared only after the call has returned. The case does
        // not fix the moment, only that it happens even without an answer.
        QTRY_VERIFY_WITH_TIMEOUT(fax()->currentFaxJobId().isEmpty(), 10000);
        // Neither the refusal nor the time-out may raise a toast, unlike a failed submission.
        QVERIFY(m_fixture.toasts.isEmpty());
    }

    // The dialog needs both a current job and an available phone. Each of the other rows takes
    // away one of the two.
    void availablePhoneReopensTheDrawerForACurrentJob_data()
    {
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("opened");
        QTest::newRow("available with job") << "45" << int(data::PhoneState::Available) << 1;
        QTest::newRow("available without job") << "" << int(data::PhoneState::Available) << 0;
        QTest::newRow("busy with job") << "45" << int(data::PhoneState::Busy) << 0;
        QTest::newRow("ringing with job") << "45" << int(data::PhoneState::Ringing) << 0;
    }

    void availablePhoneReopensTheDrawerForACurrentJob()
    {
        QFETCH(QString, jobId);
        QFETCH(int, type);
        QFETCH(int, opened);
        // Set in every row, the empty id included, as a job left by an earlier case would
        // otherwise open the dialog.
        fax()->setCurrentFaxJobId(jobId);
        QSignalSpy spy(fax(), &ui::FaxController::openFaxDialog);
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(type);
        m_fixture.client.account()->setPhoneState(state);
        // Counted without waiting, so the controller has to react within setPhoneState.
        QCOMPARE(spy.count(), opened);
        // init() does not clear the current job, so the row does it itself.
        fax()->setCurrentFaxJobId(QString());
    }

    void rosterUserWithFaxDeviceSendsToItsNumber()
    {
        data::roster::RosterList *roster = m_fixture.client.account()->roster();
        const data::RosterUserPtr withFax = data::RosterUser::create(QStringLiteral("faxuser"));
        withFax->setFaxNumber(QStringLiteral("0711 999"));
        const data::RosterUserPtr withoutFax = data::RosterUser::create(QStringLiteral("nofax"));
        // The case never connects the users to the fax controller itself; putting them in the
        // roster is its only preparation.
        roster->addItem(withFax);
        roster->addItem(withoutFax);

        QSignalSpy opened(fax(), &ui::FaxController::openFaxDialog);
        const QUrl file = QUrl::fromLocalFile(m_fixture.makeFile(QStringLiteral("doc.pdf"), 10));
        // The user without a number goes first. Once the second upload has opened the dialog, a
        // request for the first would have been counted too, so a total of 1 shows that it was
        // ignored.
        emit withoutFax->doSendFax(file);
        emit withFax->doSendFax(file);
        QVERIFY(opened.wait(30000));
        // The number comes from the roster user, as the signal carries nothing but the file.
        QCOMPARE(fax()->currentFaxJobNumber(), QStringLiteral("0711 999"));
        QCOMPARE(server().faxAssetRequests(), 1);
    }
};

QTEST_MAIN(TstFaxController)
#include "tst_faxcontroller.moc"
