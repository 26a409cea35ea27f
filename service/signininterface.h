#pragma once

#include <functional>

#include "service/abstractservice.h"

namespace data {
class Environment;
}

namespace service {

// What the server connection needs of sign-in: the login details kept
// between runs, whether the environment holds credentials to try with, and
// word that the browser sign-in has got a token. The sign-in service
// implements it, so the connection never includes sign-in's classes.
class SignInInterface : public AbstractService
{
    Q_OBJECT
public:
    // Puts the login details stored between runs into the environment once
    // the keyring has answered: a locked keyring first asks the user, and
    // the wait takes as long as the answer (the event loop goes on); without
    // a keyring it is at once. `done` gets whether the details suffice to
    // sign in, and does not run once `context` is gone.
    virtual void restoreLoginDetails(QObject *context, std::function<void(bool suffice)> done) = 0;
    // Whether the environment holds an API or access token.
    virtual bool hasTokenCredentials(const data::Environment &environment) const = 0;
    // Whether the environment holds a token or complete legacy login
    // details: something a new attempt can sign in with.
    virtual bool hasCredentials(const data::Environment &environment) const = 0;

signals:
    // The browser sign-in got a token: the connection goes on.
    void authDone();
};

} // namespace service
