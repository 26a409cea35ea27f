#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The program in each of its six languages, as a user switches them: the
// real vesmor_Client signed in to the test server (the demo's colleagues,
// chats, journal and a desk phone with two calls), on a display of its own.
// A user script (languageprobe.qml) reports the texts the window shows and
// saves pictures of it; after each run it chooses the next language in the
// language setting, and the test starts the program again, which then
// speaks that language. The languages are visited in chains that begin on
// an English desktop, each chain a test run of its own (CTest runs them side
// by side, each with its own server, user directory and display). The
// pictures of the German and French window (main window, call, chat,
// journal, settings, at the usual and at the smallest window size), and of
// the English one to compare them with, are kept in <build>/screenshots;
// the English chat is also main-window.png, and main-window-small.png its
// copy at 960 pixels wide.
class TstLanguagesE2e : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;
    QString m_userDir;
    QString m_caDir;
    QString m_host;
    QString m_shots;
    QByteArray m_probeSource;
    QProcess m_server;

    struct Run
    {
        QProcess process;
        QByteArray output;

        // The values of the reports "LANGUAGE <what> <values>" so far.
        QStringList reports(const QString &what)
        {
            output += process.readAllStandardOutput();
            QStringList found;
            const QByteArray key = "LANGUAGE " + what.toUtf8() + ' ';
            for (const QByteArray &line : output.split('\n')) {
                const qsizetype at = line.indexOf(key);
                if (at >= 0)
                    found.append(QString::fromUtf8(line.mid(at + key.size())).trimmed());
            }
            return found;
        }

        QByteArray tail(int lines = 60)
        {
            output += process.readAllStandardOutput();
            const QList<QByteArray> all = output.split('\n');
            return all.mid(qMax(0, int(all.size()) - lines)).join('\n');
        }
    };

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_USERDIR"), m_userDir);
        env.insert(QStringLiteral("PATH"),
                   m_dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // The probe reads the number of pictures taken from a file.
        env.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        // A desktop in English: the first start chooses English.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("FONTCONFIG_PATH"));
        env.remove(QStringLiteral("BROWSER"));
        return env;
    }

    // One start of the program until its script has visited the views and
    // switched to the next language; the program is then ended as the
    // desktop's log-out would.
    // The probe opens its next view once the file holds the number of
    // pictures taken so far.
    bool writeTaken(int pictures) const
    {
        QSaveFile file(m_dir.filePath(QStringLiteral("taken")));
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(pictures)) > 0 && file.commit();
    }

    // `keep`: the pictures and texts of the run are saved.
    bool runClient(Run &run, const QStringList &arguments, const QString &views, const QString &next, bool keep)
    {
        const QString probe = m_dir.filePath(QStringLiteral("probe.qml"));
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeTaken(0)) {
            qWarning().noquote() << "cannot write the probe" << probe;
            return false;
        }
        QByteArray source = m_probeSource;
        source.replace("NEXT_LANGUAGE", next.toUtf8());
        source.replace("\"VIEWS\"", '"' + views.toUtf8() + '"');
        source.replace("TAKEN_FILE", m_dir.filePath(QStringLiteral("taken")).toUtf8());
        source.replace("\"PICTURES\"", keep ? "\"keep\"" : "\"none\"");
        file.write(source);
        file.close();

        run.process.setProcessEnvironment(environment());
        run.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The test CA joins the system's trust store in a mount namespace of
        // the program's own; the shell execs, so the process is the program.
        run.process.start(QStringLiteral("unshare"),
                          QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""), m_caDir,
                                      m_program, QStringLiteral("--script"), probe}
                                  + arguments);
        QElapsedTimer timer;
        timer.start();
        int pictures = 0;
        while (timer.elapsed() < 240000 && run.process.state() != QProcess::NotRunning) {
            // The window of each visit as X shows it.
            const QStringList visits = run.reports(QStringLiteral("visit"));
            const int taken = pictures;
            for (; pictures < visits.size(); ++pictures) {
                if (!keep)
                    continue;
                const QStringList place = visits[pictures].split(QLatin1Char(' '));
                const QImage image = QGuiApplication::primaryScreen()
                                             ->grabWindow(0, place.value(1).toInt(), place.value(2).toInt(),
                                                          place.value(3).toInt(), place.value(4).toInt())
                                             .toImage();
                const QString name = run.reports(QStringLiteral("language")).value(0) + QLatin1Char('-')
                                     + place.value(0) + QStringLiteral(".png");
                if (image.isNull() || !image.save(QDir(m_shots).filePath(name)))
                    qWarning().noquote() << "no picture" << name;
                else if (name == QLatin1String("en-chat.png"))
                    saveMainWindow(image);
            }
            if (pictures != taken && !writeTaken(pictures)) {
                qWarning() << "cannot tell the probe the pictures are taken";
                return false;
            }
            if (!run.reports(QStringLiteral("switched")).isEmpty()) {
                ::kill(pid_t(run.process.processId()), SIGTERM);
                const bool finished = run.process.waitForFinished(60000);
                if (finished && run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0)
                    return true;
                qWarning().noquote() << "the program did not end cleanly on SIGTERM (finished:" << finished
                                     << "status:" << run.process.exitStatus() << "code:" << run.process.exitCode()
                                     << "); it printed last:\n"
                                     << run.tail();
                return false;
            }
            QTest::qWait(50);
        }
        qWarning().noquote() << "the program did not finish its visit; it printed last:\n" << run.tail();
        return false;
    }

    // The English window with a chat open, at the size of a first start, is
    // the main-window picture; its copy at 960 pixels wide is the one
    // docs/main-window.png shows (saved at the highest compression).
    void saveMainWindow(const QImage &image) const
    {
        const QDir shots(m_shots);
        if (!image.save(shots.filePath(QStringLiteral("main-window.png")))
            || !image.scaledToWidth(960, Qt::SmoothTransformation)
                        .save(shots.filePath(QStringLiteral("main-window-small.png")), nullptr, 0))
            qWarning().noquote() << "no picture main-window.png";
    }

    QString storedLanguage() const
    {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.setDatabaseName(QDir(m_userDir).filePath(QStringLiteral("client.db")));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("SELECT value FROM settings WHERE key = 'language~suffix'"));
                if (query.next())
                    value = query.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("settings"));
        return value;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString build = qEnvironmentVariable("VX_TEST_BINARY_DIR");
        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR");
        m_program = build + QStringLiteral("/desktop-app/vesmor_Client");
        QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
            QSKIP("no mount namespace possible here (unshare -rm refused): the test CA cannot join the system's trust store");
        m_shots = build + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(m_shots));
        m_userDir = m_dir.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(m_userDir));

        // The demo's test server: colleagues, their chats, the journal and
        // a desk phone with two calls once the user is signed in.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(build + QStringLiteral("/tests/support/vx_testserver_app"),
                       {QStringLiteral("--signin"), QStringLiteral("--contacts"),
                        source + QStringLiteral("/scripts/demo-contacts.json"), QStringLiteral("--chats"),
                        source + QStringLiteral("/scripts/demo-chats.json"), QStringLiteral("--journal-file"),
                        source + QStringLiteral("/scripts/demo-journal.json"), QStringLiteral("--calls")});
        QVERIFY2(m_server.waitForStarted(30000), qPrintable(m_server.errorString()));
        QByteArray out;
        QString caFile;
        QVERIFY(QTest::qWaitFor(
                [&] {
                    out += m_server.readAllStandardOutput();
                    for (const QByteArray &line : out.split('\n')) {
                        if (line.startsWith("SIGNIN "))
                            m_host = QString::fromUtf8(line.mid(7)).trimmed();
                        if (line.startsWith("READY "))
                            caFile = QString::fromUtf8(line).split(QLatin1Char(' ')).value(2);
                    }
                    return !caFile.isEmpty() || m_server.state() == QProcess::NotRunning;
                },
                60000));
        QVERIFY2(!caFile.isEmpty() && !m_host.isEmpty(), out.constData());

        // The system's certificate directory with the test CA added under
        // its subject hash.
        m_caDir = m_dir.filePath(QStringLiteral("certs"));
        QVERIFY(QDir().mkpath(m_caDir));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"),
                                   {QStringLiteral("-a"), QStringLiteral("/etc/ssl/certs/."), m_caDir}),
                 0);
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"),
                                               QStringLiteral("-noout"), QStringLiteral("-in"), caFile});
        QVERIFY(hash.waitForFinished(30000) && hash.exitCode() == 0);
        QVERIFY(QFile::copy(caFile, m_caDir + QLatin1Char('/')
                                            + QString::fromLatin1(hash.readAllStandardOutput().trimmed())
                                            + QStringLiteral(".0")));
        const QString ca = m_dir.filePath(QStringLiteral("ca.pem"));
        QVERIFY(QFile::copy(caFile, ca));

        // The desktop's URL handler follows the sign-in like a browser whose
        // user is signed in already.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
        QFile browser(m_dir.filePath(QStringLiteral("bin/xdg-open")));
        QVERIFY(browser.open(QIODevice::WriteOnly));
        browser.write("#!/bin/sh\nexec curl -fsS -L --max-redirs 5 --cacert '" + ca.toUtf8()
                      + "' -o /dev/null \"$1\"\n");
        browser.close();
        browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QFile probe(source + QStringLiteral("/tests/desktop-app/languageprobe.qml"));
        QVERIFY(probe.open(QIODevice::ReadOnly));
        m_probeSource = probe.readAll();
    }

    void cleanupTestCase()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(30000);
        }
    }

    // Each run speaks the language the previous one chose; the first one
    // that of the desktop. Texts of the settings view (the list of its
    // pages) and of the plural forms of counts show the language, and the
    // English texts are gone. A chain's steps: the language spoken and the
    // views visited; "check" visits the settings view and keeps no pictures
    // (the English start of a chain whose English pictures another chain
    // keeps). Every language is spoken after a switch in one of the chains.
    void everyLanguageAfterARestart_data()
    {
        QTest::addColumn<QStringList>("steps");
        const QString tour = QStringLiteral("tour");
        const QString check = QStringLiteral("check");
        const QString settings = QStringLiteral("settings");
        QTest::newRow("en-de") << QStringList{QStringLiteral("en ") + tour, QStringLiteral("de ") + tour};
        QTest::newRow("en-fr") << QStringList{QStringLiteral("en ") + check, QStringLiteral("fr ") + tour};
        QTest::newRow("en-es-it-nl") << QStringList{QStringLiteral("en ") + check, QStringLiteral("es ") + settings,
                                                    QStringLiteral("it ") + settings, QStringLiteral("nl ") + settings};
    }

    void everyLanguageAfterARestart()
    {
        QFETCH(QStringList, steps);
        struct Language
        {
            QStringList texts;
            QStringList plurals;
        };
        const QHash<QString, Language> languages{
                {QStringLiteral("en"),
                 {{QStringLiteral("Look and Feel"), QStringLiteral("Profile Settings")},
                  {QStringLiteral("1 participant"), QStringLiteral("3 participants"), QStringLiteral("1 missed call"),
                   QStringLiteral("2 missed calls")}}},
                {QStringLiteral("de"),
                 {{QStringLiteral("Darstellung"), QStringLiteral("Profileinstellungen")},
                  {QStringLiteral("1 Teilnehmer"), QStringLiteral("3 Teilnehmer"), QStringLiteral("1 verpasster Anruf"),
                   QStringLiteral("2 verpasste Anrufe")}}},
                {QStringLiteral("fr"),
                 {{QStringLiteral("Apparence"), QStringLiteral("Paramètres des profils")},
                  {QStringLiteral("1 participant"), QStringLiteral("3 participants"), QStringLiteral("1 appel manqué"),
                   QStringLiteral("2 appels manqués")}}},
                {QStringLiteral("es"),
                 {{QStringLiteral("Apariencia"), QStringLiteral("Ajustes de perfiles")},
                  {QStringLiteral("1 participante"), QStringLiteral("3 participantes"),
                   QStringLiteral("1 llamada perdida"), QStringLiteral("2 llamadas perdidas")}}},
                {QStringLiteral("it"),
                 {{QStringLiteral("Aspetto"), QStringLiteral("Impostazioni profili")},
                  {QStringLiteral("1 partecipante"), QStringLiteral("3 partecipanti"),
                   QStringLiteral("1 chiamata persa"), QStringLiteral("2 chiamate perse")}}},
                {QStringLiteral("nl"),
                 {{QStringLiteral("Weergave"), QStringLiteral("Profielinstellingen")},
                  {QStringLiteral("1 deelnemer"), QStringLiteral("3 deelnemers"), QStringLiteral("1 gemist gesprek"),
                   QStringLiteral("2 gemiste gesprekken")}}},
        };
        // The last language of all chooses English again.
        const QStringList order{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("nl")};
        const QString tour = QStringLiteral("main call chat journal settings small small-call small-chat "
                                            "small-journal small-settings");
        const QStringList english = languages.value(QStringLiteral("en")).texts;
        QVERIFY(steps.value(0).startsWith(QLatin1String("en ")));
        for (int i = 0; i < steps.size(); ++i) {
            const QString code = steps[i].section(QLatin1Char(' '), 0, 0);
            const QString visits = steps[i].section(QLatin1Char(' '), 1);
            QVERIFY2(languages.contains(code), qPrintable(code));
            const Language &language = languages[code];
            // Each chain's last language chooses the one after it.
            const QString next = i + 1 < steps.size() ? steps[i + 1].section(QLatin1Char(' '), 0, 0)
                                                      : order.value(order.indexOf(code) + 1, order.first());
            const bool keep = visits != QLatin1String("check");
            const QString views = visits == QLatin1String("tour") ? tour : QStringLiteral("settings");
            Run run;
            // The first start signs in; the later ones use the stored details.
            const QStringList arguments = i == 0 ? QStringList{QStringLiteral("--server"), m_host} : QStringList();
            QElapsedTimer took;
            took.start();
            QVERIFY2(runClient(run, arguments, views, next, keep), qPrintable(code));
            qInfo().noquote() << code << "run:" << took.elapsed() << "ms";
            QCOMPARE(run.reports(QStringLiteral("language")), QStringList{code});
            const QStringList unsettled = run.reports(QStringLiteral("unsettled"));
            if (!unsettled.isEmpty())
                qWarning().noquote() << code
                                     << "views pictured before they settled:" << unsettled.join(QLatin1Char(' '));

            // What each view showed, for review beside the pictures.
            if (keep) {
                QFile texts(QDir(m_shots).filePath(code + QStringLiteral("-texts.txt")));
                QVERIFY(texts.open(QIODevice::WriteOnly | QIODevice::Truncate));
                texts.write((run.reports(QStringLiteral("text"))
                             + run.reports(QStringLiteral("clipped"))
                                       .replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                         QStringLiteral("shortened: ")))
                                    .join(QLatin1Char('\n'))
                                    .toUtf8());
                texts.close();
            }
            QStringList shown;
            for (const QString &report : run.reports(QStringLiteral("text")))
                shown << report.section(QLatin1Char(' '), 1, -1);
            for (const QString &text : language.texts)
                QVERIFY2(shown.contains(text), qPrintable(code + QLatin1String(": no ") + text));
            if (code != QLatin1String("en")) {
                for (const QString &text : english)
                    QVERIFY2(!shown.contains(text), qPrintable(code + QLatin1String(": ") + text));
            }
            QStringList plurals;
            for (const QString &report : run.reports(QStringLiteral("plural")))
                plurals << report.section(QLatin1Char(' '), 1, -1);
            QCOMPARE(plurals, language.plurals);
            // The choice of the next language is stored for the next start.
            QCOMPARE(storedLanguage(), next);
        }
    }
};

QTEST_MAIN(TstLanguagesE2e)
#include "tst_languages_e2e.moc"
