#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Every QML document that code names by string (panes, login views, toasts,
// popups, settings sections, loader sources) must be in the resources: a
// name without its file fails only when a user reaches it.
class TstViewDocuments : public QObject
{
    Q_OBJECT

    struct Reference
    {
        QString document; // resource path below ":/"
        QString origin; // file that names it
    };

    QString m_source = QStringLiteral(VX_SOURCE_DIR);

    // Documents of areas that this build does not hold yet; each area adds
    // its files and takes its names off this list. A listed name whose file
    // exists fails as well, so the list cannot go stale.
    static QSet<QString> notYetBuilt()
    {
        QSet<QString> names;
        static const char *const documents[] = {
                "view/AndroidSwipeControlCallLayout.qml",
                "view/IncomingDoorbellCallLayout.qml",
                "view/mainContent/datev/SelectSddEntry.qml",
                "view/mainContent/settings/AndroidNotificationSettings.qml",
                "view/mainContent/settings/AppleAddressbookSettings.qml",
                "view/mainContent/settings/DatevSettings.qml",
                "view/mainContent/settings/OutlookSettings.qml",
        };
        for (const char *name : documents)
            names.insert(QString::fromLatin1(name));
        return names;
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QStringList sourceFiles(const QStringList &suffixes) const
    {
        QStringList files;
        QDirIterator it(m_source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(m_source).relativeFilePath(path);
            if (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("build"))
                || relative.startsWith(QLatin1String("bench/")) || relative.startsWith(QLatin1String("tools/"))
                || relative.contains(QLatin1String("node_modules")) || relative.startsWith(QLatin1Char('.')))
                continue;
            for (const QString &suffix : suffixes) {
                if (relative.endsWith(suffix)) {
                    files.append(relative);
                    break;
                }
            }
        }
        files.sort();
        return files;
    }

    // A name in a view is relative to the view's folder, or to view/ when
    // the main window's loaders open it (popups, toasts), or a resource path
    // when it says so.
    QString resolveFromView(const QString &document, const QString &name) const
    {
        if (name.startsWith(QLatin1String("qrc:/")))
            return name.mid(5);
        // The loader's own calls name resource paths.
        if (name.startsWith(QLatin1String("view/")))
            return name;
        const QString local = QDir::cleanPath(QFileInfo(document).path() + QLatin1Char('/') + name);
        if (QFile::exists(QStringLiteral(":/") + local) || !name.contains(QLatin1Char('/')))
            return local;
        return QDir::cleanPath(QStringLiteral("view/") + name);
    }

    // A name in C++ is a resource path ("view/...", "Main.qml") or, for the
    // toasts and popups the main window opens, relative to view/.
    static QString resolveFromCode(const QString &name)
    {
        if (name.startsWith(QLatin1String("view/")) || !name.contains(QLatin1Char('/')))
            return name;
        return QStringLiteral("view/") + name;
    }

    QList<Reference> references() const
    {
        QList<Reference> found;
        const QRegularExpression literal(QStringLiteral("[\"']([A-Za-z0-9_./:-]+\\.qml)[\"']"));

        for (const QString &file : sourceFiles({QStringLiteral(".cpp"), QStringLiteral(".h")})) {
            const QString text = read(m_source + QLatin1Char('/') + file);
            for (auto it = literal.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (name.startsWith(QLatin1Char('.')))
                    continue; // a suffix compared with, not a document
                found.append({resolveFromCode(name), file});
            }
        }
        for (const QString &file : sourceFiles({QStringLiteral(".qml")})) {
            const QString text = read(m_source + QLatin1Char('/') + file);
            for (auto it = literal.globalMatch(text); it.hasNext();)
                found.append({resolveFromView(file, it.next().captured(1)), file});
        }

        // Names put together at run time.
        const QString mainForm = QStringLiteral("view/MainForm.qml");
        const QRegularExpression pane(QStringLiteral("loadPane\\(\"(\\w+)\""));
        for (auto it = pane.globalMatch(read(m_source + QLatin1Char('/') + mainForm)); it.hasNext();)
            found.append({QStringLiteral("view/%1.qml").arg(it.next().captured(1)), mainForm});

        const QString login = QStringLiteral("ui/auth/logincontroller.cpp");
        const QString loginText = read(m_source + QLatin1Char('/') + login);
        const QRegularExpression loginView(QStringLiteral("viewState\\(\\w+, \"(\\w+)\"\\)"));
        for (auto it = loginView.globalMatch(loginText); it.hasNext();)
            found.append({QStringLiteral("view/auth/%1.qml").arg(it.next().captured(1)), login});
        const QRegularExpression firstView(QStringLiteral("m_view = QStringLiteral\\(\"(\\w+)\"\\)"));
        const QString first =
                firstView.match(read(m_source + QStringLiteral("/ui/auth/logincontroller.h"))).captured(1);
        found.append({QStringLiteral("view/auth/%1.qml").arg(first), QStringLiteral("ui/auth/logincontroller.h")});

        const QString settings = QStringLiteral("view/mainContent/settings/SettingsView.qml");
        const QRegularExpression section(QStringLiteral("SectionLoader \\{([^}]*)\\}"));
        const QRegularExpression objectName(QStringLiteral("objectName: \"(\\w+)\""));
        const QRegularExpression ownName(QStringLiteral("\\bname: \"(\\w+)\""));
        for (auto it = section.globalMatch(read(m_source + QLatin1Char('/') + settings)); it.hasNext();) {
            const QString body = it.next().captured(1);
            QString name = ownName.match(body).captured(1);
            if (name.isEmpty())
                name = objectName.match(body).captured(1);
            if (!name.isEmpty())
                found.append({QStringLiteral("view/mainContent/settings/%1.qml").arg(name), settings});
        }
        return found;
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(vx_resources); }

    void everyNamedDocumentIsInTheResources()
    {
        const QList<Reference> all = references();
        // The extractors must see the names they were written for.
        QVERIFY(all.size() > 50);
        for (const char *expected :
             {"view/MainLayout.qml", "view/WrongCredentials.qml", "view/auth/NoCredentials.qml",
              "view/auth/AuthProxySettings.qml", "view/vxComponents/DebugModeToast.qml",
              "view/mainContent/settings/ShortcutSettings.qml", "view/vxComponents/RequestPopup.qml"}) {
            QVERIFY2(std::any_of(all.cbegin(), all.cend(),
                                 [&](const Reference &r) { return r.document == QLatin1String(expected); }),
                     expected);
        }

        const QSet<QString> pending = notYetBuilt();
        QStringList missing;
        QSet<QString> named;
        for (const Reference &reference : all) {
            named.insert(reference.document);
            if (!QFile::exists(QStringLiteral(":/") + reference.document) && !pending.contains(reference.document))
                missing.append(reference.document + QStringLiteral(" (named in ") + reference.origin
                               + QLatin1Char(')'));
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + missing.join(QLatin1Char('\n'))));

        QStringList stale;
        for (const QString &name : pending) {
            if (QFile::exists(QStringLiteral(":/") + name) || !named.contains(name))
                stale.append(name);
        }
        stale.sort();
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("take these off the list of documents not built yet:\n")
                                             + stale.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstViewDocuments)
#include "tst_viewdocuments.moc"
