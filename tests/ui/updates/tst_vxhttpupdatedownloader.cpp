// The update check against a real update service: lighttpd over TLS on
// 127.0.0.1 serving descriptors, archives made with tar and bzip2, and
// Ed25519 signatures made by openssl with keys of this run.
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "../logcapture.h"
#include "../uifixture.h"
#include "eventwait.h"
#include "ui/toastmodel.h"
#include "ui/updates/vxhttpupdatedownloader.h"
#include "updateservice.h"
#include "updatesigning.h"

using vx::VXHttpUpdateDownloader;

namespace {

// Drives one downloader through whole update checks and judges each by the signals it emits, the
// files left in the user directory, the toasts shown, the log and the server's access log. A data
// row shapes the served descriptor, archive or signature; check() then starts the downloader,
// spins the event loop and folds what happened into one Outcome. The service, the UI fixture, the
// log capture and the downloader are set up once and shared, so init() restores the user
// directory, toast, installation id and keys before each test function or row.
const QString kAppVersionText = QStringLiteral("120.R5110_abc0c33ae");
// The archive that most offers point at. Its "vesmor" prefix matters: clearUserDirArchives() and
// the directory filters find downloaded files by it.
const QString kArchive = QStringLiteral("vesmor-121.R1.tar.bz2");

// Builds the JSON body for one platform entry. The url is a QJsonValue so that a row can pass a
// JSON null instead of a string, and top takes the keys that stand beside "linux", such as
// threshold and offset. A null osMin leaves "os-min" out altogether.
QJsonObject descriptor(const QString &version, const QJsonValue &url, const QJsonObject &top = {},
                       const QString &osMin = QString())
{
    QJsonObject entry{{QStringLiteral("version"), version}, {QStringLiteral("url"), url}};
    if (!osMin.isNull())
        entry.insert(QStringLiteral("os-min"), osMin);
    QJsonObject object = top;
    object.insert(QStringLiteral("linux"), entry);
    return object;
}

// An installation id whose bytes 0 and 3 are the given ones.
QUuid idWith(int byte0, int byte3)
{
    // toRfc4122() yields the 16 bytes in the order of the printed id, so byte 0 is 5b and byte 3
    // is 1e before they are replaced. The other bytes stay fixed, which keeps every run on the
    // same ids.
    QByteArray bytes = QUuid(QStringLiteral("{5b0f6f1e-9c1d-4a57-8e0a-3c6d2b9f7a41}")).toRfc4122();
    bytes[0] = char(byte0);
    bytes[3] = char(byte3);
    return QUuid::fromRfc4122(bytes);
}

} // namespace

// The pointers below are created in initTestCase() and live until cleanupTestCase(). QTest runs
// the private slots in the order of their declaration and calls init() before each one and each of
// its data rows, so a test may change the shared downloader's keys but has to undo what init()
// does not cover, such as the static service URL and stall timeout.
class TstVxHttpUpdateDownloader : public QObject
{
    Q_OBJECT

    // The user directory has a parent of its own: a file written beside it
    // is this test's doing, not another test's in the shared temporary dir.
    QTemporaryDir m_root;
    // Built from m_root's path, so it must stay declared after m_root: members are initialised in
    // the order of declaration and destroyed in reverse.
    QTemporaryDir m_userDir{m_root.filePath(QStringLiteral("user"))};
    QTemporaryDir m_keysDir;
    vxtest::UpdateService m_service;
    // Null until initTestCase() gets that far. If it fails early, cleanupTestCase() still runs,
    // and deleting null pointers does nothing.
    UiFixture *m_fixture = nullptr;
    LogCapture *m_log = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    VXHttpUpdateDownloader *m_downloader = nullptr;
    QByteArray m_trustedKey;
    QByteArray m_otherKey;

    // How a check ended. Archive and NothingNew both come from done(), told apart by whether its
    // file name is empty. NoSignal covers a check that only raised the minimum-version toast as
    // well as one that ran into the time limit, so a test expecting it must also count the toasts.
    enum Outcome {
        Archive,
        NothingNew,
        Error,
        NoSignal
    };

    // The key file lies in m_keysDir under the name given to makeSigningKey(), so only "trusted"
    // and "other" can be asked for, and only after initTestCase() has made them.
    QString keyPem(const QString &name) const { return m_keysDir.filePath(name + QStringLiteral(".pem")); }

    // Serves an archive under files/<name> signed with the named key
    // (none: no signature is served). Its script carries the name: tar keeps
    // whole seconds, so two archives of the same files made within a second
    // would be alike byte for byte, and a signature of one valid for the
    // other.
    void serveArchive(const QString &name, const QString &signingKey = QStringLiteral("trusted"))
    {
        QString error;
        const QString path = m_service.wwwPath(QStringLiteral("files/") + name);
        const QByteArray script = "#!/bin/bash\n# " + name.toUtf8() + "\nexit 0\n";
        QVERIFY2(vxtest::makeUpdateArchive(m_keysDir.path(), path, script, &error), qPrintable(error));
        // A signature left from an earlier call for the same name would otherwise still be served,
        // and an archive meant to be unsigned would have one.
        QFile::remove(path + QStringLiteral(".sig"));
        if (!signingKey.isEmpty())
            QVERIFY2(vxtest::signFile(path, keyPem(signingKey), path + QStringLiteral(".sig"), &error),
                     qPrintable(error));
    }

    // Replaces the id that decides the roll-out. The bytes are compared with the threshold of the
    // descriptor, so this has to happen before the check starts.
    void setInstallationId(const QUuid &id)
    {
        QFile file(m_userDir.filePath(QStringLiteral("installationid")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(id.toString(QUuid::WithBraces).toUtf8());
        // Closing writes out the buffered id; the comparison below reads it back through the
        // settings store. A store still reporting an earlier id is caught here instead of as a
        // puzzling roll-out result.
        file.close();
        QCOMPARE(service::SettingsStore::installationId(), id);
    }

    // Lists hidden files too, so a leftover under a dotted temporary name is seen. QDir sorts by
    // name, which is why callers can expect an archive directly before its ".sig".
    QStringList userDirEntries() const
    {
        return QDir(m_userDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Runs one check and waits for its outcome; for a check that ends without
    // a signal, until the minimum-version toast is up.
    Outcome check(const QJsonObject &served, const QVersionNumber &osVersion, bool skipThresholdCheck,
                  QString *fileName = nullptr, const QByteArray &rawBody = QByteArray(),
                  const QString &userAgent = QStringLiteral("ua/1"))
    {
        // A null rawBody selects the JSON descriptor; any other value, even an empty one, is
        // served as it is under the same path that the "test" channel is read from.
        if (rawBody.isNull())
            m_service.setDescriptor(QStringLiteral("test"), served);
        else
            m_service.setFile(QStringLiteral("update/client/test"), rawBody);
        // The spies have to exist before start(): a refused address makes the downloader emit
        // error() before start() returns, as plainHttpIsNeverAsked() shows.
        QSignalSpy done(m_downloader, &VXHttpUpdateDownloader::done);
        QSignalSpy error(m_downloader, &VXHttpUpdateDownloader::error);
        m_downloader->start(VXHttpUpdateDownloader::updateCheckUrl(QStringLiteral("test")), userAgent,
                            QStringLiteral("linux"), osVersion, ui::PlatformController::parseVersion(kAppVersionText),
                            true, true, skipThresholdCheck);
        // Looks for a toast by its tag, so one left over from an earlier check would end the wait
        // at once. init() removes it before each row.
        const auto osToast = [this] { return toastsTagged(QStringLiteral("UpdateConstraintOsVersion")); };
        // The event loop runs throughout: an archive of many megabytes comes
        // in a few hundred kilobytes per turn of the loop.
        const bool ended = vxtest::runUntil([&] { return done.size() + error.size() + osToast() > 0; }, 120000);
        if (!ended)
            return NoSignal;
        // A toast together with a signal is reported as Error, so a row expecting NoSignal fails
        // if the downloader both warns and signals.
        if (osToast() > 0)
            return done.isEmpty() && error.isEmpty() ? NoSignal : Error;
        // Tested before done(), so a check that emitted both signals counts as failed.
        if (!error.isEmpty())
            return Error;
        // done() carries the archive's file name as its first argument; an empty name means that
        // there was nothing to install.
        const QString name = done.first().first().toString();
        if (fileName)
            *fileName = name;
        return name.isEmpty() ? NothingNew : Archive;
    }

    // Returns a count rather than a yes or no, so that a toast shown twice for one check is
    // noticed. Each comparison adds 0 or 1.
    int toastsTagged(const QString &tag) const
    {
        int n = 0;
        for (const auto &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            n += toast->tag() == tag;
        return n;
    }

    // Removes by prefix, which takes an archive's ".sig" along with it. Other files in the user
    // directory, such as the installation id, have to survive because the fixture runs on the same
    // directory.
    void clearUserDirArchives()
    {
        for (const QString &name : userDirEntries()) {
            if (name.startsWith(QLatin1String("vesmor")))
                QFile::remove(m_userDir.filePath(name));
        }
    }

private slots:
    // The order counts: the service must run before its origin is read, the "trusted" key must
    // exist before serveArchive() signs with it, and the fixture must have started before the
    // downloader takes its toast controller.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_keysDir.isValid());
        QString error;
        QVERIFY2(m_service.start(&error), qPrintable(error));
        QVERIFY2(vxtest::makeSigningKey(m_keysDir.path(), QStringLiteral("trusted"), &m_trustedKey, &error),
                 qPrintable(error));
        QVERIFY2(vxtest::makeSigningKey(m_keysDir.path(), QStringLiteral("other"), &m_otherKey, &error),
                 qPrintable(error));
        serveArchive(kArchive);

        // Debug messages of this category are enabled before the capture starts, since several
        // tests judge a refusal by the line it logs.
        QLoggingCategory::setFilterRules(QStringLiteral("util.VXHttpUpdateDownloader.debug=true"));
        m_log = new LogCapture();
        m_fixture = new UiFixture(m_userDir.path(), UiFixture::WithToastController);
        m_fixture->start();
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());
        m_network = new QNetworkAccessManager(this);
        m_downloader = new VXHttpUpdateDownloader(m_network, m_fixture->get<ui::ToastController>(), this);
        // Only the first key is accepted. The "other" key can sign archives just as well, but a
        // signature by it must be refused.
        m_downloader->setTrustedKeys({m_trustedKey});
    }

    void cleanupTestCase()
    {
        // The downloader goes first because it was given the fixture's toast controller. Deleting
        // it here also takes it off this object's list of children, so it is not deleted twice.
        // The network manager is left to its parent.
        delete m_downloader;
        delete m_fixture;
        delete m_log;
        m_service.stop();
    }

    // Runs before every data row too. Both id bytes that the roll-out rows look at become 200, and
    // the key list is filled again after the row that empties it.
    void init()
    {
        clearUserDirArchives();
        m_fixture->get<ui::ToastController>()->removeByTag(QStringLiteral("UpdateConstraintOsVersion"));
        setInstallationId(idWith(200, 200));
        m_downloader->setTrustedKeys({m_trustedKey});
    }

    void checkUrlIsTheOriginThenTheChannel()
    {
        VXHttpUpdateDownloader::setServiceUrlForTesting(QStringLiteral("https://update.example"));
        QCOMPARE(VXHttpUpdateDownloader::updateCheckUrl(QStringLiteral("beta")).toString(),
                 QStringLiteral("https://update.example/update/client/beta"));
        // The service URL is static and shared by every later check, so the local server's origin
        // has to be put back.
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());
    }

    void descriptorDecides_data()
    {
        QTest::addColumn<QJsonObject>("served");
        QTest::addColumn<QByteArray>("rawBody"); // instead of the descriptor when not null
        QTest::addColumn<QUuid>("installationId");
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<bool>("skipThresholdCheck");
        // An int column, since Outcome is not registered with the meta-type system that QFETCH
        // goes through.
        QTest::addColumn<int>("outcome");

        const QString url = m_service.url(QStringLiteral("files/") + kArchive);
        const QString newer = QStringLiteral("121.R1_0a1b2c");
        const QUuid id = idWith(200, 200);
        // The expected outcome comes before the id so that the rarer settings can have defaults.
        // The order of the << chain, in contrast, has to match the columns above.
        const auto row = [&](const char *name, const QJsonObject &served, int outcome, const QUuid &installation,
                             const QString &os = QStringLiteral("22.04"), bool skip = false,
                             const QByteArray &raw = QByteArray()) {
            QTest::newRow(name) << served << raw << installation << os << skip << outcome;
        };
        row("newer major release", descriptor(newer, url), Archive, id);
        row("same build is nothing new", descriptor(kAppVersionText, url), NothingNew, id);
        // A D build counts as older than any R build of the same major version: 99999 is far above
        // 5110, yet nothing is offered.
        row("development build is older whatever its number", descriptor(QStringLiteral("120.D99999_x"), url),
            NothingNew, id);
        // Without the part after the underscore the version still parses, and 5111 is above 5110.
        row("release without revision is newer", descriptor(QStringLiteral("120.R5111"), url), Archive, id);
        row("unparsable version offers nothing", descriptor(QStringLiteral("121.X1"), url), NothingNew, id);
        // The id's bytes are 200. Read literally, a threshold of 0 would refuse it, as would -1;
        // the row expects that 0 and values outside a byte's range mean no limit. 255 admits every
        // byte anyway.
        for (const int threshold : {0, 255, 300, -1})
            row(qPrintable(QStringLiteral("threshold %1 admits all").arg(threshold)),
                descriptor(newer, url, {{QStringLiteral("threshold"), threshold}}), Archive, id);
        row("no threshold admits all", descriptor(newer, url), Archive, id);
        // Offset picks the id byte to compare and threshold is the highest value admitted. In the
        // next three rows byte 0 would give the opposite answer to byte 3: with (200, 1) byte 3
        // admits since 1 <= 1, and with (0, 2) it refuses since 2 > 1.
        const QJsonObject rollOut{{QStringLiteral("threshold"), 1}, {QStringLiteral("offset"), 3}};
        row("threshold 1 at offset 3 admits byte 0", descriptor(newer, url, rollOut), Archive, idWith(200, 0));
        row("threshold 1 at offset 3 admits byte 1", descriptor(newer, url, rollOut), Archive, idWith(200, 1));
        row("threshold 1 at offset 3 refuses byte 2", descriptor(newer, url, rollOut), NothingNew, idWith(0, 2));
        // An id has bytes 0 to 15, so 16 and -1 both lie outside it and byte 0 is used instead.
        // Byte 3 again holds the opposite case: (1, 200) is admitted and (2, 0) refused.
        for (const int offset : {16, -1}) {
            const QJsonObject top{{QStringLiteral("threshold"), 1}, {QStringLiteral("offset"), offset}};
            row(qPrintable(QStringLiteral("offset %1 compares byte 0, admitted").arg(offset)),
                descriptor(newer, url, top), Archive, idWith(1, 200));
            row(qPrintable(QStringLiteral("offset %1 compares byte 0, refused").arg(offset)),
                descriptor(newer, url, top), NothingNew, idWith(2, 0));
        }
        // The id (200, 200) would be refused at threshold 1; only the skip flag lets it through.
        row("skipping the roll-out admits all", descriptor(newer, url, rollOut), Archive, idWith(200, 200),
            QStringLiteral("22.04"), true);
        row("system older than os-min: toast, no signal", descriptor(newer, url, {}, QStringLiteral("24.10")), NoSignal,
            id);
        // The system requirement is reported even when there is no newer version to install, so it
        // is decided ahead of the version comparison's usual "nothing new".
        row("system older than os-min while up to date: toast, no signal",
            descriptor(kAppVersionText, url, {}, QStringLiteral("24.10")), NoSignal, id);
        row("os-min of zeros is no limit", descriptor(newer, url, {}, QStringLiteral("0.0")), Archive, id);
        // A null string becomes a null QVersionNumber. It would compare as lower than 24.10, so
        // the downloader has to treat it as unknown rather than as old.
        row("unknown system version is no limit", descriptor(newer, url, {}, QStringLiteral("24.10")), Archive, id,
            QString());
        row("system at os-min", descriptor(newer, url, {}, QStringLiteral("22.04")), Archive, id);
        // A valid descriptor without an entry for the platform is an ordinary answer and ends in
        // done(), unlike the malformed ones below, which end in error().
        row("no linux entry offers nothing",
            QJsonObject{{QStringLiteral("windows"), QJsonObject{{QStringLiteral("version"), newer}}}}, NothingNew, id);
        row("not JSON", {}, Error, id, QStringLiteral("22.04"), false, "<html>update</html>");
        // The key is present with a JSON null as its value.
        row("url missing", descriptor(newer, QJsonValue()), Error, id);
        // The bracket of the IPv6 address is never closed, so QUrl cannot parse it.
        row("url not a URL", descriptor(newer, QStringLiteral("http://[::1")), Error, id);
    }

    void descriptorDecides()
    {
        QFETCH(QJsonObject, served);
        QFETCH(QByteArray, rawBody);
        QFETCH(QUuid, installationId);
        QFETCH(QString, osVersion);
        QFETCH(bool, skipThresholdCheck);
        QFETCH(int, outcome);
        setInstallationId(installationId);

        QString fileName;
        QCOMPARE(int(check(served, QVersionNumber::fromString(osVersion), skipThresholdCheck, &fileName, rawBody)),
                 outcome);
        // Tells the two meanings of NoSignal apart: a check that merely timed out has raised no
        // toast and fails here. For all other outcomes no toast may appear.
        QCOMPARE(toastsTagged(QStringLiteral("UpdateConstraintOsVersion")), outcome == NoSignal ? 1 : 0);
        if (outcome == Archive) {
            QCOMPARE(fileName, kArchive);
            // Archive and signature are both kept, and nothing else with the prefix.
            QCOMPARE(userDirEntries().filter(QStringLiteral("vesmor")),
                     QStringList({kArchive, kArchive + QStringLiteral(".sig")}));
            QFile stored(m_userDir.filePath(kArchive));
            QFile served(m_service.wwwPath(QStringLiteral("files/") + kArchive));
            QVERIFY(stored.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
            // QVERIFY on the comparison keeps a mismatch from printing binary data.
            QVERIFY(stored.readAll() == served.readAll());
        } else {
            QCOMPARE(userDirEntries().filter(QStringLiteral("vesmor")), QStringList());
        }
        if (outcome == NoSignal) {
            const auto toasts = m_fixture->get<ui::ToastController>()->toasts()->toastList();
            const auto it = std::find_if(toasts.cbegin(), toasts.cend(), [](const auto &toast) {
                return toast->tag() == QLatin1String("UpdateConstraintOsVersion");
            });
            // The iterator can be dereferenced because the count above has already shown that one
            // such toast exists.
            QVERIFY((*it)->message().contains(QLatin1String("At least 24.10 is required.")));
        }
    }

    // Every request of a check carries the caller's user agent.
    void everyRequestCarriesTheUserAgent()
    {
        // The agent string is used by this test alone, so filtering the access log by it leaves
        // just the requests of this check.
        QCOMPARE(check(descriptor(QStringLiteral("121.R1"), m_service.url(QStringLiteral("files/") + kArchive)),
                       QVersionNumber(22, 4), false, nullptr, QByteArray(), QStringLiteral("ua/agent-check")),
                 Archive);
        // Entries have the form path|agent. The list also fixes the sequence: descriptor first,
        // then the archive, then its signature.
        const QStringList expected{QStringLiteral("/update/client/test|ua/agent-check"),
                                   QStringLiteral("/files/") + kArchive + QStringLiteral("|ua/agent-check"),
                                   QStringLiteral("/files/") + kArchive + QStringLiteral(".sig|ua/agent-check")};
        // The server may write its log after the client already has the answer, hence the retries.
        QTRY_COMPARE_WITH_TIMEOUT(m_service.accessLog().filter(QStringLiteral("|ua/agent-check")), expected, 30000);
    }

    // Only a complete answer with the status 200 counts.
    void descriptorNeedsACompleteOkAnswer_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("404") << QStringLiteral("missing");
        QTest::newRow("500") << QStringLiteral("s500");
        QTest::newRow("302 to a channel") << QStringLiteral("s302");
        QTest::newRow("cut-off body") << QStringLiteral("cut");
    }

    void descriptorNeedsACompleteOkAnswer()
    {
        QFETCH(QString, channel);
        // The redirect's target would offer a download.
        m_service.setDescriptor(QStringLiteral("beta"), descriptor(QStringLiteral("121.R1"),
                                                                   m_service.url(QStringLiteral("files/") + kArchive)));
        QSignalSpy done(m_downloader, &VXHttpUpdateDownloader::done);
        QSignalSpy error(m_downloader, &VXHttpUpdateDownloader::error);
        // Calls start() itself because check() always serves and asks for the "test" channel,
        // while these rows depend on answers tied to other channels.
        m_downloader->start(VXHttpUpdateDownloader::updateCheckUrl(channel), QStringLiteral("ua/1"),
                            QStringLiteral("linux"), QVersionNumber(22, 4),
                            ui::PlatformController::parseVersion(kAppVersionText), true, false, true);
        if (channel == QLatin1String("s302")) {
            // Qt follows the redirect: the final answer decides.
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
            QCOMPARE(done.first().first().toString(), kArchive);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, 30000);
        QCOMPARE(error.first().first().toBool(), false);
        // A failed check must not also report that it is done.
        QCOMPARE(done.size(), 0);
    }

    // Nothing is offered, and nothing is kept, without a valid signed
    // manifest of a trusted key that names this archive, its digest and a
    // version above the running one, or without a whole archive.
    void archiveNeedsAValidSignature_data()
    {
        // Each row breaks one condition and leaves the others in order, so that the refusal can be
        // put down to it. A row with a text in "why" also fixes the logged reason; the others only
        // need some refusal to be logged.
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("signingKey"); // empty: no signature served
        QTest::addColumn<bool>("keysConfigured");
        QTest::addColumn<QString>("forgery"); // what the manifest says wrongly
        QTest::addColumn<QString>("why");
        QTest::newRow("unsigned") << QStringLiteral("vesmor-unsigned.tar.bz2") << QString() << true << QString()
                                  << QString();
        QTest::newRow("untrusted key") << QStringLiteral("vesmor-untrusted.tar.bz2") << QStringLiteral("other") << true
                                       << QString() << "does not match any trusted update signing key";
        QTest::newRow("digest of other content")
                << QStringLiteral("vesmor-wrongsig.tar.bz2") << QStringLiteral("trusted") << true << "content"
                << "the archive's digest is not the signed one";
        QTest::newRow("another archive's name")
                << QStringLiteral("vesmor-wrongname.tar.bz2") << QStringLiteral("trusted") << true << "name"
                << "the signed manifest is for another archive";
        // An old archive, signed once, offered again as a new version.
        QTest::newRow("signed version not above the running one")
                << QStringLiteral("vesmor-older.tar.bz2") << QStringLiteral("trusted") << true << "older"
                << "the signed version 120.R5110_abc0c33ae is not above the running one";
        QTest::newRow("no trusted key configured")
                << QStringLiteral("vesmor-nokeys.tar.bz2") << QStringLiteral("trusted") << false << QString()
                << "no update signing key is configured in this build";
        QTest::newRow("archive answered with 500")
                << QStringLiteral("vesmor-s500.tar.bz2") << QString() << true << QString() << QString();
        QTest::newRow("archive cut off") << QStringLiteral("vesmor-cut.tar.bz2") << QString() << true << QString()
                                         << QString();
    }

    void archiveNeedsAValidSignature()
    {
        QFETCH(QString, archive);
        QFETCH(QString, signingKey);
        QFETCH(bool, keysConfigured);
        QFETCH(QString, forgery);
        QFETCH(QString, why);
        // The CGI answers are served by lighttpd itself.
        const bool cgi = archive.contains(QLatin1String("-s500")) || archive.contains(QLatin1String("-cut"));
        // serveArchive() leaves a valid signature for every named key; the branches below
        // overwrite it with one that is wrong in a single point.
        if (!cgi) {
            serveArchive(archive, signingKey);
            const QString path = m_service.wwwPath(QStringLiteral("files/") + archive);
            QString error;
            if (forgery == QLatin1String("content")) {
                // Signs the digest of kArchive but states this archive's name and a newer version,
                // so only the digest disagrees with the download.
                QVERIFY2(vxtest::signFile(m_service.wwwPath(QStringLiteral("files/") + kArchive), keyPem(signingKey),
                                          path + QStringLiteral(".sig"), &error, vxtest::newerVersion(), archive),
                         qPrintable(error));
            } else if (forgery == QLatin1String("name")) {
                // Here digest and version are right, and only the name in the manifest belongs to
                // another archive.
                QVERIFY2(vxtest::signFile(path, keyPem(signingKey), path + QStringLiteral(".sig"), &error,
                                          vxtest::newerVersion(), kArchive),
                         qPrintable(error));
            } else if (forgery == QLatin1String("older")) {
                // The manifest states the running version itself, 120.R5110_abc0c33ae, while the
                // descriptor below still promises 121.R1. The signed version has to decide, and an
                // equal one is not enough.
                QVERIFY2(vxtest::signFile(path, keyPem(signingKey), path + QStringLiteral(".sig"), &error,
                                          kAppVersionText),
                         qPrintable(error));
            }
        }
        // The emptied list lasts for this row; init() sets it again.
        if (!keysConfigured)
            m_downloader->setTrustedKeys({});
        // Taken after init() has removed all earlier archives, so matching it later means that
        // this check left nothing behind.
        const QStringList before = userDirEntries();
        // Refusals logged by earlier rows also contain "refused:", so the search below starts from
        // here.
        const int logFrom = m_log->lines().size();

        // lighttpd keeps the connection of a body cut off short open: the
        // download ends once nothing has arrived for the stall timeout, of
        // which the test needs no more than a few seconds.
        if (archive.contains(QLatin1String("-cut")))
            VXHttpUpdateDownloader::setStallTimeoutForTesting(2000);
        // Runs on every way out, including the early return of a failing QCOMPARE, so the short
        // timeout cannot reach later downloads. Setting 0 brings back the default.
        const auto defaultStallTimeout = qScopeGuard([] { VXHttpUpdateDownloader::setStallTimeoutForTesting(0); });

        QSignalSpy downloading(m_downloader, &VXHttpUpdateDownloader::downloadingUpdate);
        const Outcome outcome =
                check(descriptor(QStringLiteral("121.R1"), m_service.url(QStringLiteral("files/") + archive)),
                      QVersionNumber(22, 4), true);
        QCOMPARE(outcome, Error);
        // Shows that the refusal came after the download had begun. Had the descriptor itself been
        // turned down, error() would have come without this signal.
        QCOMPARE(downloading.size(), 1);
        // Neither the archive nor its signature is kept, not even under a
        // temporary name.
        QTRY_COMPARE_WITH_TIMEOUT(userDirEntries(), before, 10000);
        bool logged = false;
        for (const auto &line : m_log->lines().mid(logFrom))
            logged |= line.message.contains(QLatin1String("refused:"));
        QVERIFY(logged);
        // No starting line is passed here, unlike in the loop above, so the count of 1 relies on
        // each reason being logged by one row only.
        if (!why.isEmpty())
            QCOMPARE(m_log->countContaining(why), 1);
    }

    // Descriptors and archives come over https only: a plain address is
    // never asked.
    void plainHttpIsNeverAsked()
    {
        // Marks the end of the access log so that archive requests made by earlier tests are not
        // counted below.
        const int before = int(m_service.accessLog().size());
        QSignalSpy error(m_downloader, &VXHttpUpdateDownloader::error);
        QSignalSpy downloading(m_downloader, &VXHttpUpdateDownloader::downloadingUpdate);
        QUrl plain = VXHttpUpdateDownloader::updateCheckUrl(QStringLiteral("test"));
        plain.setScheme(QStringLiteral("http"));
        m_downloader->start(plain, QStringLiteral("ua/1"), QStringLiteral("linux"), QVersionNumber(22, 4),
                            ui::PlatformController::parseVersion(kAppVersionText), true, true, true);
        // Checked without running the event loop: the refusal happens inside start(), before any
        // request could go out.
        QCOMPARE(error.size(), 1);
        QCOMPARE(m_log->countContaining(QStringLiteral("Refusing an update check that is not over https")), 1);

        serveArchive(kArchive);
        QUrl archive(m_service.url(QStringLiteral("files/") + kArchive));
        archive.setScheme(QStringLiteral("http"));
        // The descriptor still comes over https, so the check gets as far as the archive's address
        // and is refused there.
        QCOMPARE(check(descriptor(QStringLiteral("121.R1"), archive.toString()), QVersionNumber(22, 4), true), Error);
        QCOMPARE(downloading.size(), 0);
        QCOMPARE(m_log->countContaining(QStringLiteral("Refusing an update archive that is not served over https")), 1);
        // Only the descriptor was asked for.
        QCOMPARE(m_service.accessLog().mid(before).filter(QStringLiteral("/files/")), QStringList());
    }

    // The body reaches the disk whole and in order, whether it fits in one
    // block or goes past what the writer queues (the reply then ends while
    // part of the body still waits in it).
    void archiveArrivesWhole_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("whole blocks") << qint64(3 << 20);
        // 24 MiB and 5 bytes are 25165829, an odd length, so the last piece is shorter than a full
        // block and must still be written out after the reply has ended.
        QTest::newRow("beyond the writer's queue") << qint64(24 << 20) + 5;
    }

    void archiveArrivesWhole()
    {
        QFETCH(qint64, size);
        // The size in the name gives every row its own file, such as vesmor-size3145728.tar.bz2.
        const QString name = QStringLiteral("vesmor-size%1.tar.bz2").arg(size);
        const QString served = m_service.wwwPath(QStringLiteral("files/") + name);
        QByteArray body(size, Qt::Uninitialized);
        // The generator below never leaves 0, so the lowest bit is set to rule out a zero start.
        // Seeding from the size makes each run serve the same bytes.
        quint32 x = quint32(size) | 1u;
        for (char &c : body) {
            // An xorshift step. For size 1 the state goes from 1 to 8193, stays there after the
            // right shift and ends as 270369, whose low byte is 0x21. Such varied data shows
            // swapped, repeated or lost blocks, which a constant fill would hide. It is no real
            // archive: the check looks at signature and digest and does not unpack.
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        {
            // The braces close the file before signFile() reads it; otherwise buffered bytes could
            // be absent from the signed digest.
            QFile file(served);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(body), size);
        }
        QString error;
        QVERIFY2(vxtest::signFile(served, keyPem(QStringLiteral("trusted")), served + QStringLiteral(".sig"), &error),
                 qPrintable(error));

        QString fileName;
        QCOMPARE(check(descriptor(QStringLiteral("121.R1"), m_service.url(QStringLiteral("files/") + name)),
                       QVersionNumber(22, 4), true, &fileName),
                 Archive);
        QCOMPARE(fileName, name);
        QCOMPARE(userDirEntries().filter(QStringLiteral("vesmor")), (QStringList{name, name + QStringLiteral(".sig")}));
        QCOMPARE(userDirEntries().filter(QStringLiteral(".part")), QStringList());
        QFile stored(m_userDir.filePath(name));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // Compared ahead of the contents, so a truncated file is reported with both sizes.
        QCOMPARE(stored.size(), size);
        QVERIFY(stored.readAll() == body);
        // The served copies are not used by any other row, and the largest takes 24 MiB.
        QFile::remove(served);
        QFile::remove(served + QStringLiteral(".sig"));
    }

    // A file name from the service is used only when it is a plain archive
    // name: anything else could replace the database, the marker or a file
    // outside the user directory.
    void archiveNameMustBePlain_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("database") << QStringLiteral("files/client.db");
        QTest::newRow("marker") << QStringLiteral("files/doupdate");
        // Decoded, the last segment reads ../vesmor-x.tar.bz2, which has the right prefix and
        // suffix but would land beside the user directory. The check must therefore look at the
        // decoded name.
        QTest::newRow("encoded separator") << QStringLiteral("files/..%2Fvesmor-x.tar.bz2");
        QTest::newRow("encoded backslash") << QStringLiteral("files/vesmor%5C..tar.bz2");
        QTest::newRow("parent reference") << QStringLiteral("files/vesmor..tar.bz2");
        QTest::newRow("encoded NUL") << QStringLiteral("files/vesmor%00x.tar.bz2");
        QTest::newRow("empty last segment") << QStringLiteral("files/");
        // The suffix has to be .tar.bz2; the prefix alone is not enough.
        QTest::newRow("other suffix") << QStringLiteral("files/vesmor-x.tar.gz");
    }

    void archiveNameMustBePlain()
    {
        QFETCH(QString, path);
        // The parent is m_root, which holds nothing but this test's files, so any new entry in it
        // comes from the download.
        const QString parent = QFileInfo(m_userDir.path()).absolutePath();
        const QStringList parentBefore = QDir(parent).entryList(QDir::Files | QDir::Hidden);
        // Stand-ins for the files a name could aim at.
        for (const QString &name : {QStringLiteral("client.db"), QStringLiteral("doupdate")}) {
            QFile file(m_userDir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("kept " + name.toUtf8());
        }
        // Listed after the two files above were written, since they have to be there still when
        // the check is over.
        const QStringList before = userDirEntries();
        QSignalSpy downloading(m_downloader, &VXHttpUpdateDownloader::downloadingUpdate);
        QCOMPARE(check(descriptor(QStringLiteral("121.R1"), m_service.url(path)), QVersionNumber(22, 4), true), Error);
        // The name is judged before the download starts, so the archive's address is not requested
        // at all.
        QCOMPARE(downloading.size(), 0);
        QCOMPARE(userDirEntries(), before);
        QCOMPARE(QDir(parent).entryList(QDir::Files | QDir::Hidden), parentBefore);
        // The directory listing would look the same if a file had been overwritten, so the
        // contents are compared too. The files are then removed here because init() clears only
        // names starting with "vesmor".
        for (const QString &name : {QStringLiteral("client.db"), QStringLiteral("doupdate")}) {
            QFile file(m_userDir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "kept " + name.toUtf8());
            file.remove();
        }
    }

    // A check with updates off still asks the service, and ends silently.
    void checkWithUpdatesOffSendsButStaysSilent()
    {
        // A newer version is on offer, so a check with updates on would download it. The channel
        // and agent are used here alone, which lets the access log show that the descriptor was
        // the one thing asked for.
        m_service.setDescriptor(QStringLiteral("off"), descriptor(QStringLiteral("121.R1"),
                                                                  m_service.url(QStringLiteral("files/") + kArchive)));
        QSignalSpy done(m_downloader, &VXHttpUpdateDownloader::done);
        QSignalSpy error(m_downloader, &VXHttpUpdateDownloader::error);
        QSignalSpy downloading(m_downloader, &VXHttpUpdateDownloader::downloadingUpdate);
        m_downloader->start(VXHttpUpdateDownloader::updateCheckUrl(QStringLiteral("off")), QStringLiteral("ua/off"),
                            QStringLiteral("linux"), QVersionNumber(22, 4),
                            ui::PlatformController::parseVersion(kAppVersionText), false, true, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_service.accessLog().filter(QStringLiteral("|ua/off")),
                                  QStringList{QStringLiteral("/update/client/off|ua/off")}, 30000);
        // A following check on the same connection ends after the first:
        // once it has, the first one had its chance to signal.
        QCOMPARE(check(descriptor(kAppVersionText, QString()), QVersionNumber(22, 4), false), NothingNew);
        // The spies above watch the same downloader and also see the second check, so the one
        // done() is that check's. A second would have come from the silent one.
        QCOMPARE(done.size(), 1);
        QCOMPARE(error.size(), 0);
        QCOMPARE(downloading.size(), 0);
        QCOMPARE(userDirEntries().filter(QStringLiteral("vesmor")), QStringList());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included below; QTest
// finds the test functions through that meta-object.
QTEST_MAIN(TstVxHttpUpdateDownloader)
#include "tst_vxhttpupdatedownloader.moc"
