#pragma once

#include <QOAuth2AuthorizationCodeFlow>

class VesmorQOAuthHttpServerReplyHandler;

namespace service {

// The authorization-code flow of the browser sign-in with what Qt's flow
// leaves out: PKCE (S256), the optional "prompt=login", and a failure signal
// for every way the sign-in can end without a token (a refusal or an error
// in the redirect, a failed token exchange, a browser that cannot be opened),
// so that a sign-in never waits forever. A redirect carrying another state is
// ignored; the browser is opened for an https address only.
class OAuthFlow : public QOAuth2AuthorizationCodeFlow
{
    Q_OBJECT
public:
    explicit OAuthFlow(QObject *parent);
    ~OAuthFlow() override;

    void setPromptLogin(bool prompt) { m_promptLogin = prompt; }
    QString codeVerifier() const { return m_codeVerifier; }
    static QByteArray codeChallenge(const QString &verifier);

    // Creates the local listener as a child of the flow and makes it the
    // reply handler. False when no port of the range is free.
    bool setupListener();
    VesmorQOAuthHttpServerReplyHandler *listener() const { return m_listener; }

    // Starts the grant and opens the system browser; a browser that cannot be
    // opened fails the flow.
    void start();

signals:
    // The sign-in ended without a token; once per flow.
    void failed(const QString &message);

private:
    void fail(const QString &message);
    void onCallbackReceived(const QVariantMap &values);

    QString m_codeVerifier;
    bool m_promptLogin = false;
    bool m_ended = false;
    // The redirect being handled carries another state than this flow's.
    bool m_foreignCallback = false;
    VesmorQOAuthHttpServerReplyHandler *m_listener = nullptr;
};

} // namespace service
