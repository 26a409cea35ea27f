#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <qt6keychain/keychain.h>

#include "authfixture.h"
#include "keyringprompt.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/toastservice.h"
#include "util/crypto.h"

using service::SecretStore;

// Secrets at rest. The same cases run twice: on a private session bus with a
// real gnome-keyring (VX_EXPECT_KEYRING=1) and on a bus that cannot start a
// Secret Service (VX_EXPECT_KEYRING=0), where the settings table in the
// stored-password format takes their place.
class TstSecretStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthFixture *m_fixture = nullptr;
    bool m_keyring = false;
    service::ToastService *m_toasts = nullptr;
    std::unique_ptr<QSignalSpy> m_warnings;

    // Every byte of every file of the user directory.
    QByteArray filesOfTheUserDirectory() const
    {
        QByteArray all;
        const QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            QFile file(m_dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    // What the keyring holds for a key of this user directory, read straight
    // through the keychain library.
    static QString keyringValue(const QString &key)
    {
        QKeychain::ReadPasswordJob job(QStringLiteral("vesmor_Client"));
        job.setAutoDelete(false);
        job.setKey(service::SettingsStore::installationId().toString(QUuid::WithoutBraces) + QLatin1Char('/') + key);
        QSignalSpy done(&job, &QKeychain::Job::finished);
        job.start();
        if (!done.wait(5000) || job.error() != QKeychain::NoError)
            return QString();
        return job.textData();
    }

private slots:
    void initTestCase()
    {
        m_keyring = qEnvironmentVariable("VX_EXPECT_KEYRING") == QLatin1String("1");
        QCOMPARE(SecretStore::keyringAvailable(), m_keyring);
        m_fixture = new AuthFixture(m_dir.path());
        m_toasts = m_fixture->add(new service::ToastService(), 22);
        m_warnings = std::make_unique<QSignalSpy>(m_toasts, &service::ToastService::warning);
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init() { util::crypto::resetCipherParameters(); }

    void storedFormatRoundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("hexDigits");
        QTest::newRow("7 characters") << QStringLiteral("seven77") << 32;
        QTest::newRow("8 characters") << QStringLiteral("eight888") << 64;
        QTest::newRow("exactly one block without terminator") << QStringLiteral("12345678") << 64;
        QTest::newRow("outside Latin-1") << QStringLiteral("p\u00e4ss\u20ac\U0001F511") << 32;
        QTest::newRow("one character") << QStringLiteral("x") << 32;
    }

    void storedFormatRoundTrip()
    {
        QFETCH(QString, password);
        QFETCH(int, hexDigits);
        const QString stored = SecretStore::encodeStoredPassword(password);
        QCOMPARE(stored.size(), hexDigits);
        QCOMPARE(stored, stored.toLower());
        QCOMPARE(SecretStore::decodeStoredPassword(stored), password);
        QCOMPARE(SecretStore::decodeStoredPassword(stored.toUpper()), password);
    }

    void malformedStoredTextReadsAsNoPassword_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = SecretStore::encodeStoredPassword(QStringLiteral("secret"));
        QTest::newRow("empty") << QString();
        QTest::newRow("no hex digits") << QStringLiteral("zzzz");
        QTest::newRow("one damaged digit") << QString(good).replace(0, 1, good.at(0) == QLatin1Char('0') ? "1" : "0");
        QTest::newRow("second block appended") << good + good;
        QTest::newRow("truncated to half a block") << good.left(16);
    }

    void malformedStoredTextReadsAsNoPassword()
    {
        QFETCH(QString, stored);
        QCOMPARE(SecretStore::decodeStoredPassword(stored), QString());
    }

    void otherCipherParametersReadAsNoPassword()
    {
        const QString stored = SecretStore::encodeStoredPassword(QStringLiteral("secret"));
        QVERIFY(util::crypto::setCipherParameters(QStringLiteral("another phrase!!"),
                                                  util::crypto::initialisationVector()));
        QCOMPARE(SecretStore::decodeStoredPassword(stored), QString());
        util::crypto::resetCipherParameters();
        QCOMPARE(SecretStore::decodeStoredPassword(stored), QStringLiteral("secret"));
    }

    void writeReadAndRemove_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("proxy password") << SecretStore::proxyPasswordKey() << QStringLiteral("pr\u00f6xy");
        QTest::newRow("login password") << SecretStore::loginPasswordKey() << QStringLiteral("login-pw");
        QTest::newRow("api token") << SecretStore::apiTokenKey() << QStringLiteral("aaa.bbb.ccc");
    }

    void writeReadAndRemove()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        service::SettingsStore &settings = m_fixture->settings();
        QVERIFY(SecretStore::write(settings, key, value));
        QCOMPARE(SecretStore::read(settings, key), value);
        if (m_keyring) {
            QVERIFY(AuthFixture::tableValue(key).isNull());
            QCOMPARE(keyringValue(key), value);
        } else {
            // Kept for this run only: nothing in the settings table.
            QVERIFY(AuthFixture::tableValue(key).isNull());
        }
        QVERIFY(SecretStore::write(settings, key, QString()));
        QVERIFY(AuthFixture::tableValue(key).isNull());
        QCOMPARE(SecretStore::read(settings, key), QString());
        if (m_keyring)
            QCOMPARE(keyringValue(key), QString());
    }

    void withoutAKeyringNoSecretReachesTheDisk()
    {
        if (m_keyring)
            QSKIP("only where no Secret Service runs");
        service::SettingsStore &settings = m_fixture->settings();
        const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJpbnN0YW5jZSI6ImFjbWUifQ.c2lnbmF0dXJlMTIz");
        const QString login = QStringLiteral("Login-Secret-4711");
        const QString proxy = QStringLiteral("Proxy-Secret-0815");
        QVERIFY(SecretStore::write(settings, SecretStore::apiTokenKey(), token));
        QVERIFY(SecretStore::write(settings, SecretStore::loginPasswordKey(), login));
        QVERIFY(SecretStore::write(settings, SecretStore::proxyPasswordKey(), proxy));
        // For this run they are there.
        QCOMPARE(SecretStore::read(settings, SecretStore::apiTokenKey()), token);
        QCOMPARE(SecretStore::read(settings, SecretStore::loginPasswordKey()), login);
        QCOMPARE(SecretStore::read(settings, SecretStore::proxyPasswordKey()), proxy);
        for (const QString &key : SecretStore::secretKeys())
            QVERIFY2(AuthFixture::tableValue(key).isNull(), qPrintable(key));

        const QByteArray bytes = filesOfTheUserDirectory();
        QVERIFY(!bytes.isEmpty());
        for (const QString &secret : {token, login, proxy}) {
            QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret));
            const QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
            QVERIFY2(!bytes.contains(utf16), qPrintable(secret));
            QVERIFY2(!bytes.contains(SecretStore::encodeStoredPassword(secret).toLatin1()), qPrintable(secret));
        }
        // The user is told once in the run, not once per secret.
        QCOMPARE(m_warnings->count(), 1);
        QCOMPARE(m_warnings->first().at(2).toString(), QStringLiteral("secretNotStored"));
        for (const QString &key : SecretStore::secretKeys())
            QVERIFY(SecretStore::write(settings, key, QString()));
        QCOMPARE(SecretStore::read(settings, SecretStore::loginPasswordKey()), QString());
    }

    void valuesInTheSettingsMoveToTheKeyring()
    {
        service::SettingsStore &settings = m_fixture->settings();
        const QString key = SecretStore::loginPasswordKey();
        QVERIFY(settings.setString(key, SecretStore::encodeStoredPassword(QStringLiteral("legacy"))));
        // A token that earlier versions kept in clear.
        QVERIFY(settings.setString(SecretStore::apiTokenKey(), QStringLiteral("hdr.payload.sig")));
        bool fetched = false;
        QObject context;
        SecretStore::fetch(settings, SecretStore::secretKeys(), &context, [&fetched] { fetched = true; });
        QTRY_VERIFY(fetched);
        QCOMPARE(SecretStore::read(settings, key), QStringLiteral("legacy"));
        QCOMPARE(SecretStore::read(settings, SecretStore::apiTokenKey()), QStringLiteral("hdr.payload.sig"));
        // The table's copies go once the keyring has stored them.
        QTRY_COMPARE(AuthFixture::tableValue(key).isNull(), m_keyring);
        QTRY_COMPARE(AuthFixture::tableValue(SecretStore::apiTokenKey()).isNull(), m_keyring);
        if (m_keyring)
            QCOMPARE(keyringValue(key), QStringLiteral("legacy"));
        QVERIFY(SecretStore::write(settings, key, QString()));
        QVERIFY(SecretStore::write(settings, SecretStore::apiTokenKey(), QString()));
    }

    // The login keyring is locked when the program starts; the user unlocks
    // it in the desktop's prompt after a while, longer than the keyring was
    // ever given. The proxy password stored in the keyring still reaches the
    // proxy details, and the login password an earlier version left in the
    // settings table still moves to the keyring. Runs alone, with the
    // desktop's prompter on its own display (VX_KEYRING_PROMPT=1).
    void aLockedKeyringUnlockedLateKeepsTheProxyPasswordAndTheMovedLogin()
    {
        if (qEnvironmentVariable("VX_KEYRING_PROMPT") != QLatin1String("1"))
            QSKIP("only with the keyring's prompter on a display");
        service::SettingsStore &settings = m_fixture->settings();
        const QString proxyKey = SecretStore::proxyPasswordKey();
        const QString loginKey = SecretStore::loginPasswordKey();
        QVERIFY(SecretStore::write(settings, proxyKey, QStringLiteral("pr0xy-late")));
        QTRY_COMPARE(keyringValue(proxyKey), QStringLiteral("pr0xy-late"));
        QVERIFY(settings.setString(loginKey, SecretStore::encodeStoredPassword(QStringLiteral("legacy-late"))));
        QVERIFY(settings.setString(QStringLiteral("proxyDetails~server"), QStringLiteral("proxy.example")));
        // The program ends here; the next start finds the keyring locked.
        delete m_fixture;
        m_fixture = nullptr;

        QString error;
        QVERIFY2(vxtest::keyring::lockCollection(vxtest::keyring::loginCollection(), &error), qPrintable(error));
        vxtest::keyring::Prompter prompter;
        QVERIFY(prompter.waitRegistered());

        m_fixture = new AuthFixture(m_dir.path());
        m_fixture->add(new service::ProxyService(), 60);
        m_fixture->start();
        data::Environment *environment = m_fixture->environment();
        QTRY_VERIFY_WITH_TIMEOUT(!vxtest::keyring::promptWindow(QStringLiteral("Unlock Login Keyring")).isEmpty(),
                                 60000);
        // The user takes a while: the proxy details wait for the answer.
        QElapsedTimer asked;
        asked.start();
        QVERIFY(!QTest::qWaitFor([&] { return !environment->proxyDetailsServer().isEmpty(); }, 10000));
        QVERIFY(asked.elapsed() > SecretStore::keyringTimeout());

        // The password typed into the prompt, as the user would.
        QVERIFY(vxtest::keyring::answerPrompt({QStringLiteral("vx-test")}));
        QTRY_VERIFY_WITH_TIMEOUT(!vxtest::keyring::collectionLocked(vxtest::keyring::loginCollection()), 20000);

        QTRY_COMPARE_WITH_TIMEOUT(environment->proxyDetailsPassword(), QStringLiteral("pr0xy-late"), 20000);
        QCOMPARE(environment->proxyDetailsServer(), QStringLiteral("proxy.example"));
        QTRY_VERIFY_WITH_TIMEOUT(AuthFixture::tableValue(loginKey).isNull(), 20000);
        QCOMPARE(keyringValue(loginKey), QStringLiteral("legacy-late"));
        QCOMPARE(SecretStore::read(m_fixture->settings(), loginKey), QStringLiteral("legacy-late"));
    }
};

QTEST_MAIN(TstSecretStore)
#include "tst_secretstore.moc"
