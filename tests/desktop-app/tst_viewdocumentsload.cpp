#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <private/qqmlcontext_p.h>
#include <private/qqmlcontextdata_p.h>
#include <private/qqmlmetatype_p.h>

#include "desktop-app/kxapplication.h"
#include "service/log/loggingservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/mainformcontroller.h"
#include "ui/uiloader.h"

// Every view document compiles in the program's own engine: the program's
// application object runs its set-up (the services and controllers of the
// composition root with their context properties, the registered types, the
// import path, the control style, Main.qml with its window), and each
// document of the resources is then loaded as a component there. A document
// that does not load, and any warning of the engine on the way, fails.
class TstViewDocumentsLoad : public QObject
{
    Q_OBJECT
public:
    explicit TstViewDocumentsLoad(KxApplication *app) : m_app(app) {}

    // Connected before the set-up, so that the warnings of Main.qml's
    // first load count too.
    void watch()
    {
        connect(m_app->registry(), &service::Registry::initialized, this, [this] {
            QQmlEngine *engine = m_app->registry()->get<ui::UILoader>()->engine();
            connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
                for (const QQmlError &warning : warnings)
                    m_warnings << warning.toString();
            });
        });
    }

private slots:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_app->registry()->get<ui::UILoader>()->engine()->rootObjects().size() > 0, 30000);
        m_engine = m_app->registry()->get<ui::UILoader>()->engine();
    }

    // The set-up shows the window (the sign-in, with no account yet)
    // without a warning of the engine.
    void theWindowOpensWithoutWarnings()
    {
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
    }

    // Every name a view reads from the program is one the program
    // publishes, with the member the view uses; a view guards only names
    // that other platforms publish (tools/lint-views --published). What is
    // published is read from the engine the set-up filled: the root
    // context's properties and the singletons of the program's modules, each
    // with its object's metaobject.
    void theViewsUseOnlyWhatTheProgramPublishes()
    {
        QJsonArray properties;
        QQmlContext *root = m_engine->rootContext();
        const QQmlRefPointer<QQmlContextData> data = QQmlContextData::get(root);
        const QQmlContextPrivate *context = QQmlContextPrivate::get(root);
        for (int i = 0; i < context->numPropertyValues(); ++i) {
            const QString name = data->propertyName(data->numIdValues() + i);
            const QVariant value = context->propertyValue(i);
            QObject *object = value.value<QObject *>();
            QJsonObject entry{{QStringLiteral("name"), name}};
            if (object) {
                entry.insert(QStringLiteral("class"), QString::fromLatin1(object->metaObject()->className()));
                entry.insert(QStringLiteral("members"), members(object->metaObject()));
            } else {
                entry.insert(QStringLiteral("class"), QString::fromLatin1(value.typeName()));
            }
            properties.append(entry);
        }
        QVERIFY2(properties.size() > 40, "the root context holds too few names");

        QJsonArray singletons;
        QJsonObject types;
        for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
            if (type.module().isEmpty() || type.elementName().isEmpty())
                continue;
            QJsonArray names = types.value(type.module()).toArray();
            names.append(type.elementName());
            types.insert(type.module(), names);
            const QMetaObject *meta = type.metaObject();
            if (type.isSingleton() && !type.isComposite() && meta && QByteArray(meta->className()).contains("::"))
                singletons.append(QJsonObject{{QStringLiteral("name"), type.elementName()},
                                              {QStringLiteral("module"), type.module()},
                                              {QStringLiteral("class"), QString::fromLatin1(meta->className())},
                                              {QStringLiteral("members"), members(meta)}});
        }

        // Left in the test's working folder, for the lint to be run again by
        // hand: tools/lint-views --published published-names.json.
        QFile file(QDir::current().absoluteFilePath(QStringLiteral("published-names.json")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("contextProperties"), properties},
                                             {QStringLiteral("singletons"), singletons},
                                             {QStringLiteral("types"), types}})
                           .toJson());
        file.close();

        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "VX_TEST_SOURCE_DIR is not set");
        QProcess lint;
        lint.setProcessChannelMode(QProcess::MergedChannels);
        lint.start(QStringLiteral("python3"), {source + QStringLiteral("/tools/lint-views"),
                                               QStringLiteral("--published"), file.fileName(), source});
        QVERIFY2(lint.waitForFinished(120000), "the lint did not end");
        const QByteArray output = lint.readAll();
        if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0) {
            std::fputs(output.constData(), stdout);
            QFAIL("the views above name what the program does not publish");
        }
    }

    // Qt Quick's dialog module and its libraries come with the first file
    // dialog opened, not with the window and its settings layer, which hold
    // the dialogs' openers. (Before the documents below are all loaded.)
    void theDialogModuleComesWithTheFirstOpenedDialog()
    {
        const auto mainForm = m_app->registry()->get<ui::MainFormController>();
        QTRY_VERIFY_WITH_TIMEOUT(mainForm->settingsLoaded(), 30000);
        QVERIFY2(!mapsLibrary("libQt6QuickDialogs2"), "mapped with the window");

        auto *window = qobject_cast<QQuickWindow *>(m_app->registry()
                                                            ->get<ui::UILoader>()
                                                            ->engine()
                                                            ->rootObjects()
                                                            .constFirst()
                                                            ->property("mainForm")
                                                            .value<QObject *>());
        QVERIFY(window);
        QQmlComponent component(m_engine,
                                ui::UILoader::resourceUrl(QStringLiteral("view/vxComponents/LazyFileDialog.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> lazy(component.create());
        QVERIFY(lazy);
        qobject_cast<QQuickItem *>(lazy.get())->setParentItem(window->contentItem());
        QVERIFY2(!mapsLibrary("libQt6QuickDialogs2"), "mapped with the dialog's opener");

        for (const bool folder : {false, true}) {
            lazy->setProperty("selectFolder", folder);
            QVERIFY(QMetaObject::invokeMethod(lazy.get(), "open", Q_ARG(QVariant, QVariant())));
            QObject *dialog = lazy->property("dialogObject").value<QObject *>();
            QVERIFY2(dialog, folder ? "no folder dialog" : "no file dialog");
            QCOMPARE(dialog->inherits("QQuickFolderDialog"), folder);
            QCOMPARE(dialog->inherits("QQuickFileDialog"), !folder);
            QVERIFY(mapsLibrary("libQt6QuickDialogs2"));
            QVERIFY(QMetaObject::invokeMethod(lazy.get(), "close"));
        }
    }

    void everyDocumentLoadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("document");
        QStringList documents{QStringLiteral("Main.qml")};
        for (const char *folder : {":/view", ":/vesmor"}) {
            QDirIterator it(QString::fromLatin1(folder), {QStringLiteral("*.qml")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                documents << it.next().mid(2);
        }
        documents.sort();
        // The resources must hold the views this test was written for.
        QVERIFY(documents.size() > 300);
        QVERIFY(documents.contains(QStringLiteral("view/mainContent/settings/ActionPopup.qml")));
        for (const QString &document : documents)
            QTest::newRow(qPrintable(document)) << document;
    }

    void everyDocumentLoadsWithoutWarnings()
    {
        QFETCH(QString, document);
        m_warnings.clear();
        QQmlComponent component(m_engine, ui::UILoader::resourceUrl(document), QQmlComponent::PreferSynchronous);
        QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 10000);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
    }

private:
    // What QML finds on an object of the class: its properties, its signals,
    // slots and invokables that are not private, and its enums with their
    // keys, the inherited ones included.
    static QJsonArray members(const QMetaObject *meta)
    {
        QSet<QString> names;
        for (int i = 0; i < meta->propertyCount(); ++i)
            names.insert(QString::fromLatin1(meta->property(i).name()));
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.access() != QMetaMethod::Private && method.methodType() != QMetaMethod::Constructor)
                names.insert(QString::fromLatin1(method.name()));
        }
        for (int i = 0; i < meta->enumeratorCount(); ++i) {
            const QMetaEnum e = meta->enumerator(i);
            names.insert(QString::fromLatin1(e.name()));
            for (int k = 0; k < e.keyCount(); ++k)
                names.insert(QString::fromLatin1(e.key(k)));
        }
        QStringList sorted(names.cbegin(), names.cend());
        sorted.sort();
        return QJsonArray::fromStringList(sorted);
    }

    static bool mapsLibrary(const QByteArray &name)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
    }

    KxApplication *m_app;
    QQmlEngine *m_engine = nullptr;
    QStringList m_warnings;
};

int main(int argc, char **argv)
{
    // The program's own user directory and no update check; the program
    // reads no option of the test's.
    QTemporaryDir userDir;
    qputenv("VX_USERDIR", userDir.path().toUtf8());
    qputenv("VX_NO_UPDATE", "1");
    int programArgc = 1;
    KxApplication app(programArgc, argv);
    TstViewDocumentsLoad test(&app);
    test.watch();
    app.setup();
    const int result = QTest::qExec(&test, argc, argv);
    // The program's own end: its quit stops every service in order, then
    // the log closes and the user directory is let go.
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    KxApplication::exec();
    service::log::LoggingService::shutdown();
    if (app.registry()->contains<service::SettingsStore>())
        app.registry()->get<service::SettingsStore>()->releaseUserDirectory();
    return result;
}
#include "tst_viewdocumentsload.moc"
