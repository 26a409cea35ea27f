#pragma once

#include <QCommandLineParser>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <optional>

#include "service/store/abstractstore.h"
#include "util/serviceref.h"

class QLockFile;

namespace service {

class StoreService;

// Typed settings in the table `settings` of the client database, resolved
// from command-line option, "VX_" environment variable, table, legacy cache
// table and default. Also owns the process-wide command-line parser, the
// environment snapshot, the user directory with its lock and the
// installation id.
class SettingsStore : public store::AbstractStore
{
    Q_OBJECT
public:
    SettingsStore();
    ~SettingsStore() override;

    static QCommandLineParser &commandLineParser();
    static QProcessEnvironment processEnvironment();
    static QDir userDirectory();
    static bool isUserDirectoryLocked();
    static QUuid installationId();
    // Whether this run made the installation's id because no earlier run's
    // id was found (neither the file nor the table's copy): nothing kept
    // under the id, in the keyring or elsewhere, can come from before.
    static bool installationIdIsNew();

    // Gives the user directory up: the program's very last step, after the
    // stop sequence has closed the database, so that a copy started next
    // (a restart) never has client.db open at the same time as this one.
    void releaseUserDirectory();

    QDir userDir() const { return userDirectory(); }

    QVariant value(const QString &key, const QVariant &defaultValue = {});
    QVariant lastUpdated(const QString &key);
    bool contains(const QString &key);
    QJsonObject jsonObject(const QString &key);
    QStringList stringList(const QString &key, const QStringList &defaultList = {});
    bool cacheContains(const QString &key);
    QString cacheValue(const QString &key, const QString &defaultValue = {});

    bool isSet(const QString &option, const QString &key, const QString &envName);
    QVariant resolve(const QString &option, const QString &key, const QString &envName, const QVariant &defaultValue,
                     const QVariant &emptyOptionDefault);
    QVariant resolveValue(const QString &option, const QString &key, const QString &envName,
                          const QVariant &defaultValue)
    {
        return resolve(option, key, envName, defaultValue, defaultValue);
    }

    QMap<QString, QString> groupValues(const QString &group, const QMap<QString, QString> &defaults = {});
    QVariantMap groupVariantValues(const QString &group, const QVariantMap &defaults = {});

    bool setValue(const QString &key, const QVariant &value);
    bool setString(const QString &key, const QString &value);
    bool setBool(const QString &key, bool value);
    bool setInteger(const QString &key, qint64 value);
    bool setUnsigned(const QString &key, quint64 value);
    bool setStringList(const QString &key, const QStringList &value);
    bool setJsonObject(const QString &key, const QJsonObject &value);
    bool setJsonArray(const QString &key, const QJsonArray &value);
    bool setBytes(const QString &key, const QByteArray &value);

    // Removes exactly `key`; a prefix ending in "~" removes that whole group.
    bool remove(const QString &key);

    // A value for this run only, never written (secrets no keyring took).
    // remove() drops it like a stored row of the same key.
    void keepForThisRun(const QString &key, const QString &value);
    std::optional<QString> keptForThisRun(const QString &key) const;

    bool setValues(const QMap<QString, QString> &values);
    bool setIntegers(const QMap<QString, qint64> &values);

    bool clearCacheTables();
    // Hands the configured key phrase and vector of stored passwords to the
    // cipher; the built-in ones stay when none is configured.
    void applyCipherParameters();

    // Warns about every option of the parser that carries a password or key
    // phrase: process arguments are readable by other local users, the
    // environment variables are not.
    static void warnAboutSecretOptions(const QCommandLineParser &parser);

public slots:
    void initialize() override;
    void configure() override;
    void stop() override;

private:
    bool isOpen() const;
    void lockUserDirectory();

    util::ServiceRef<StoreService> m_storeService;
    mutable bool m_settingsTableSeen = false;
    QLockFile *m_lock = nullptr;
    QHash<QString, QString> m_keptForThisRun;
};

} // namespace service
