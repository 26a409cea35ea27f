// Where the stored-password cipher's key phrase and vector come from: the
// option, the variable or the setting, in that order, each part on its own,
// the built-in values otherwise. Each case is a process of its own, since the
// command line and the environment are read once per process.

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "util/crypto.h"

namespace {

// The test program runs itself again as its own child. run() starts the same executable with
// VX_CIPHER_CHILD set, main() then branches to runChild(), and the child prints a "phrase=" and an
// "iv=" line which run() parses back into Parameters. A case with stored settings needs two
// children in sequence on one user directory: the first writes the settings, the second starts
// afresh and reports what it uses. The directory is the only state that passes from one child to
// the next.
const QString kPhraseKey = QStringLiteral("crypto~keyPhrase");
const QString kIvKey = QStringLiteral("crypto~iv");

// The child: starts the settings store on the user directory, optionally
// stores settings for the next run, and prints the cipher parameters in
// force once the store is ready.
int runChild(QCoreApplication &app)
{
    auto *registry = new service::Registry();
    auto *settings = new service::SettingsStore();
    settings->setPriority(10);
    registry->add(settings);
    auto *store = new service::StoreService();
    store->setPriority(15);
    registry->add(store);
    // The log service, not part of this process, names the file at start.
    registry->account()->environment()->setClientDbPath(
            service::SettingsStore::userDirectory().absoluteFilePath(QStringLiteral("client.db")));
    registry->initialize();
    // The state is checked before the spy is made because the store may already be ready when
    // initialize() returns; waiting then would be for a signal that has already gone out. The loop
    // checks again after each signal, since a change of state need not be the one to ready.
    if (registry->account()->storeState() != data::Account::StoreReady) {
        QSignalSpy ready(registry->account().data(), &data::Account::storeStateChanged);
        while (registry->account()->storeState() != data::Account::StoreReady && ready.wait(10000)) {}
    }
    const QString store_ = qEnvironmentVariable("VX_CIPHER_STORE");
    if (!store_.isEmpty()) {
        const QStringList parts = store_.split(QLatin1Char('|'));
        // value() gives an empty string for a part that is not there, and an empty part is not
        // stored. So "|2122..." splits into "" and "2122..." and sets the vector alone.
        if (!parts.value(0).isEmpty())
            settings->setString(kPhraseKey, parts.value(0));
        if (!parts.value(1).isEmpty())
            settings->setString(kIvKey, parts.value(1));
    }
    // The vector goes out as hex because its raw bytes could hold a zero, which would end the %s
    // early, or a newline, which would break the line format run() reads.
    std::printf("phrase=%s\niv=%s\n", qPrintable(util::crypto::keyPhrase()),
                util::crypto::initialisationVector().toHex().constData());
    std::fflush(stdout);
    registry->stop();
    settings->releaseUserDirectory();
    delete registry;
    Q_UNUSED(app);
    return 0;
}

} // namespace

class TstCipherParameters : public QObject
{
    Q_OBJECT

    struct Parameters
    {
        QString phrase;
        // Compared as text with the expected value, so the expected hex has to be in lower case,
        // as toHex() writes it.
        QByteArray iv; // hex
    };

    static Parameters run(const QString &userDir, const QStringList &arguments, const QStringList &variables,
                          const QString &storeForNextRun = QString())
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Values inherited from the shell running the tests would otherwise outrank the setting or
        // replace the built-in values. They are removed before the case's own variables are
        // inserted below.
        env.remove(QStringLiteral("VX_CRYPTO_KEY_PHRASE"));
        env.remove(QStringLiteral("VX_CRYPTO_IV"));
        env.insert(QStringLiteral("VX_USERDIR"), userDir);
        env.insert(QStringLiteral("VX_CIPHER_CHILD"), QStringLiteral("1"));
        if (!storeForNextRun.isEmpty())
            env.insert(QStringLiteral("VX_CIPHER_STORE"), storeForNextRun);
        // Only the first "=" separates name from value: "A=b=c" sets A to "b=c".
        for (const QString &variable : variables)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        Parameters result;
        // A child that does not start, takes longer than 30 s or exits with an error yields empty
        // Parameters, which the caller's comparisons then report.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return result;
        // Lines with neither prefix are skipped, so other output of the services on stdout does no
        // harm. The offsets 7 and 3 are the lengths of "phrase=" and "iv=".
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("phrase="))
                result.phrase = QString::fromLocal8Bit(line.mid(7));
            else if (line.startsWith("iv="))
                result.iv = line.mid(3);
        }
        return result;
    }

private slots:
    void sources_data()
    {
        const QString optionPhrase = QStringLiteral("phrase-of-the-option");
        const QString variablePhrase = QStringLiteral("phrase-of-the-variable");
        const QString settingPhrase = QStringLiteral("phrase-of-the-setting");
        // Each vector is 32 hex digits, 16 bytes, and the three ranges do not overlap (01 to 10,
        // 11 to 20, 21 to 30), so a failed comparison shows which source won.
        const QString optionIv = QStringLiteral("0102030405060708090a0b0c0d0e0f10");
        const QString variableIv = QStringLiteral("1112131415161718191a1b1c1d1e1f20");
        const QString settingIv = QStringLiteral("2122232425262728292a2b2c2d2e2f30");
        // Taken in the parent process, which starts no settings store, so no stored setting can
        // enter into the expected defaults.
        const QString defaultPhrase = util::crypto::keyPhrase();
        const QString defaultIv = QString::fromLatin1(util::crypto::initialisationVector().toHex());

        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("iv");
        QTest::newRow("built-in values") << QString() << QStringList() << QStringList() << defaultPhrase << defaultIv;
        QTest::newRow("setting") << settingPhrase + QLatin1Char('|') + settingIv << QStringList() << QStringList()
                                 << settingPhrase << settingIv;
        QTest::newRow("variable over setting") << settingPhrase + QLatin1Char('|') + settingIv << QStringList()
                                               << QStringList{QStringLiteral("VX_CRYPTO_KEY_PHRASE=") + variablePhrase,
                                                              QStringLiteral("VX_CRYPTO_IV=") + variableIv}
                                               << variablePhrase << variableIv;
        QTest::newRow("option over variable and setting")
                << settingPhrase + QLatin1Char('|') + settingIv
                << QStringList{QStringLiteral("--cryptoKeyPhrase"), optionPhrase, QStringLiteral("--cryptoIv"),
                               optionIv}
                << QStringList{QStringLiteral("VX_CRYPTO_KEY_PHRASE=") + variablePhrase,
                               QStringLiteral("VX_CRYPTO_IV=") + variableIv}
                << optionPhrase << optionIv;
        // Here the sources are mixed: the phrase comes from the option while the vector, the only
        // part stored, comes from the setting. Code that took both parts from the first source
        // offering either would fail this row.
        QTest::newRow("each part from its own source")
                << QLatin1Char('|') + settingIv << QStringList{QStringLiteral("--cryptoKeyPhrase"), optionPhrase}
                << QStringList() << optionPhrase << settingIv;
        QTest::newRow("only the vector given")
                << QString() << QStringList() << QStringList{QStringLiteral("VX_CRYPTO_IV=") + variableIv}
                << defaultPhrase << variableIv;
    }

    void sources()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(QString, phrase);
        QFETCH(QString, iv);
        QTemporaryDir dir;
        // The storing run gets no options or variables. Its phrase is only checked for being
        // there, as a sign that the child ran to its end; the values themselves are judged in the
        // second run.
        if (!stored.isEmpty())
            QCOMPARE(run(dir.path(), {}, {}, stored).phrase.isEmpty(), false);
        const Parameters used = run(dir.path(), arguments, variables);
        QCOMPARE(used.phrase, phrase);
        QCOMPARE(QString::fromLatin1(used.iv), iv);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The branch comes after the application object, which the child's wait for the store needs
    // for its event loop, and before qExec(), which would take options such as --cryptoIv for its
    // own and run the test again inside the child.
    if (qEnvironmentVariableIsSet("VX_CIPHER_CHILD"))
        return runChild(app);
    TstCipherParameters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cipherparameters.moc"
