/*
 * Lets the controller build real support archives from a temporary user directory and reads them
 * back with QuaZip, next to a table test of the file name filter. The result is seen in three
 * places: the archive in the target folder, the toast messages and the URLs that reach the
 * replaced desktop handler. User directory, toasts and recorded URLs are shared by the cases, so a
 * case clears what it is about to check.
 */
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "../uifixture.h"
#include "data/toast.h"
#include "ui/clientcontroller.h"
#include "ui/desktop/supportinformationcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/toastmodel.h"

using ui::SupportInformationController;

// Receives what the controller opens with the desktop's handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // In the order of opening; a case that looks at it clears it first.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// The archive of a real user directory: what goes in, what stays out, where
// it is written and what the user is told.
class TstSupportInformationController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Apart from the user directory, so the log database can reach the archive only through the
    // path set in the environment.
    QTemporaryDir m_logDir;
    UiFixture *m_fixture = nullptr;
    SupportInformationController *m_controller = nullptr;
    OpenedUrls m_opened;

    // Creates missing parent folders, so names such as "images/a.png" can be written directly. The
    // file is closed on return and can be archived or read right after.
    static void write(const QString &path, const QByteArray &content = "content")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Sorted, so that comparisons do not depend on the order in which the files were packed. An
    // archive that cannot be opened gives one marker name instead of an empty list.
    static QStringList entries(const QString &archive)
    {
        QuaZip zip(archive);
        if (!zip.open(QuaZip::mdUnzip))
            return {QStringLiteral("<unreadable>")};
        QStringList names = zip.getFileNameList();
        names.sort();
        return names;
    }

    // Returns what the model holds at the moment, including toasts left by earlier cases.
    QStringList toastMessages() const
    {
        QStringList list;
        const auto *model = m_fixture->get<ui::ToastController>()->toasts();
        for (int row = 0; row < model->rowCount(); ++row)
            list.append(model->index(row, 0).data(Qt::UserRole).value<data::ui::ToastQmlProxy>().item()->message());
        return list;
    }

    QString user(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_controller = m_fixture->add(new SupportInformationController(), 100);
        m_fixture->start();
        const QString logDb = m_logDir.filePath(QStringLiteral("live-log.db"));
        // The file is called live-log.db here but is expected as log.db in the archive, so the
        // name there is the controller's choice.
        write(logDb, "log records");
        m_fixture->account()->environment()->setLogDbPath(logDb);
        // From here on file URLs opened by this process go to m_opened, so no file manager appears
        // and the URL can be checked.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }

    void cleanupTestCase()
    {
        // Qt keeps the pointer to m_opened until the handler is unset, so this has to happen while
        // the test object still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete m_fixture;
    }

    void supportFileFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("database") << "client.db" << false;
        QTest::newRow("write-ahead log") << "client.db-wal" << false;
        QTest::newRow("shared memory") << "client.db-shm" << false;
        QTest::newRow("rollback journal") << "client.db-journal" << false;
        QTest::newRow("lock") << "vesmor.lock" << false;
        QTest::newRow("update archive") << "update.tar.bz2" << false;
        QTest::newRow("tar") << "backup.tar" << false;
        // Together with the next row this shows the rule: "tar" is matched as a part of the suffix
        // and with regard to case, so "notes.tart" is left out and "notes.TAR" is kept.
        QTest::newRow("suffix containing tar") << "notes.tart" << false;
        QTest::newRow("TAR in capitals") << "notes.TAR" << true;
        QTest::newRow("DB in capitals") << "old.DB" << true;
        QTest::newRow("temporary") << "tmp~upload.jpg" << false;
        QTest::newRow("dat") << "cache.dat" << false;
        QTest::newRow("installer") << "setup.exe" << false;
        QTest::newRow("disk image") << "setup.dmg" << false;
        // Without this rule an archive saved in the user directory would be packed into the next
        // one.
        QTest::newRow("earlier archive") << "vesmorSupportInfo(1).zip" << false;
        QTest::newRow("working folder") << "vesmorSupportInfo" << false;
        // Here ".db" is followed by more text, so the last suffix is "broken-20261219093000123"
        // and a check for the suffix "db" would miss it. The three rows after it add the endings
        // of the companion files.
        QTest::newRow("database moved aside") << "client.db.broken-20261219093000123" << false;
        QTest::newRow("its write-ahead log") << "client.db.broken-20261219093000123-wal" << false;
        QTest::newRow("its journal") << "client.db.broken-20261219093000123-journal" << false;
        QTest::newRow("its shared memory") << "client.db.broken-20261219093000123-shm" << false;
        QTest::newRow("plain file") << "installationid" << true;
        QTest::newRow("log file") << "client.log" << true;
    }

    void supportFileFilter()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        // This case creates none of the files, so the verdict has to come from the name.
        QCOMPARE(SupportInformationController::isSupportFile(QFileInfo(m_dir.filePath(name))), kept);
    }

    void archiveHoldsTheFilteredUserDirectory()
    {
        // Taken before the case adds its own files, so that only what the fixture put there is
        // added to the expected names later.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const char *name : {"client.db", "client.db-wal", "vesmor.lock", "update.tar.bz2", "tmp~upload.jpg",
                                 "cache.dat", "installationid", "images/a.png", "images/b.jpg", "images/c.dat",
                                 "client.db.broken-20261219093000123", "client.db.broken-20261219093000123-wal"})
            write(user(name));
        // Left over from an interrupted call: removed, not copied.
        write(user(QStringLiteral("vesmorSupportInfo/stale.txt")));
        QTemporaryDir target;
        m_opened.urls.clear();

        // Passed as a file URL here, while later cases pass a plain path; the controller has to
        // accept both.
        m_controller->createSupportInformation(QUrl::fromLocalFile(target.path()).toString());

        const QString archive = target.filePath(QStringLiteral("vesmorSupportInfo.zip"));
        // "images/c.dat" is absent because the filter applies inside subfolders too, and the
        // folder has an entry of its own. The last two names do not come from the files written
        // above: one is the log database, the other the description made by the controller.
        QStringList expected{"installationid", "images/", "images/a.png", "images/b.jpg", "log.db", "systemInfo.txt"};
        // Whatever the fixture itself keeps there and the filter lets pass.
        for (const QString &name : before) {
            // Folders are passed over, and a name that is already expected, such as
            // "installationid", is not added twice.
            if (SupportInformationController::isSupportFile(QFileInfo(user(name))) && QFileInfo(user(name)).isFile()
                && !expected.contains(name))
                expected.append(name);
        }
        expected.sort();
        QCOMPARE(entries(archive), expected);
        // Readable by its owner only.
        QCOMPARE(QFileInfo(archive).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QVERIFY(!QFileInfo::exists(user(QStringLiteral("vesmorSupportInfo"))));
        QVERIFY(toastMessages().contains(QStringLiteral("Support Info saved in downloads folder.")));
        // The folder is opened, not the archive in it.
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(target.path())});

        QuaZip zip(archive);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.setCurrentFile(QStringLiteral("log.db")));
        QuaZipFile logDb(&zip);
        QVERIFY(logDb.open(QIODevice::ReadOnly));
        QCOMPARE(logDb.readAll(), QByteArray("log records"));
        // QuaZip reads one entry at a time, so this one has to be closed before setCurrentFile()
        // moves on.
        logDb.close();
        QVERIFY(zip.setCurrentFile(QStringLiteral("systemInfo.txt")));
        QuaZipFile info(&zip);
        QVERIFY(info.open(QIODevice::ReadOnly));
        QVERIFY(info.readAll().startsWith("Version: "));
    }

    // What listeners add to the working folder goes into the archive and
    // wins over a file of the same name in the user directory, as the
    // system description does.
    void workingFolderAdditionsAreArchived()
    {
        // A rival for the controller's own description; its text does not start with "Version: ",
        // so the last check tells which of the two was packed.
        write(user(QStringLiteral("systemInfo.txt")), "stale description");
        const auto connection = connect(
                m_controller, &SupportInformationController::gatherPlatformSpecificLogs, this,
                [](const QDir &dir) { write(dir.filePath(QStringLiteral("platform/desktop.log")), "desktop"); });
        QTemporaryDir target;
        m_controller->createSupportInformation(target.path());
        // The controller is shared, so without this the listener would add its file to the
        // archives of later cases too.
        disconnect(connection);
        // Passes the name filter, so it would otherwise stay a candidate for later archives.
        QFile::remove(user(QStringLiteral("systemInfo.txt")));

        const QString archive = target.filePath(QStringLiteral("vesmorSupportInfo.zip"));
        const QStringList names = entries(archive);
        QVERIFY2(names.contains(QStringLiteral("platform/desktop.log")), qPrintable(names.join(QLatin1Char(' '))));
        // A zip file can hold two entries of the same name, so the count is checked and not just
        // the presence.
        QCOMPARE(names.count(QStringLiteral("systemInfo.txt")), 1);
        QuaZip zip(archive);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.setCurrentFile(QStringLiteral("systemInfo.txt")));
        QuaZipFile info(&zip);
        QVERIFY(info.open(QIODevice::ReadOnly));
        QVERIFY(info.readAll().startsWith("Version: "));
    }

    void earlierArchivesAreKept()
    {
        QTemporaryDir target;
        write(target.filePath(QStringLiteral("vesmorSupportInfo.zip")), "first");
        // With the plain name and "(1)" both taken, the next free name is "(2)", which is where
        // the new archive is expected.
        write(target.filePath(QStringLiteral("vesmorSupportInfo(1).zip")), "second");
        m_controller->createSupportInformation(target.path());
        QVERIFY(!entries(target.filePath(QStringLiteral("vesmorSupportInfo(2).zip"))).isEmpty());
        QFile first(target.filePath(QStringLiteral("vesmorSupportInfo.zip")));
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The old content is still there, so the existing file was not written over.
        QCOMPARE(first.readAll(), QByteArray("first"));
    }

    void noFolderFailsAndCreatesNothing()
    {
        m_fixture->get<ui::ToastController>()->removeByTag(QStringLiteral("supportinfo"));
        m_opened.urls.clear();
        // Called by name and without an argument, so the method has to be invokable with its
        // folder left out.
        QMetaObject::invokeMethod(m_controller, "createSupportInformation");
        QVERIFY(toastMessages().contains(QStringLiteral("Failed to create support information.")));
        QVERIFY(!QFileInfo::exists(user(QStringLiteral("vesmorSupportInfo"))));
        QVERIFY(m_opened.urls.isEmpty());
    }

    void unwritableTargetFailsAndCleansUp()
    {
        // The case before this one leaves the same failure message behind; without the removal the
        // check below would pass on the old toast.
        m_fixture->get<ui::ToastController>()->removeByTag(QStringLiteral("supportinfo"));
        m_controller->createSupportInformation(user(QStringLiteral("no/such/folder")));
        QVERIFY(toastMessages().contains(QStringLiteral("Failed to create support information.")));
        // The working folder has to go on the failure path as well, or its files would remain in
        // the user directory.
        QVERIFY(!QFileInfo::exists(user(QStringLiteral("vesmorSupportInfo"))));
    }
};

// The cases run in the order of declaration and in one process, so files that one of them leaves
// in the user directory are there for those after it.
QTEST_MAIN(TstSupportInformationController)
#include "tst_supportinformationcontroller.moc"
