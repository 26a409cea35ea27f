#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "authfixture.h"
#include "service/auth/secretstore.h"
#include "service/auth/storedlogindetails.h"
#include "util/token/apitokenclaims.h"

using service::StoredLoginDetails;

namespace {

QString token(qint64 expiresIn, const QString &instance)
{
    const QByteArray payload =
            QJsonDocument(QJsonObject{{"exp", QDateTime::currentSecsSinceEpoch() + expiresIn}, {"instance", instance}})
                    .toJson(QJsonDocument::Compact);
    return QStringLiteral("eyJhbGciOiJub25lIn0.")
           + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
           + QStringLiteral(".c2ln");
}

} // namespace

// What the connection restores at start from the settings: an unexpired API
// token, or else the legacy login details with their stored password.
class TstStoredLoginDetails : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthFixture *m_fixture = nullptr;

    service::SettingsStore &settings() const { return m_fixture->settings(); }
    data::Environment *env() const { return m_fixture->environment(); }

    void set(const QString &key, const QString &value)
    {
        if (!value.isNull())
            QVERIFY(settings().setString(key, value));
    }

private slots:
    void initTestCase()
    {
        m_fixture = new AuthFixture(m_dir.path());
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        QVERIFY(settings().remove(QStringLiteral("connection~")));
        QVERIFY(settings().remove(QStringLiteral("loginDetails~")));
        env()->setApiToken({});
        env()->setLoginDetailsUsername(QStringLiteral("before"));
        env()->setLoginDetailsPassword(QStringLiteral("before"));
        env()->setLoginDetailsInstanceName(QStringLiteral("kept"));
        env()->setLoginDetailsServer(QString());
    }

    void restore_data()
    {
        QTest::addColumn<QString>("apiToken");
        QTest::addColumn<QString>("storedInstance");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password"); // in clear; stored in the stored-password format
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expectedUser");
        QTest::addColumn<QString>("expectedInstance");
        QTest::addColumn<QString>("expectedPassword");

        const QString valid = token(3600, QStringLiteral("acme"));
        const QString expired = token(-60, QStringLiteral("acme"));
        const QString none;
        QTest::newRow("token, instance from its claim") << valid << none << "alice@beta"
                                                        << "pw" << true << "before"
                                                        << "acme"
                                                        << "before";
        QTest::newRow("token, stored instance wins") << valid << "zeta" << none << none << true << "before"
                                                     << "zeta"
                                                     << "before";
        QTest::newRow("expired token: legacy details") << expired << none << "alice@beta"
                                                       << "p\u00e4ss" << true << "alice"
                                                       << "beta"
                                                       << "p\u00e4ss";
        QTest::newRow("split at the last at sign") << none << none << "a@b@beta"
                                                   << "pw" << true << "a@b"
                                                   << "beta"
                                                   << "pw";
        QTest::newRow("no at sign keeps the instance") << none << none << "alice"
                                                       << "pw" << true << "alice"
                                                       << "kept"
                                                       << "pw";
        QTest::newRow("nothing after the at sign") << none << none << "alice@"
                                                   << "pw" << true << "alice"
                                                   << "kept"
                                                   << "pw";
        QTest::newRow("no password") << none << none << "alice@beta" << none << false << "alice"
                                     << "beta"
                                     << "";
        QTest::newRow("nothing stored") << none << none << none << none << false << ""
                                        << "kept"
                                        << "";
    }

    void restore()
    {
        QFETCH(QString, apiToken);
        QFETCH(QString, storedInstance);
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(bool, result);
        QFETCH(QString, expectedUser);
        QFETCH(QString, expectedInstance);
        QFETCH(QString, expectedPassword);
        if (!apiToken.isEmpty())
            QVERIFY(service::SecretStore::write(settings(), service::SecretStore::apiTokenKey(), apiToken));
        set(QStringLiteral("connection~instanceName"), storedInstance);
        set(QStringLiteral("loginDetails~username"), userName);
        if (!password.isEmpty())
            QVERIFY(service::SecretStore::write(settings(), service::SecretStore::loginPasswordKey(), password));

        QCOMPARE(StoredLoginDetails::load(settings(), *env()), result);
        QCOMPARE(env()->loginDetailsUsername(), expectedUser);
        QCOMPARE(env()->loginDetailsInstanceName(), expectedInstance);
        QCOMPARE(env()->loginDetailsPassword(), expectedPassword);
        const bool tokenUsed = result && !apiToken.isEmpty() && expectedUser == QLatin1String("before");
        QCOMPARE(env()->apiToken().token(), tokenUsed ? apiToken : QString());
    }

    void legacyTokenInClearIsStillRead()
    {
        // Earlier versions kept the token in the settings table as it is.
        const QString valid = token(3600, QStringLiteral("acme"));
        set(QStringLiteral("connection~apitoken"), valid);
        QVERIFY(StoredLoginDetails::load(settings(), *env()));
        QCOMPARE(env()->apiToken().token(), valid);
    }

    void damagedPasswordCountsAsNone()
    {
        set(QStringLiteral("loginDetails~username"), QStringLiteral("alice@beta"));
        const QString stored = service::SecretStore::encodeStoredPassword(QStringLiteral("secret"));
        // Another block at the end: the zero terminator is no longer followed
        // by zero bytes only.
        set(QStringLiteral("loginDetails~password"), stored + stored.left(32));
        QVERIFY(!StoredLoginDetails::load(settings(), *env()));
        QCOMPARE(env()->loginDetailsPassword(), QString());
    }

    void server_data()
    {
        QTest::addColumn<QString>("connectionServer");
        QTest::addColumn<QString>("legacyServer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("connection server") << "pbx.example"
                                           << "old.example"
                                           << "pbx.example";
        QTest::newRow("legacy server") << QString() << "old.example"
                                       << "old.example";
        QTest::newRow("default") << QString() << QString() << StoredLoginDetails::defaultServerDomain();
    }

    void server()
    {
        QFETCH(QString, connectionServer);
        QFETCH(QString, legacyServer);
        QFETCH(QString, expected);
        set(QStringLiteral("connection~server"), connectionServer);
        set(QStringLiteral("loginDetails~server"), legacyServer);
        StoredLoginDetails::load(settings(), *env());
        QCOMPARE(env()->loginDetailsServer(), expected);
    }
};

QTEST_MAIN(TstStoredLoginDetails)
#include "tst_storedlogindetails.moc"
