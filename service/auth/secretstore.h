#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace service {

class SettingsStore;

// Where the client keeps its secrets at rest: the API token
// ("connection~apitoken"), the legacy login password ("loginDetails~password")
// and the proxy password ("proxyDetails~password").
//
// With a Secret Service on the session bus they live in the desktop's keyring
// (through QtKeychain, never with its plain-text fallback), under the
// installation id of the user directory, so two user directories of one
// desktop user keep apart. Without one (or when the keyring fails or does not
// answer in time) a secret is kept in memory for this run only and the user
// is told once; nothing is written to disk. Values that earlier versions left
// in the settings table (in the stored-password format) are still read, and
// moved into the keyring when one is available.
//
// A keyring may have to ask the user first (to unlock a locked collection,
// or to create the first one), and the user may take a while. Writes do not
// wait: the value is held for this run at once and the keyring stores it
// when it can. The secrets the start-up needs are read ahead with fetch(),
// which waits for the keyring's answer however long it takes, without
// holding up the event loop. read() of a secret not fetched waits in a local
// event loop with a bound. GUI thread only.
class SecretStore
{
public:
    static QString apiTokenKey() { return QStringLiteral("connection~apitoken"); }
    static QString loginPasswordKey() { return QStringLiteral("loginDetails~password"); }
    static QString proxyPasswordKey() { return QStringLiteral("proxyDetails~password"); }
    static QStringList secretKeys() { return {apiTokenKey(), loginPasswordKey(), proxyPasswordKey()}; }

    // Empty when nothing is stored (or the keyring did not answer in time).
    static QString read(SettingsStore &settings, const QString &key);
    // Reads the keys from the keyring and holds what it answers for this run
    // (what the settings table holds where the keyring has nothing or
    // refuses), so that read() then answers at once. A value found only in
    // the table is moved into the keyring. `done` runs afterwards,
    // on the event loop, unless `context` is gone. Fetches answer one after
    // the other, in the order they were started. Without a keyring `done`
    // runs at once, before fetch() returns.
    static void fetch(SettingsStore &settings, const QStringList &keys, QObject *context, std::function<void()> done);
    // An empty value removes the secret from every place. Any other value is
    // held for this run at once and handed to the keyring; one no keyring
    // takes is kept for this run only (with a one-time toast).
    static bool write(SettingsStore &settings, const QString &key, const QString &value);

    // Whether a Secret Service runs on, or can be started by, the session bus.
    static bool keyringAvailable();
    // How long read() waits for a keyring that does not answer before it
    // goes on without it.
    static int keyringTimeout();
    static void setKeyringTimeout(int milliseconds);

    // The stored-password format, which is only read now: lowercase hexadecimal of the AES-128-CBC
    // ciphertext of the UTF-16LE code units, a zero code unit and zero bytes to
    // the end of the block. Empty for an empty password.
    static QString encodeStoredPassword(const QString &password);
    // Empty (no password) unless the decryption holds a zero code unit
    // followed only by zero bytes, the form the writer produces: text of
    // another format, another key phrase or vector, or damaged text is not
    // mistaken for a password.
    static QString decodeStoredPassword(const QString &stored);
};

} // namespace service
