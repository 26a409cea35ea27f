#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "api.pb.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

using util::token::AccessTokenClaims;
using util::token::ApiTokenClaims;

namespace {

QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString makeToken(const QByteArray &payload, int parts = 3)
{
    QStringList list{base64Url(R"({"alg":"RS256","typ":"JWT"})"), base64Url(payload), QStringLiteral("c2lnbmF0dXJl")};
    while (list.size() < parts)
        list.append(QStringLiteral("extra"));
    return list.mid(0, parts).join(QLatin1Char('.'));
}

QString makeToken(const QJsonObject &payload)
{
    return makeToken(QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

vx::proto::api::AppInfo linuxAppInfo(const char *version = "12")
{
    vx::proto::api::AppInfo info;
    info.mutable_linux_app_info()->set_os("linux");
    info.mutable_linux_app_info()->set_os_version(version);
    return info;
}

const QSet<QString> kFeatures{QStringLiteral("a"), QStringLiteral("b")};
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

QJsonObject reusableClaims()
{
    return QJsonObject{{"exp", 1'700'003'600},
                       {"instance", "acme"},
                       {"workstation", "desk-7"},
                       {"client_version", "3.1.4"},
                       {"token_durability", "DURABILITY_EXTENDED"},
                       {"client_features", ",b,a,,b,"},
                       {"app_info", QJsonObject{{"linuxAppInfo", QJsonObject{{"os", "linux"}, {"osVersion", "12"}}}}},
                       {"identity", "alice"},
                       {"appliance_id", "ap-1"},
                       {"ws_url", "wss://acme.example/ws"}};
}

bool isReusable(const QJsonObject &claims)
{
    return ApiTokenClaims(makeToken(claims))
            .isValidFor(QStringLiteral("acme"), QStringLiteral("desk-7"), linuxAppInfo(), QStringLiteral("3.1.4"),
                        QStringLiteral("DURABILITY_EXTENDED"), kFeatures, kNow);
}

} // namespace

class TestTokenClaims : public QObject
{
    Q_OBJECT
private slots:
    void malformedTokensGiveEmptyRecords_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("warning");
        QTest::newRow("two parts") << QStringLiteral("aGVhZGVy.eyJleHAiOjF9") << "jwt not in expected format";
        QTest::newRow("no dot") << QStringLiteral("opaque") << "jwt not in expected format";
        QTest::newRow("empty middle part") << QStringLiteral("aGVhZGVy..c2ln") << "Failed to parse jwt payload";
        QTest::newRow("payload not JSON") << makeToken("not json") << "Failed to parse jwt payload";
        QTest::newRow("payload is an array") << makeToken(R"(["instance"])") << QString();
    }

    void malformedTokensGiveEmptyRecords()
    {
        QFETCH(QString, token);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const ApiTokenClaims api(token);
        QVERIFY(api.isEmpty());
        QVERIFY(!api.hasToken());
        QVERIFY(api.token().isEmpty());
        QVERIFY(!api.isValidAt(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const AccessTokenClaims access(token);
        QVERIFY(access.isEmpty());
        QVERIFY(access.instances().isEmpty());
    }

    void defaultRecordIsEmpty()
    {
        const ApiTokenClaims api;
        QVERIFY(api.isEmpty());
        QVERIFY(!api.expiry().isValid());
        QVERIFY(api.wsUrl().isEmpty());
        QVERIFY(AccessTokenClaims().firstInstance().isEmpty());
    }

    void readsEveryClaimFromTheSecondPart_data()
    {
        QTest::addColumn<int>("parts");
        QTest::newRow("three parts") << 3;
        QTest::newRow("four parts") << 4;
        QTest::newRow("six parts") << 6;
    }

    void readsEveryClaimFromTheSecondPart()
    {
        QFETCH(int, parts);
        QJsonObject claims = reusableClaims();
        claims.insert("client_identifier", "cid-9");
        const QString token = makeToken(QJsonDocument(claims).toJson(QJsonDocument::Compact), parts);
        const ApiTokenClaims api(token);
        QCOMPARE(api.token(), token);
        QCOMPARE(api.expiry(), QDateTime::fromSecsSinceEpoch(1'700'003'600, Qt::UTC));
        QCOMPARE(api.expiry().timeSpec(), Qt::UTC);
        QCOMPARE(api.wsUrl(), QStringLiteral("wss://acme.example/ws"));
        QCOMPARE(api.clientIdentifier(), QStringLiteral("cid-9"));
        QCOMPARE(api.instance(), QStringLiteral("acme"));
        QCOMPARE(api.tokenDurability(), QStringLiteral("DURABILITY_EXTENDED"));
        QCOMPARE(api.identity(), QStringLiteral("alice"));
        QCOMPARE(api.applianceId(), QStringLiteral("ap-1"));
        QCOMPARE(api.workstation(), QStringLiteral("desk-7"));
        QCOMPARE(api.clientVersion(), QStringLiteral("3.1.4"));
        QCOMPARE(api.clientFeatures(), QStringLiteral(",b,a,,b,"));
        QCOMPARE(QJsonDocument::fromJson(api.appInfo()).object(), claims.value("app_info").toObject());
    }

    void toleratesPaddingAndStrayCharacters()
    {
        const QByteArray payload = R"({"instances":["x"],"exp":5})";
        QString middle = QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding));
        middle.insert(4, QStringLiteral("!*"));
        const AccessTokenClaims access(QStringLiteral("h.%1.s").arg(middle));
        QCOMPARE(access.instances(), QStringList{QStringLiteral("x")});
        QCOMPARE(access.expiry(), QDateTime::fromSecsSinceEpoch(5, Qt::UTC));
    }

    void claimsOfOtherTypesReadEmpty()
    {
        const ApiTokenClaims api(makeToken(QJsonObject{
                {"instance", 42}, {"identity", QJsonObject{}}, {"exp", "1700000000"}, {"app_info", "text"}}));
        QVERIFY(api.hasToken());
        QVERIFY(api.instance().isEmpty());
        QVERIFY(api.identity().isEmpty());
        QCOMPARE(api.expiry(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        QCOMPARE(QJsonDocument::fromJson(api.appInfo()).object(), QJsonObject());
    }

    void expiry_data()
    {
        QTest::addColumn<QJsonValue>("exp");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(0);
        QTest::newRow("fractional") << QJsonValue(1.5) << qint64(0);
        QTest::newRow("text") << QJsonValue("99") << qint64(0);
        QTest::newRow("integer") << QJsonValue(1'700'000'000) << qint64(1'700'000'000);
    }

    void expiry()
    {
        QFETCH(QJsonValue, exp);
        QFETCH(qint64, seconds);
        QJsonObject payload{{"identity", "x"}};
        if (!exp.isUndefined())
            payload.insert("exp", exp);
        const ApiTokenClaims api(makeToken(payload));
        QCOMPARE(api.expiry(), QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
        QVERIFY(!api.isValidAt(api.expiry()));
        QCOMPARE(api.isValidAt(api.expiry().addMSecs(-1)), true);
        if (seconds == 0)
            QVERIFY(!api.isValidAt(QDateTime::currentDateTimeUtc()));
    }

    void instances_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("instances");
        QTest::newRow("in order") << QByteArray(R"({"instances":["b","a","c"]})") << QStringList{"b", "a", "c"};
        QTest::newRow("empty array") << QByteArray(R"({"instances":[]})") << QStringList{};
        QTest::newRow("missing") << QByteArray(R"({"exp":1})") << QStringList{};
        QTest::newRow("not an array") << QByteArray(R"({"instances":"acme"})") << QStringList{};
        QTest::newRow("mixed element types") << QByteArray(R"({"instances":[7,true,null,{"a":1},[1],"z"]})")
                                             << QStringList{"7", "true", "", "", "", "z"};
    }

    void instances()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, instances);
        const AccessTokenClaims access(makeToken(payload));
        QVERIFY(access.hasToken());
        QCOMPARE(access.instances(), instances);
        QCOMPARE(access.firstInstance(), instances.value(0));
    }

    void matchesIsExact_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("appliance");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<bool>("matches");
        QTest::newRow("all equal") << "acme"
                                   << "ap-1"
                                   << "alice" << true;
        QTest::newRow("instance case") << "Acme"
                                       << "ap-1"
                                       << "alice" << false;
        QTest::newRow("appliance") << "acme"
                                   << "ap-2"
                                   << "alice" << false;
        QTest::newRow("identity") << "acme"
                                  << "ap-1"
                                  << "bob" << false;
    }

    void matchesIsExact()
    {
        QFETCH(QString, instance);
        QFETCH(QString, appliance);
        QFETCH(QString, identity);
        QFETCH(bool, matches);
        QCOMPARE(ApiTokenClaims(makeToken(reusableClaims())).matches(instance, appliance, identity), matches);
    }

    void reuseCheck_data()
    {
        QTest::addColumn<QString>("claim");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("reusable");
        QTest::newRow("as issued") << QString() << QJsonValue() << true;
        QTest::newRow("expired") << "exp" << QJsonValue(1'700'000'000) << false;
        QTest::newRow("other instance") << "instance" << QJsonValue("ACME") << false;
        QTest::newRow("other workstation") << "workstation" << QJsonValue("desk-8") << false;
        QTest::newRow("other version") << "client_version" << QJsonValue("3.1.5") << false;
        QTest::newRow("other durability") << "token_durability" << QJsonValue("DURABILITY_DEFAULT") << false;
        QTest::newRow("features in other order") << "client_features" << QJsonValue("a,b") << true;
        QTest::newRow("feature missing") << "client_features" << QJsonValue("a") << false;
        QTest::newRow("extra feature") << "client_features" << QJsonValue("a,b,c") << false;
        QTest::newRow("app info with unknown fields")
                << "app_info"
                << QJsonValue(QJsonObject{
                           {"linuxAppInfo", QJsonObject{{"os", "linux"}, {"osVersion", "12"}, {"kernel", "6.1"}}},
                           {"futureField", 3}})
                << true;
        QTest::newRow("app info of another os version")
                << "app_info"
                << QJsonValue(QJsonObject{{"linuxAppInfo", QJsonObject{{"os", "linux"}, {"osVersion", "11"}}}})
                << false;
        QTest::newRow("app info missing") << "app_info" << QJsonValue(QJsonValue::Undefined) << false;
    }

    void reuseCheck()
    {
        QFETCH(QString, claim);
        QFETCH(QJsonValue, value);
        QFETCH(bool, reusable);
        QJsonObject claims = reusableClaims();
        if (!claim.isEmpty()) {
            if (value.isUndefined())
                claims.remove(claim);
            else
                claims.insert(claim, value);
        }
        QCOMPARE(isReusable(claims), reusable);
    }

    void emptyFeatureClaimEqualsEmptySet()
    {
        QJsonObject claims = reusableClaims();
        claims.insert("client_features", ",,");
        QVERIFY(ApiTokenClaims(makeToken(claims))
                        .isValidFor("acme", "desk-7", linuxAppInfo(), "3.1.4", "DURABILITY_EXTENDED", {}, kNow));
    }

    void redactedTokenDropsTheSignature_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        const QString header = QStringLiteral("eyJhbGciOiJIUzI1NiJ9"); // {"alg":"HS256"}
        const QString payload = QStringLiteral("eyJzdWIiOiJ1In0"); // {"sub":"u"}
        QTest::newRow("jwt") << header + "." + payload + ".c2ln"
                             << "REDACTED:" + header + "." + payload + ".NOSIG";
        // Nothing of another form is logged: empty means "leave it out".
        QTest::newRow("no dot") << "opaque"
                                << "";
        QTest::newRow("opaque with dots") << "v2.local.secretPart"
                                          << "";
        QTest::newRow("payload no JSON") << header + ".c2VjcmV0.c2ln"
                                         << "";
    }

    void redactedTokenDropsTheSignature()
    {
        QFETCH(QString, token);
        QFETCH(QString, expected);
        QCOMPARE(util::token::redactedToken(token), expected);
    }
};

QTEST_GUILESS_MAIN(TestTokenClaims)
#include "tst_tokenclaims.moc"
