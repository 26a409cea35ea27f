/*
 * Restores the sign-in data of an earlier run into the environment, trying the API token first and
 * the user name and password second. load() sets the server in either case and stops at a token
 * that is still valid; otherwise it splits the stored user text and reports whether the four
 * legacy fields are filled. The two predicates read nothing but the environment they are given.
 */
#include "service/auth/storedlogindetails.h"

#include <QDateTime>

#include "data/environment.h"
#include "service/auth/oauthservice.h"
#include "service/auth/secretstore.h"
#include "service/settingsstore.h"
#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

namespace service {

namespace {

QString settingText(SettingsStore &settings, const QString &key, const QString &defaultValue = QString())
{
    return settings.resolveValue(QString(), key, QString(), defaultValue).toString();
}

} // namespace

QString StoredLoginDetails::defaultServerDomain()
{
    return OAuthService::defaultServerName();
}

bool StoredLoginDetails::hasTokenCredentials(const data::Environment &environment)
{
    return !environment.apiToken().isEmpty() || !environment.accessToken().isEmpty();
}

bool StoredLoginDetails::hasCompleteLoginDetails(const data::Environment &environment)
{
    return !environment.loginDetailsUsername().isEmpty() && !environment.loginDetailsInstanceName().isEmpty()
           && !environment.loginDetailsServer().isEmpty() && !environment.loginDetailsPassword().isEmpty();
}

bool StoredLoginDetails::load(SettingsStore &settings, data::Environment &environment)
{
    // The older key is only the fallback of connection~server: with neither key set, the default
    // server name is used.
    const QString legacyServer = settingText(settings, QStringLiteral("loginDetails~server"), defaultServerDomain());
    environment.setLoginDetailsServer(settingText(settings, QStringLiteral("connection~server"), legacyServer));

    // The token and the password live in the keyring where there is one,
    // otherwise in the settings table in the stored-password format.
    const QString tokenText = SecretStore::read(settings, SecretStore::apiTokenKey());
    const util::token::ApiTokenClaims claims =
            tokenText.isEmpty() ? util::token::ApiTokenClaims() : util::token::ApiTokenClaims(tokenText);
    const QString instanceName = settingText(settings, QStringLiteral("connection~instanceName"), claims.instance());
    // Validity is judged in UTC. A token that fails the check is not put into the environment, and
    // the legacy details are read instead.
    if (claims.isValidAt(QDateTime::currentDateTimeUtc())) {
        environment.setApiToken(claims);
        environment.setLoginDetailsInstanceName(instanceName);
        return true;
    }

    const QString userText = settingText(settings, QStringLiteral("loginDetails~username"));
    const QString password = SecretStore::read(settings, SecretStore::loginPasswordKey());
    const QString deviceId = settingText(settings, QStringLiteral("loginDetails~deviceId"));

    // The last @ divides the text: "a@b@c" gives the user "a@b" and the instance "c". Text without
    // an @ is all user name.
    const qsizetype at = userText.lastIndexOf(QLatin1Char('@'));
    const QString userName = at < 0 ? userText : userText.left(at);
    const QString instancePart = at < 0 ? QString() : userText.mid(at + 1);

    environment.setLoginDetailsUsername(userName);
    // Without an instance part the environment keeps the instance it had; if that is empty, the
    // completeness check below returns false.
    if (!instancePart.isEmpty())
        environment.setLoginDetailsInstanceName(instancePart);
    environment.setLoginDetailsPassword(password);
    environment.setLoginDetailsDeviceId(deviceId);
    return hasCompleteLoginDetails(environment);
}

} // namespace service
