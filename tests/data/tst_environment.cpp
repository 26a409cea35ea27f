/*
 * Exercises the Environment object that holds the client's settings: feature flags, debug mode,
 * login data, tokens, database paths and video availability. The tests call setters and then check
 * two things, the value read back and how often the change signal fired, because listeners depend
 * on both. Several setters have effects that depend on order: local flags wait for a server
 * update, and video availability is fixed by the acceleration setting at the moment of the call.
 * Each test builds its own Environment, so no state passes from one to the next. Tokens are put
 * together here as text, since the token classes are constructed from a string.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "data/auth/accesstokeninstanceslistmodel.h"
#include "data/auth/accesstokeninstancesproxymodel.h"
#include "data/environment.h"

using namespace data;

namespace {

// A JSON Web Token with the given claims; header and signature are not read.
QString jwt(const QJsonObject &claims)
{
    // Token parts use the URL-safe Base64 alphabet without trailing equals signs, as the JSON Web
    // Token format requires.
    const auto part = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"none"})") + '.' + part(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + ".sig";
}

// The nonce lets a caller change the token text without touching the instances. The expiry is
// written as qint64 because 4102444800 does not fit into a 32-bit int.
util::token::AccessTokenClaims accessToken(const QStringList &instances, const QString &nonce)
{
    return util::token::AccessTokenClaims(
            jwt({{"instances", QJsonArray::fromStringList(instances)}, {"exp", qint64(4102444800)}, {"nonce", nonce}}));
}

// Reads Qt::UserRole because the instance model answers no display text. The rows come in the
// proxy's order, after sorting and filtering.
QStringList proxyRows(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data(Qt::UserRole).toString();
    return rows;
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void featureFlagsAreTheUnionOfServerAndLocal_data()
    {
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<bool>("registerless");
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<bool>("whatsapp");
        // Blanks around an id are cut off before it is compared, so this padded entry switches
        // registerless on.
        QTest::newRow("server flag with blanks")
                << QStringList() << QStringList{"  KX-12566_registerless ", "other"} << true << false << false;
        QTest::newRow("case-sensitive ids")
                << QStringList() << QStringList{"kx-12566_registerless"} << false << false << false;
        // The server list is empty here. The update as such is what makes the local flag count,
        // whatever the server sends.
        QTest::newRow("local flag merged by a server update")
                << QStringList{"CL-1124_markdown"} << QStringList() << false << true << false;
        QTest::newRow("both sets") << QStringList{"KX-18632_enable_whatsapp"}
                                   << QStringList{"KX-12566_registerless", "CL-1124_markdown"} << true << true << true;
    }

    void featureFlagsAreTheUnionOfServerAndLocal()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, server);
        QFETCH(bool, registerless);
        QFETCH(bool, markdown);
        QFETCH(bool, whatsapp);
        Environment environment;
        QSignalSpy spy(&environment, &Environment::featureFlagsChanged);
        environment.setLocalFeatureFlags(local);
        // Local flags alone change nothing.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!environment.featureFlagMarkdown());

        // The expected message has to be registered before the call that logs it. QTest also fails
        // the test if it never arrives, so this checks the logging as well.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Updating feature flags\\. Server Flags: .*Local Flags: "));
        environment.setServerFeatureFlags(server);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(environment.featureFlagRegisterless(), registerless);
        QCOMPARE(environment.featureFlagMarkdown(), markdown);
        QCOMPARE(environment.featureFlagWhatsapp(), whatsapp);
        // On in every row, although no row names a flag for it.
        QVERIFY(environment.featureFlagBlurBg());
        // The server set alone is what the dynamic services see.
        for (const QString &flag : local)
            QVERIFY(!environment.serverFeatureFlags().contains(flag) || server.contains(flag));
    }

    // The setter signals on both calls. The set is read only after the second one and must equal
    // that list, so a call replaces the server flags and does not add to them.
    void sameServerListTwiceNotifiesTwice()
    {
        Environment environment;
        QSignalSpy spy(&environment, &Environment::featureFlagsChanged);
        environment.setServerFeatureFlags({"a", " a ", ""});
        environment.setServerFeatureFlags({"a"});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(environment.serverFeatureFlags(), QSet<QString>({"a"}));
        environment.setServerFeatureFlags({"a", "  "});
        QCOMPARE(environment.serverFeatureFlags(), QSet<QString>({"a", ""}));
    }

    // clear() empties the flags in effect and the server's set, but keeps the local set in store.
    // Markdown is therefore off right after it.
    void clearKeepsLocalFlags()
    {
        Environment environment;
        environment.setLocalFeatureFlags({"CL-1124_markdown"});
        environment.setServerFeatureFlags({"KX-12566_registerless"});
        environment.clear();
        QVERIFY(!environment.featureFlagMarkdown());
        QVERIFY(!environment.featureFlagRegisterless());
        QVERIFY(environment.serverFeatureFlags().isEmpty());
        // Even an empty server list triggers the merge, so markdown returns from the kept local
        // set while registerless, which came from the server, stays off.
        environment.setServerFeatureFlags({});
        QVERIFY(environment.featureFlagMarkdown());
        QVERIFY(!environment.featureFlagRegisterless());
    }

    // Each step: which side to set to what, then the expected signals.
    void debugModePair_data()
    {
        // Debug mode is on when the client side or the server side is on. Each side has its own
        // signal, while debugModeChanged is expected only when the combined value flips.
        QTest::addColumn<bool>("clientFirst");
        QTest::addColumn<bool>("secondIsServer");
        QTest::addColumn<bool>("secondValue");
        QTest::addColumn<int>("sideSignals");
        QTest::addColumn<int>("debugSignals");
        QTest::addColumn<bool>("debugMode");
        // The client is already on, so the server joining changes its own side (one signal) but
        // leaves the combined value at true (no debug signal).
        QTest::newRow("server joins client: no debugModeChanged") << true << true << true << 1 << 0 << true;
        QTest::newRow("client leaves, server off") << true << false << false << 1 << 1 << false;
        QTest::newRow("server on from nothing") << false << true << true << 1 << 1 << true;
        QTest::newRow("same value again") << true << false << true << 0 << 0 << true;
    }

    void debugModePair()
    {
        QFETCH(bool, clientFirst);
        QFETCH(bool, secondIsServer);
        QFETCH(bool, secondValue);
        QFETCH(int, sideSignals);
        QFETCH(int, debugSignals);
        QFETCH(bool, debugMode);
        Environment environment;
        // Set before the spies exist, so the signals of this starting step are not counted.
        environment.setClientSideDebugMode(clientFirst);
        QSignalSpy debugSpy(&environment, &Environment::debugModeChanged);
        QSignalSpy clientSpy(&environment, &Environment::clientSideDebugModeChanged);
        QSignalSpy serverSpy(&environment, &Environment::serverSideDebugModeChanged);
        if (secondIsServer)
            environment.setServerSideDebugMode(secondValue);
        else
            environment.setClientSideDebugMode(secondValue);
        // Both spies are named objects of one type, so the conditional yields a reference and
        // copies nothing. The side that was not touched has to stay silent.
        QCOMPARE((secondIsServer ? serverSpy : clientSpy).count(), sideSignals);
        QCOMPARE((secondIsServer ? clientSpy : serverSpy).count(), 0);
        QCOMPARE(debugSpy.count(), debugSignals);
        QCOMPARE(environment.debugMode(), debugMode);
    }

    // Properties are named as text and reached through the meta-object, so one test body serves
    // them all. A renamed property has to be renamed here too.
    void loginTextsAreTrimmedWhereSpecified_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("trimmed");
        QTest::newRow("user name") << QByteArray("loginDetailsUsername") << true;
        QTest::newRow("server") << QByteArray("loginDetailsServer") << true;
        QTest::newRow("instance") << QByteArray("loginDetailsInstanceName") << true;
        QTest::newRow("password") << QByteArray("loginDetailsPassword") << false;
        QTest::newRow("device id") << QByteArray("loginDetailsDeviceId") << false;
        QTest::newRow("resource") << QByteArray("connectionResource") << false;
    }

    void loginTextsAreTrimmedWhereSpecified()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, trimmed);
        Environment environment;
        const QMetaProperty meta =
                environment.metaObject()->property(environment.metaObject()->indexOfProperty(property));
        // Spies on the notify signal declared with the property, so the row need not name it.
        QSignalSpy spy(&environment, meta.notifySignal());
        QVERIFY(meta.write(&environment, QStringLiteral("  anna  ")));
        QCOMPARE(meta.read(&environment).toString(), trimmed ? QStringLiteral("anna") : QStringLiteral("  anna  "));
        // A trimmed field already holds "anna" after the first write, so this one changes nothing
        // and the count stays at 1. An untrimmed field still holds the blanks, so it changes again
        // and the count is 2.
        QVERIFY(meta.write(&environment, QStringLiteral("anna")));
        QCOMPARE(spy.count(), trimmed ? 1 : 2);
    }

    // Addresses the server hands out for assets go to the account's server,
    // with its port when it is named with one.
    void assetAddressesGoToTheLoginServer_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        // The scheme becomes https, the host is replaced, and path and query stay as they were,
        // including the escaped slash in the query.
        QTest::newRow("host") << "pbx.example.com"
                              << "http://internal/asset/1?sig=a%2Fb"
                              << "https://pbx.example.com/asset/1?sig=a%2Fb";
        // The server is named without a port, so only the host is replaced and 4443 from the
        // address stays.
        QTest::newRow("host keeps the address's port") << "127.0.0.1"
                                                       << "https://internal:4443/a"
                                                       << "https://127.0.0.1:4443/a";
        QTest::newRow("host and port") << "127.0.0.1:4443"
                                       << "https://internal/upload/x"
                                       << "https://127.0.0.1:4443/upload/x";
        // A port in the server name wins over the one in the address: 80 gives way to 9443.
        QTest::newRow("port replaces the handed-out one") << "pbx.example.com:9443"
                                                          << "http://other:80/a"
                                                          << "https://pbx.example.com:9443/a";
        // An address without scheme and host gets both from the login server.
        QTest::newRow("relative address") << "pbx.example.com"
                                          << "/asset/2"
                                          << "https://pbx.example.com/asset/2";
    }
    void assetAddressesGoToTheLoginServer()
    {
        QFETCH(QString, server);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        data::Environment environment;
        environment.setLoginDetailsServer(server);
        // Compared in fully encoded form, so that a %2F turned into a plain slash would show up as
        // a difference.
        QCOMPARE(environment.onLoginServer(address).toString(QUrl::FullyEncoded), expected);
    }

    void apiTokenIsComparedByItsText()
    {
        Environment environment;
        QSignalSpy spy(&environment, &Environment::apiTokenChanged);
        const QString token = jwt({{"instance", "acme"}, {"exp", qint64(4102444800)}});
        // Two separate claims objects are built from one text, and only the first may signal.
        // Comparing anything but the content would report a change twice.
        environment.setApiToken(util::token::ApiTokenClaims(token));
        environment.setApiToken(util::token::ApiTokenClaims(token));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(environment.apiToken().instance(), QStringLiteral("acme"));
        // A default-constructed token counts as empty, and going from a token to none is a change,
        // so it signals once more.
        environment.setApiToken(util::token::ApiTokenClaims());
        QCOMPARE(spy.count(), 2);
        QVERIFY(environment.apiToken().isEmpty());
    }

    void accessTokenFillsTheInstanceChooser()
    {
        Environment environment;
        // Owned by the environment, so it lives as long as the model it watches and goes on
        // checking it through every step below.
        new QAbstractItemModelTester(environment.accessTokenInstances(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, &environment);
        QSignalSpy spy(&environment, &Environment::accessTokenChanged);
        environment.setAccessToken(accessToken({"beta", "Alpha", "alpha2"}, "1"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(environment.instancesCount(), 3);
        AccessTokenInstancesProxyModel *proxy = environment.accessTokenInstances();
        // The token lists beta first; the proxy hands the rows out sorted.
        QCOMPARE(proxyRows(proxy), QStringList({"Alpha", "alpha2", "beta"}));

        QSignalSpy filterSpy(proxy, &AccessTokenInstancesProxyModel::filterChanged);
        // The filter matches anywhere in the name, so "lpha" finds both Alpha and alpha2. The
        // instance count ignores it and stays at 3.
        proxy->setFilter(QStringLiteral("lpha"));
        QCOMPARE(proxyRows(proxy), QStringList({"Alpha", "alpha2"}));
        QCOMPARE(environment.instancesCount(), 3);
        // Upper case finds nothing, so the filter is case-sensitive.
        proxy->setFilter(QStringLiteral("ALPHA"));
        QVERIFY(proxyRows(proxy).isEmpty());
        QCOMPARE(filterSpy.count(), 2);
        // Without this reset, ALPHA would also hide the gamma row expected further down.
        proxy->setFilter(QString());

        // The same token text changes nothing.
        const util::token::AccessTokenClaims same = accessToken({"beta", "Alpha", "alpha2"}, "1");
        environment.setAccessToken(same);
        QCOMPARE(spy.count(), 1);

        environment.setAccessToken(accessToken({"gamma"}, "2"));
        QCOMPARE(spy.count(), 2);
        // A new token replaces the rows; the three old instances are gone and nothing is appended
        // to them.
        QCOMPARE(proxyRows(proxy), QStringList({"gamma"}));

        // clear() drops the token but keeps the rows until the next token.
        environment.clear();
        QVERIFY(environment.accessToken().isEmpty());
        QCOMPARE(environment.instancesCount(), 1);
    }

    void instanceListModelAnswersOnlyItsRole()
    {
        AccessTokenInstancesListModel model;
        model.setInstances({"a"});
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toString(), QStringLiteral("a"));
        // The display role yields an invalid value, so a view has to ask for the instanceName role
        // instead.
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("instanceName"));
    }

    void videoNeedsHardwareAcceleration()
    {
        Environment environment;
        QSignalSpy spy(&environment, &Environment::videoAvailableChanged);
        environment.setHardwareAccelerationEnabled(false);
        // The request is combined with the acceleration setting at this moment. With acceleration
        // off it has no effect, and as the value stays false, there is no signal.
        environment.setVideoAvailable(true);
        QVERIFY(!environment.videoAvailable());
        QCOMPARE(spy.count(), 0);
        // A later change of acceleration does not recompute it.
        environment.setHardwareAccelerationEnabled(true);
        QVERIFY(!environment.videoAvailable());
        // Only a fresh call takes the new acceleration setting into account, so callers have to
        // set availability again after switching it on.
        environment.setVideoAvailable(true);
        QVERIFY(environment.videoAvailable());
        QCOMPARE(spy.count(), 1);
    }

    void databasePathsWarnUntilSet()
    {
        Environment environment;
        // Each ignoreMessage() covers one message and must come before the call that logs it.
        // Reading an unset path logs the warning and returns an empty string.
        QTest::ignoreMessage(QtWarningMsg, "Client db path not set yet");
        QVERIFY(environment.clientDbPath().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Log db path not set yet");
        QVERIFY(environment.logDbPath().isEmpty());
        QTest::ignoreMessage(QtInfoMsg, "update clientDbPath from \"\" to \"/tmp/client.db\"");
        environment.setClientDbPath(QStringLiteral("/tmp/client.db"));
        QCOMPARE(environment.clientDbPath(), QStringLiteral("/tmp/client.db"));
    }

    // clear() resets what belongs to one login and keeps what belongs to the running client,
    // without any signal. Fields to be reset get a value unlike their default first, as otherwise
    // the test could not tell a reset from no action.
    void clearResetsPerLoginFieldsSilently()
    {
        Environment environment;
        environment.setChatAllowed(true);
        environment.setProxyDetailsPort(8080);
        environment.setProxyDetailsUser(QStringLiteral("proxyuser"));
        environment.setLoginDetailsUsername(QStringLiteral("anna"));
        environment.setHasCameraPermission(false);
        environment.setIsInitialized(true);
        environment.setIsRdpMode(true);
        environment.setClientSideDebugMode(true);
        environment.setConnectionResource(QStringLiteral("res"));

        // A QSignalSpy can't be copied, so the list holds shared pointers. The spies are made
        // after the setters above, so only signals sent by clear() are counted.
        QList<std::shared_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = environment.metaObject();
        // Starts behind QObject's own methods, so its signals are left out. Going through the
        // meta-object means a signal added to Environment later is covered without a change here.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.append(std::make_shared<QSignalSpy>(&environment, meta->method(i)));
        }
        environment.clear();
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);

        QVERIFY(!environment.chatAllowed());
        // The proxy port goes back to 3128, not to 0. The cast gives both sides the same type,
        // which QCOMPARE needs.
        QCOMPARE(environment.proxyDetailsPort(), ushort(3128));
        QVERIFY(environment.proxyDetailsUser().isEmpty());
        QVERIFY(environment.loginDetailsUsername().isEmpty());
        // True is the starting value here, so a reset turns the permission back on.
        QVERIFY(environment.hasCameraPermission());
        // Kept.
        QVERIFY(environment.isInitialized());
        QVERIFY(environment.isRdpMode());
        // Debug mode was switched on from the client side only, so this shows that the client's
        // part survives clear().
        QVERIFY(environment.debugMode());
        QCOMPARE(environment.connectionResource(), QStringLiteral("res"));
    }
};

QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
