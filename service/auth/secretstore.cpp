#include "service/auth/secretstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "util/crypto.h"

Q_LOGGING_CATEGORY(lcSecretStore, "service.SecretStore")

namespace service {

namespace {

const QString kKeychainService = QStringLiteral("vesmor_Client");
const QString kSecretServiceName = QStringLiteral("org.freedesktop.secrets");
constexpr int kBlock = 16;
int g_keyringTimeout = 5000;
// Whether this run has handed a secret to the keyring.
bool g_handedToKeyring = false;

// The keyring holds nothing of this installation yet: its id is new in this
// run and no secret went to the keyring since. Nothing is asked of the
// keyring then, so that a first start does not bring up the keyring's
// libraries and its daemon for an answer known beforehand.
bool keyringHoldsNothingYet()
{
    return !g_handedToKeyring && SettingsStore::installationIdIsNew();
}

void warnNotStoredOnce(SettingsStore &settings)
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    qCWarning(lcSecretStore) << "No keyring took the secret; it is kept for this run only";
    Registry *registry = settings.registry();
    if (!registry || !registry->contains<ToastService>())
        return;
    emit registry->get<ToastService>()->warning(
            lcSecretStore(),
            QCoreApplication::translate("service::SecretStore",
                                        "The password could not be stored safely. You will have to sign in again "
                                        "after a restart."),
            QStringLiteral("secretNotStored"), -1);
}

QString keychainKey(const QString &key)
{
    return SettingsStore::installationId().toString(QUuid::WithoutBraces) + QLatin1Char('/') + key;
}

// Runs a keychain job to its end or to the bound; false on time-out. The job
// deletes itself once it has finished, also after a time-out.
bool runJob(QKeychain::Job *job)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(g_keyringTimeout, &loop, &QEventLoop::quit);
    job->start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done;
}

enum class KeyringResult {
    Found,
    NotFound,
    Failed
};

KeyringResult keyringRead(const QString &key, QString *value)
{
    if (keyringHoldsNothingYet())
        return KeyringResult::NotFound;
    QPointer<QKeychain::ReadPasswordJob> job = new QKeychain::ReadPasswordJob(kKeychainService);
    job->setKey(keychainKey(key));
    if (!runJob(job)) {
        qCWarning(lcSecretStore) << "keyring did not answer in time reading" << key;
        return KeyringResult::Failed;
    }
    if (job->error() == QKeychain::EntryNotFound)
        return KeyringResult::NotFound;
    if (job->error() != QKeychain::NoError) {
        qCWarning(lcSecretStore) << "keyring read failed for" << key << ":" << job->errorString();
        return KeyringResult::Failed;
    }
    *value = job->textData();
    return KeyringResult::Found;
}

bool keyringWrite(const QString &key, const QString &value)
{
    g_handedToKeyring = true;
    QPointer<QKeychain::WritePasswordJob> job = new QKeychain::WritePasswordJob(kKeychainService);
    job->setKey(keychainKey(key));
    job->setTextData(value);
    if (!runJob(job)) {
        qCWarning(lcSecretStore) << "keyring did not answer in time writing" << key;
        return false;
    }
    if (job->error() != QKeychain::NoError) {
        qCWarning(lcSecretStore) << "keyring write failed for" << key << ":" << job->errorString();
        return false;
    }
    return true;
}

// Starts a keychain job without waiting for it; `finished` gets it once the
// keyring has answered (after the user answered its prompt, if it asked).
template<typename Job> void startJob(Job *job, std::function<void(Job *)> finished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finished = std::move(finished)] { finished(job); });
    job->start();
}

void startWrite(QPointer<SettingsStore> settings, const QString &key, const QString &value,
                std::function<void()> stored = {})
{
    g_handedToKeyring = true;
    auto *job = new QKeychain::WritePasswordJob(kKeychainService);
    job->setKey(keychainKey(key));
    job->setTextData(value);
    startJob<QKeychain::WritePasswordJob>(job, [settings, key, stored](QKeychain::WritePasswordJob *done) {
        if (done->error() == QKeychain::NoError) {
            if (stored)
                stored();
            return;
        }
        qCWarning(lcSecretStore) << "keyring write failed for" << key << ":" << done->errorString();
        if (settings)
            warnNotStoredOnce(*settings);
    });
}

void startDelete(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(kKeychainService);
    job->setKey(keychainKey(key));
    startJob<QKeychain::DeletePasswordJob>(job, [key](QKeychain::DeletePasswordJob *done) {
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            qCWarning(lcSecretStore) << "keyring delete failed for" << key << ":" << done->errorString();
    });
}

// A value in the settings table. Earlier versions kept the API token there in
// clear; a JSON Web Token holds dots, which the hexadecimal form never does.
QString decodeSettingsValue(const QString &key, const QString &stored)
{
    if (key == SecretStore::apiTokenKey() && stored.contains(QLatin1Char('.')))
        return stored;
    return SecretStore::decodeStoredPassword(stored);
}

QString tableValue(SettingsStore &settings, const QString &key)
{
    return settings.value(key).toString();
}

} // namespace

int SecretStore::keyringTimeout()
{
    return g_keyringTimeout;
}

void SecretStore::setKeyringTimeout(int milliseconds)
{
    g_keyringTimeout = milliseconds;
}

bool SecretStore::keyringAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kSecretServiceName).value())
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kSecretServiceName);
}

QString SecretStore::read(SettingsStore &settings, const QString &key)
{
    // Secrets no keyring took live in memory for this run only, so the user
    // signs in again after a restart.
    if (const std::optional<QString> kept = settings.keptForThisRun(key))
        return *kept;
    const QString stored = tableValue(settings, key);
    if (!keyringAvailable())
        return decodeSettingsValue(key, stored);

    QString value;
    switch (keyringRead(key, &value)) {
    case KeyringResult::Found:
        if (!stored.isEmpty())
            settings.remove(key);
        return value;
    case KeyringResult::Failed:
        // The keyring is there but does not answer; what the table holds is
        // still the best value and stays where it is.
        return decodeSettingsValue(key, stored);
    case KeyringResult::NotFound:
        break;
    }
    if (stored.isEmpty())
        return QString();
    value = decodeSettingsValue(key, stored);
    if (value.isEmpty() || keyringWrite(key, value)) {
        qCInfo(lcSecretStore) << "moved" << key << "from the settings to the keyring";
        settings.remove(key);
    }
    return value;
}

namespace {

// One fetch at a time: a locked keyring asks the user once, and a fetch
// started meanwhile answers after the earlier ones, in the order they were
// asked (the proxy's details before the connection uses them).
bool g_fetching = false;
QList<std::function<void()>> g_waitingFetches;

void fetchDone()
{
    g_fetching = false;
    if (!g_waitingFetches.isEmpty())
        g_waitingFetches.takeFirst()();
}

// Nothing in the keyring, or a keyring that refused (its prompt dismissed):
// what the table holds is the best value, and a value there moves into the
// keyring when the keyring had none.
void keepFromTable(QPointer<SettingsStore> store, const QString &key, QKeychain::Error keyringAnswer)
{
    const QString value = decodeSettingsValue(key, tableValue(*store, key));
    store->keepForThisRun(key, value);
    if (keyringAnswer != QKeychain::EntryNotFound || value.isEmpty())
        return;
    startWrite(store, key, value, [store, key, value] {
        qCInfo(lcSecretStore) << "moved" << key << "from the settings to the keyring";
        if (store) {
            store->remove(key);
            store->keepForThisRun(key, value);
        }
    });
}

void fetchNext(QPointer<SettingsStore> store, QStringList open, QPointer<QObject> guard, std::function<void()> done)
{
    if (!store || !guard) {
        fetchDone();
        return;
    }
    while (!open.isEmpty() && store->keptForThisRun(open.first()))
        open.removeFirst();
    if (open.isEmpty()) {
        // Queued on the application, so that the next fetch goes on even
        // when this one's context is gone meanwhile.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, done = std::move(done)] {
                    fetchDone();
                    if (guard)
                        done();
                },
                Qt::QueuedConnection);
        return;
    }
    // One key after the other: the first read may wait for the user to
    // unlock the keyring, after which the others are answered at once.
    const QString key = open.takeFirst();
    if (keyringHoldsNothingYet()) {
        keepFromTable(store, key, QKeychain::EntryNotFound);
        fetchNext(store, open, guard, done);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(kKeychainService);
    job->setKey(keychainKey(key));
    startJob<QKeychain::ReadPasswordJob>(job, [store, guard, key, open, done](QKeychain::ReadPasswordJob *answer) {
        if (store) {
            if (answer->error() == QKeychain::NoError) {
                // An older copy in the table goes (its removal also drops
                // what is held, so that comes after it).
                if (!tableValue(*store, key).isEmpty())
                    store->remove(key);
                store->keepForThisRun(key, answer->textData());
            } else {
                if (answer->error() != QKeychain::EntryNotFound)
                    qCWarning(lcSecretStore) << "keyring read failed for" << key << ":" << answer->errorString();
                keepFromTable(store, key, answer->error());
            }
        }
        fetchNext(store, open, guard, done);
    });
}

} // namespace

void SecretStore::fetch(SettingsStore &settings, const QStringList &keys, QObject *context, std::function<void()> done)
{
    if (!keyringAvailable()) {
        done();
        return;
    }
    QPointer<SettingsStore> store = &settings;
    QPointer<QObject> guard = context;
    if (g_fetching) {
        g_waitingFetches.append([store, keys, guard, done = std::move(done)] {
            g_fetching = true;
            fetchNext(store, keys, guard, done);
        });
        return;
    }
    g_fetching = true;
    fetchNext(store, keys, guard, std::move(done));
}

bool SecretStore::write(SettingsStore &settings, const QString &key, const QString &value)
{
    const bool keyring = keyringAvailable();
    // Also drops the copy kept for this run; an older copy in the settings
    // table must not outlive the new value, wherever that goes.
    const bool removed = settings.remove(key);
    if (value.isEmpty()) {
        if (keyring)
            startDelete(key);
        return removed;
    }
    // Held at once: the keyring may first have to ask the user (to unlock
    // it, or to create a keyring), and nothing here waits for that.
    settings.keepForThisRun(key, value);
    if (keyring)
        startWrite(&settings, key, value);
    else
        warnNotStoredOnce(settings);
    return true;
}

QString SecretStore::encodeStoredPassword(const QString &password)
{
    return util::crypto::encryptPassword(password);
}

QString SecretStore::decodeStoredPassword(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    QByteArray cipher = QByteArray::fromHex(stored.toLatin1());
    if (cipher.isEmpty())
        return QString();
    if (cipher.size() % kBlock)
        cipher.append(kBlock - cipher.size() % kBlock, '\0');

    const QByteArray key = QCryptographicHash::hash(util::crypto::keyPhrase().toUtf8(), QCryptographicHash::Md5);
    const QByteArray iv = util::crypto::initialisationVector();
    QByteArray plain(cipher.size(), '\0');
    const bool ok = util::crypto::aesCbcDecrypt(
            reinterpret_cast<std::uint8_t *>(plain.data()), reinterpret_cast<const std::uint8_t *>(cipher.constData()),
            std::uint32_t(cipher.size()), reinterpret_cast<const std::uint8_t *>(key.constData()),
            reinterpret_cast<const std::uint8_t *>(iv.constData()));
    QString password;
    if (ok) {
        qsizetype terminator = -1;
        for (qsizetype i = 0; i + 1 < plain.size(); i += 2) {
            if (plain.at(i) == 0 && plain.at(i + 1) == 0) {
                terminator = i;
                break;
            }
        }
        bool wellFormed = terminator >= 0;
        for (qsizetype i = terminator + 2; wellFormed && i < plain.size(); ++i)
            wellFormed = plain.at(i) == 0;
        if (wellFormed) {
            password.resize(terminator / 2);
            for (qsizetype i = 0; i < terminator / 2; ++i)
                password[i] = QChar(char16_t(quint8(plain.at(2 * i)) | (quint8(plain.at(2 * i + 1)) << 8)));
        }
    }
    plain.fill('\0');
    return password;
}

} // namespace service
