#include "settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <cstdlib>
#include <utility>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/store/storetransaction.h"
#include "service/storeservice.h"
#include "util/crypto.h"
#include "util/privatefiles.h"

Q_LOGGING_CATEGORY(lcSettings, "service.SettingsStore")

namespace service {

namespace {

struct ProcessState
{
    QCommandLineParser parser;
    QProcessEnvironment environment{QProcessEnvironment::InheritFromParent};
    QDir userDirectory;
    bool determined = false;
    ProcessState() { environment.clear(); }
};

ProcessState &state()
{
    static ProcessState s;
    return s;
}

const QString kLockFile = QStringLiteral("client.lock");
const QString kInstallationIdFile = QStringLiteral("installationid");
// The second copy of the installation id, in the settings table: secrets in
// the keyring are stored under the id, so losing the file alone must not
// orphan them.
const QString kInstallationIdKey = QStringLiteral("client~installationId");

// Whether this run made a new id because the file held none (and whether a
// file was there but unreadable): such an id gives way to the table's copy
// once the database is open.
struct InstallationIdState
{
    bool created = false;
    bool fileWasDamaged = false;
    // This run made the id and no earlier one turned up; unlike `created`
    // it stays once the table holds the copy.
    bool madeThisRun = false;
    // Handed out while the file is missing and the database, which may
    // hold the installation's copy, is not open yet: nothing is written or
    // logged for it until the copy has been looked for.
    QUuid provisional;
};

InstallationIdState &installationIdState()
{
    static InstallationIdState s;
    return s;
}

// The client database's connection, when the database service has opened
// it and its settings table exists.
QSqlDatabase openClientDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen() || !db.tables().contains(QStringLiteral("settings")))
        return {};
    return db;
}

QVariant settingsRow(const QSqlDatabase &db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0);
}

QUuid readInstallationIdFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QUuid::fromString(QString::fromUtf8(file.read(256)).trimmed());
}

void writeInstallationIdFile(const QString &path, const QUuid &id)
{
    util::privatefiles::ensurePrivateFile(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(id.toString(QUuid::WithBraces).toUtf8()) < 0) {
        qCWarning(lcSettings) << "could not write installationId to" << path;
    }
}

constexpr int kUserDirectoryExitCode = 7;

QString envKey(const QString &name)
{
    return QStringLiteral("VX_") + name;
}

[[noreturn]] void failUnwritableUserDirectory(const QString &path, const QString &reason)
{
    qCCritical(lcSettings).noquote() << QStringLiteral("The user directory %1 cannot be written: %2").arg(path, reason);
    std::exit(kUserDirectoryExitCode);
}

QString lockErrorText(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return QStringLiteral("permission denied or read-only file system");
    case QLockFile::UnknownError:
        return QStringLiteral("the lock file cannot be written (is the disk full?)");
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return QString();
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore()
{
    delete m_lock;
}

QCommandLineParser &SettingsStore::commandLineParser()
{
    return state().parser;
}

QProcessEnvironment SettingsStore::processEnvironment()
{
    return state().environment;
}

QDir SettingsStore::userDirectory()
{
    ProcessState &s = state();
    if (s.determined)
        return s.userDirectory;

    s.environment = QProcessEnvironment::systemEnvironment();
    const QCommandLineOption userDirOption(
            QStringLiteral("userDir"),
            QStringLiteral("Set user directory. Via Environment: Set VX_USERDIR to desired value"),
            QStringLiteral("userDir"));
    s.parser.addOption(userDirOption);
    s.parser.parse(QCoreApplication::arguments());

    QString path;
    if (s.parser.isSet(userDirOption)) {
        path = s.parser.value(userDirOption);
    } else if (s.environment.contains(QStringLiteral("VX_USERDIR"))) {
        path = s.environment.value(QStringLiteral("VX_USERDIR"));
    } else {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!appData.isEmpty()) {
            QString stripped = appData;
            stripped.remove(QLatin1Char('/'));
            if (stripped.endsWith(QStringLiteral("vesmor Client"), Qt::CaseInsensitive)) {
                path = appData;
            } else {
                QDir parent(appData);
                parent.cdUp();
                path = parent.filePath(QStringLiteral("vesmor Client"));
            }
        }
        // Never the shared temporary directory: others could read or
        // plant files there.
    }

    if (path.isEmpty()) {
        qCCritical(lcSettings) << "Could not find a suitable userdir";
        std::exit(kUserDirectoryExitCode);
    }

    QDir dir(path);
    if (!dir.exists())
        qCInfo(lcSettings) << "Userdir does not exist, create it";
    QString error;
    if (!util::privatefiles::ensurePrivateDirectory(dir.absolutePath(), &error))
        failUnwritableUserDirectory(dir.absolutePath(), error);
    // Files an earlier version or a wider umask left readable to others.
    for (const char *database : {"client.db", "log.db"})
        util::privatefiles::restrictDatabaseFiles(dir.absoluteFilePath(QLatin1String(database)));
    util::privatefiles::restrictExistingFile(dir.absoluteFilePath(kInstallationIdFile));
    s.userDirectory = QDir(dir.absolutePath());
    s.determined = true;
    return s.userDirectory;
}

bool SettingsStore::isUserDirectoryLocked()
{
    const QDir dir = userDirectory();
    QLockFile lock(dir.absoluteFilePath(kLockFile));
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    // Only a lock held by a live copy means "running"; a directory that
    // refuses the file is not a second copy.
    const QString problem = lockErrorText(lock.error());
    if (!problem.isEmpty())
        failUnwritableUserDirectory(dir.absolutePath(), problem);
    return true;
}

QUuid SettingsStore::installationId()
{
    const QString path = userDirectory().absoluteFilePath(kInstallationIdFile);
    InstallationIdState &idState = installationIdState();
    QUuid id = readInstallationIdFile(path);
    const QSqlDatabase db = openClientDatabase();
    const QUuid copy = db.isValid() ? QUuid::fromString(settingsRow(db, kInstallationIdKey).toString()) : QUuid();

    if (id.isNull() && !db.isValid() && QFile::exists(userDirectory().absoluteFilePath(QStringLiteral("client.db")))) {
        if (idState.provisional.isNull())
            idState.provisional = QUuid::createUuid();
        return idState.provisional;
    }
    if (id.isNull() && copy.isNull() && !idState.provisional.isNull()) {
        // The copy was looked for and is not there: the id handed out so
        // far becomes the installation's.
        id = idState.provisional;
        idState.created = true;
        idState.madeThisRun = true;
        idState.fileWasDamaged = QFile::exists(path);
        qCInfo(lcSettings) << "could not determine installationId, created new:" << id.toString(QUuid::WithBraces);
        writeInstallationIdFile(path, id);
    }
    idState.provisional = QUuid();
    if (id.isNull() || (idState.created && !copy.isNull() && copy != id)) {
        // No readable file, or one this run wrote before the database was
        // open: the table's copy is the id the secrets were stored under.
        if (id.isNull())
            idState.fileWasDamaged = QFile::exists(path);
        if (!copy.isNull()) {
            qCWarning(lcSettings) << "installationId file" << path << "held no id, restored the stored copy"
                                  << copy.toString(QUuid::WithBraces);
            id = copy;
            idState.created = false;
            idState.madeThisRun = false;
        } else if (id.isNull()) {
            id = QUuid::createUuid();
            idState.created = true;
            idState.madeThisRun = true;
            qCInfo(lcSettings) << "could not determine installationId, created new:" << id.toString(QUuid::WithBraces);
        }
        writeInstallationIdFile(path, id);
    }

    if (db.isValid() && copy != id) {
        // Neither the file nor the copy had an id although this directory
        // was in use before: whatever was kept in the keyring is out of reach.
        if (idState.created && copy.isNull()
            && (idState.fileWasDamaged || !settingsRow(db, QStringLiteral("client~account")).toString().isEmpty())) {
            qCWarning(lcSettings) << "installationId was lost: stored secrets cannot be found";
        }
        // From here on the new id has its copy and is the installation's.
        idState.created = false;
        idState.fileWasDamaged = false;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value, updated) VALUES (?, ?, ?)"));
        query.addBindValue(kInstallationIdKey);
        query.addBindValue(id.toString(QUuid::WithBraces));
        query.addBindValue(QDateTime::currentSecsSinceEpoch());
        if (!query.exec())
            qCWarning(lcSettings) << "could not keep a copy of the installationId:" << query.lastError().text();
    }
    return id;
}

bool SettingsStore::installationIdIsNew()
{
    // Settles the id first: one handed out before the database was open
    // is not the installation's yet.
    installationId();
    return installationIdState().madeThisRun;
}

void SettingsStore::configure()
{
    userDirectory();
    commandLineParser().addOption(
            QCommandLineOption(QStringLiteral("debugMode"),
                               QStringLiteral("Debug Mode. Via Environment: Set VX_DEBUGMODE to any value.")));
    commandLineParser().addOption(QCommandLineOption(
            QStringLiteral("cryptoKeyPhrase"),
            QStringLiteral(
                    "Key phrase of stored passwords. Via Environment: set VX_CRYPTO_KEY_PHRASE to desired value"),
            QStringLiteral("phrase")));
    commandLineParser().addOption(
            QCommandLineOption(QStringLiteral("cryptoIv"),
                               QStringLiteral("Initialisation vector of stored passwords, 32 hexadecimal digits. "
                                              "Via Environment: set VX_CRYPTO_IV to desired value"),
                               QStringLiteral("iv")));
}

void SettingsStore::initialize()
{
    AbstractService::initialize();
    m_storeService = registry()->get<StoreService>();
    lockUserDirectory();
    commandLineParser().process(QCoreApplication::arguments());
    warnAboutSecretOptions(commandLineParser());
    // The stored passwords' cipher parameters are deployment settings; they
    // are in force before anybody reads a stored password at store-ready.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        // A reset database is a new file: its tables come back with the
        // migration, so the table check starts again.
        m_settingsTableSeen = false;
        if (account()->storeState() == data::Account::StoreReady) {
            applyCipherParameters();
            // Restores a lost file from the table's copy, or keeps the copy.
            installationId();
        }
    });
}

void SettingsStore::warnAboutSecretOptions(const QCommandLineParser &parser)
{
    // Option name and the variable (without its prefix) that replaces it.
    static const std::pair<const char *, const char *> secretOptions[] = {
            {"proxyPassword", "PROXYPASSWORD"},
            {"cryptoKeyPhrase", "CRYPTO_KEY_PHRASE"},
    };
    const QStringList given = parser.optionNames();
    for (const auto &[option, variable] : secretOptions) {
        if (!given.contains(QLatin1String(option)))
            continue;
        qCWarning(lcSettings).noquote()
                << QStringLiteral("The option --%1 is readable by other local users in the process list; "
                                  "set the variable %2 instead")
                           .arg(QLatin1String(option), envKey(QLatin1String(variable)));
    }
}

void SettingsStore::applyCipherParameters()
{
    const QString phrase = resolveValue(QStringLiteral("cryptoKeyPhrase"), QStringLiteral("crypto~keyPhrase"),
                                        QStringLiteral("CRYPTO_KEY_PHRASE"), QString())
                                   .toString();
    const QString iv = resolveValue(QStringLiteral("cryptoIv"), QStringLiteral("crypto~iv"),
                                    QStringLiteral("CRYPTO_IV"), QString())
                               .toString();
    if (phrase.isEmpty() && iv.isEmpty())
        return;
    util::crypto::setCipherParameters(phrase.isEmpty() ? util::crypto::keyPhrase() : phrase,
                                      iv.isEmpty() ? util::crypto::initialisationVector() : iv.toLatin1());
}

void SettingsStore::stop() {}

void SettingsStore::lockUserDirectory()
{
    if (const QCoreApplication *app = QCoreApplication::instance(); app && app->property("HELP_FLAG_SET").toBool())
        return;
    const QDir dir = userDirectory();
    auto *lock = new QLockFile(dir.absoluteFilePath(kLockFile));
    if (!lock->tryLock(0)) {
        const QString problem = lockErrorText(lock->error());
        delete lock;
        if (!problem.isEmpty())
            failUnwritableUserDirectory(dir.absolutePath(), problem);
        qCDebug(lcSettings) << "userDir is already used";
        std::exit(1);
    }
    util::privatefiles::ensurePrivateFile(dir.absoluteFilePath(kLockFile));
    m_lock = lock;
}

void SettingsStore::releaseUserDirectory()
{
    if (!m_lock)
        return;
    m_lock->unlock();
    delete std::exchange(m_lock, nullptr);
}

bool SettingsStore::isOpen() const
{
    if (!m_storeService || !m_storeService->isOpen())
        return false;
    // A new database file gets its tables from the first migration step;
    // reads before that find nothing instead of failing.
    if (!m_settingsTableSeen)
        m_settingsTableSeen = m_storeService->database().tables().contains(QStringLiteral("settings"));
    return m_settingsTableSeen;
}

QVariant SettingsStore::value(const QString &key, const QVariant &defaultValue)
{
    if (!isOpen())
        return defaultValue;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT value FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(query)) {
        qCCritical(lcSettings).noquote() << "Can't query value for key " + key + ", error:" << query.lastError().text();
        return defaultValue;
    }
    if (query.next())
        return query.value(0);
    return defaultValue;
}

QVariant SettingsStore::lastUpdated(const QString &key)
{
    if (!isOpen())
        return {};
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT updated FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!execQuery(query)) {
        qCCritical(lcSettings).noquote() << "Can't query updated for key " + key + ", error:"
                                         << query.lastError().text();
        return {};
    }
    if (query.next())
        return query.value(0);
    return {};
}

bool SettingsStore::contains(const QString &key)
{
    if (!isOpen())
        return false;
    const auto tx = transaction();
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT * FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    const bool found = execQuery(query) && query.next();
    markSuccess(tx);
    return found;
}

QJsonObject SettingsStore::jsonObject(const QString &key)
{
    const QByteArray bytes = value(key, QByteArray()).toByteArray();
    if (bytes.isEmpty())
        return {};
    return QJsonDocument::fromJson(bytes).object();
}

QStringList SettingsStore::stringList(const QString &key, const QStringList &defaultList)
{
    const QString text = value(key, QString()).toString();
    if (text.isEmpty())
        return defaultList;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    QStringList list;
    if (!doc.isArray())
        return list;
    const QJsonArray array = doc.array();
    for (const QJsonValue &v : array)
        list.append(v.toString());
    return list;
}

bool SettingsStore::cacheContains(const QString &key)
{
    if (!isOpen())
        return false;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT * FROM cache WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    return query.exec() && query.next();
}

QString SettingsStore::cacheValue(const QString &key, const QString &defaultValue)
{
    if (!isOpen())
        return defaultValue;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT value FROM cache WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) {
        qCCritical(lcSettings).noquote() << "Can't query value for key " + key + ", error:" << query.lastError().text();
        return defaultValue;
    }
    if (query.next())
        return query.value(0).toString();
    return defaultValue;
}

bool SettingsStore::isSet(const QString &option, const QString &key, const QString &envName)
{
    if (!option.isEmpty() && commandLineParser().isSet(option))
        return true;
    if (!envName.isEmpty() && state().environment.contains(envKey(envName)))
        return true;
    return !key.isEmpty() && contains(key);
}

QVariant SettingsStore::resolve(const QString &option, const QString &key, const QString &envName,
                                const QVariant &defaultValue, const QVariant &emptyOptionDefault)
{
    QCommandLineParser &parser = commandLineParser();
    if (!option.isEmpty() && parser.isSet(option)) {
        const QStringList values = parser.values(option);
        const QString value = values.isEmpty() ? QString() : values.last();
        if (value.isEmpty())
            return emptyOptionDefault;
        return value;
    }
    if (!envName.isEmpty() && state().environment.contains(envKey(envName)))
        return state().environment.value(envKey(envName));
    if (!key.isEmpty() && contains(key))
        return value(key, QVariant());
    if (!key.isEmpty() && cacheContains(key))
        return cacheValue(key, QString());
    return defaultValue;
}

QVariantMap SettingsStore::groupVariantValues(const QString &group, const QVariantMap &defaults)
{
    if (!isOpen())
        return defaults;
    const auto tx = transaction();
    const QString prefix = group + QLatin1Char('~');
    // Prefix match by substring: LIKE would fold case and treat "_" as a wildcard.
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT value, key FROM settings WHERE substr(key, 1, length(:keyPref)) = :keyPref;"));
    query.bindValue(QStringLiteral(":keyPref"), prefix);
    QVariantMap result;
    if (!execQuery(query)) {
        qCCritical(lcSettings).noquote() << "Can't query values for prefix " + group + ", error:"
                                         << query.lastError().text();
        markSuccess(tx);
        return defaults;
    }
    while (query.next()) {
        QString name = query.value(1).toString();
        name.remove(prefix, Qt::CaseSensitive);
        result.insert(name, query.value(0));
    }
    markSuccess(tx);
    return result.isEmpty() ? defaults : result;
}

QMap<QString, QString> SettingsStore::groupValues(const QString &group, const QMap<QString, QString> &defaults)
{
    QVariantMap variantDefaults;
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        variantDefaults.insert(it.key(), it.value());
    const QVariantMap values = groupVariantValues(group, variantDefaults);
    QMap<QString, QString> result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

bool SettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (!isOpen())
        return false;
    const auto tx = transaction();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QSqlQuery query = prepareQuery(
            contains(key)
                    ? QStringLiteral("UPDATE settings SET value=(:value), updated=(:updated) WHERE key=(:key);")
                    : QStringLiteral(
                            "INSERT OR IGNORE INTO settings (key, value, updated) values(:key, :value, :updated);"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), value);
    query.bindValue(QStringLiteral(":updated"), now);
    const bool ok = execQuery(query);
    if (!ok)
        qCWarning(lcSettings) << "Updating value failed:" << query.lastError().text();
    markSuccess(tx);
    return ok;
}

bool SettingsStore::setString(const QString &key, const QString &value)
{
    return value.isEmpty() ? remove(key) : setValue(key, value);
}

bool SettingsStore::setBool(const QString &key, bool value)
{
    return setValue(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::setInteger(const QString &key, qint64 value)
{
    return setValue(key, QString::number(value));
}

bool SettingsStore::setUnsigned(const QString &key, quint64 value)
{
    return setValue(key, QString::number(value));
}

bool SettingsStore::setStringList(const QString &key, const QStringList &value)
{
    return setValue(key, QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact));
}

bool SettingsStore::setJsonObject(const QString &key, const QJsonObject &value)
{
    return setValue(key, QJsonDocument(value).toJson(QJsonDocument::Compact));
}

bool SettingsStore::setJsonArray(const QString &key, const QJsonArray &value)
{
    return setValue(key, QJsonDocument(value).toJson(QJsonDocument::Compact));
}

bool SettingsStore::setBytes(const QString &key, const QByteArray &value)
{
    return value.isEmpty() ? remove(key) : setValue(key, value);
}

void SettingsStore::keepForThisRun(const QString &key, const QString &value)
{
    m_keptForThisRun.insert(key, value);
}

std::optional<QString> SettingsStore::keptForThisRun(const QString &key) const
{
    const auto it = m_keptForThisRun.constFind(key);
    if (it == m_keptForThisRun.cend())
        return std::nullopt;
    return *it;
}

bool SettingsStore::remove(const QString &key)
{
    const bool group = key.endsWith(QLatin1Char('~'));
    m_keptForThisRun.removeIf(
            [&](const auto &entry) { return group ? entry.key().startsWith(key) : entry.key() == key; });
    if (!isOpen())
        return false;
    QSqlQuery query(database());
    if (key.endsWith(QLatin1Char('~'))) {
        query.prepare(QStringLiteral("DELETE FROM settings WHERE substr(key, 1, length(:key)) = :key"));
    } else {
        query.prepare(QStringLiteral("DELETE FROM settings WHERE key = :key"));
    }
    query.bindValue(QStringLiteral(":key"), key);
    return query.exec();
}

bool SettingsStore::setValues(const QMap<QString, QString> &values)
{
    if (values.isEmpty())
        return true;
    const auto tx = transaction();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!setString(it.key(), it.value()))
            return false;
    }
    markSuccess(tx);
    return true;
}

bool SettingsStore::setIntegers(const QMap<QString, qint64> &values)
{
    if (values.isEmpty())
        return true;
    const auto tx = transaction();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!setInteger(it.key(), it.value()))
            return false;
    }
    markSuccess(tx);
    return true;
}

bool SettingsStore::clearCacheTables()
{
    static const char *const tables[] = {"chatmarker", "chatmessage",     "groupparticipant", "roster",
                                         "journal",    "extensionswitch", "whatsapp"};
    // The tables and the event position go together: a position that
    // survives emptied tables would never fetch their rows again.
    const auto tx = transaction();
    // What the user sent and the server has not answered yet outlives the
    // cache: it waits by roster names until the roster is rebuilt.
    QSqlQuery keep = prepareQuery(QStringLiteral(
            "INSERT OR REPLACE INTO pendingchat(event_id, sender, receiver, content, tmstmp, type)"
            " SELECT c.event_id, s.name, r.name, c.content, c.tmstmp, c.type FROM chatmessage c"
            " JOIN roster s ON s.id = c.sender_id JOIN roster r ON r.id = c.receiver_id WHERE c.type IN (5, 6, 7, 10, 12)"));
    if (!execQuery(keep))
        return false;
    for (const char *table : tables) {
        QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        if (!execQuery(query))
            return false;
    }
    const bool ok = setValues({{QStringLiteral("eventsEvent~lastCached"), QStringLiteral("0")},
                               {QStringLiteral("contacts~lastChangedEvent"), QStringLiteral("0")},
                               {QStringLiteral("client~isInitialized"), QStringLiteral("0")}});
    if (!ok)
        return false;
    markSuccess(tx);
    if (account())
        account()->environment()->setIsInitialized(false);
    return true;
}

} // namespace service
