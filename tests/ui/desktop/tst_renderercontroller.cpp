/*
 * Starts a renderer controller for each row or case and checks which mode it settles on from the
 * command line, the VX_RENDERER_MODE variable and the mode file, and which QSG_RHI variables it
 * leaves for Qt Quick. start() carries out the startup steps in their required order, and the
 * small readers turn file and environment into comparable strings. The process environment, the
 * command line parser and the mode file outlive a controller, so the cases preset or reset them.
 * With VX_RENDERER_MODE set only the last case does its checks, and without it that case is
 * skipped.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "../logcapture.h"
#include "../uifixture.h"
#include "data/toast.h"
#include "ui/desktop/renderercontroller.h"
#include "ui/toastmodel.h"

using ui::RendererController;

// Needed to carry the enum through QTest::addColumn() and QFETCH, which store values as QVariant.
Q_DECLARE_METATYPE(RendererController::RendererMode)

// The renderer choice of one start: a fresh controller per case, the
// command line re-parsed, the mode file in the real user directory.
class TstRendererController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    QList<RendererController *> m_controllers;

    // configure() comes before the parse and initialize() after it: an option must be known to the
    // parser when the line is parsed, and parsed when the mode is chosen. "tst" stands in the
    // place of the program name, which the parser does not read as an option. The controller
    // becomes a child of the test object, so the cases do not delete it.
    RendererController *start(const QStringList &options)
    {
        auto *controller = new RendererController();
        controller->setParent(this);
        controller->setRegistry(m_fixture->registry);
        controller->configure();
        service::SettingsStore::commandLineParser().parse(QStringList{QStringLiteral("tst")} + options);
        controller->initialize();
        return controller;
    }

    // Replaces earlier content. The file is closed when the helper returns, so the text is on disk
    // before a controller reads it.
    static void writeModeFile(const QString &content)
    {
        QFile file(RendererController::modeFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toLocal8Bit());
    }

    static QString modeFile()
    {
        QFile file(RendererController::modeFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        return QString::fromLocal8Bit(file.readAll());
    }

    // Tells a variable that is not set from one set to an empty value; qEnvironmentVariable()
    // alone gives an empty string for both.
    static QString variable(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QStringLiteral("<unset>");
    }

    // Recognises the restart toast by its wording, so a changed message text has to be followed
    // here.
    int restartToasts() const
    {
        int n = 0;
        const auto *model = m_fixture->get<ui::ToastController>()->toasts();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto *toast = model->index(row, 0).data(Qt::UserRole).value<data::ui::ToastQmlProxy>().item();
            n += toast->message().contains(QStringLiteral("renderer mode")) ? 1 : 0;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::WithToastController);
        m_fixture->start();
    }

    void cleanup()
    {
        // The file and the parsed options would otherwise decide the mode of the next case as
        // well.
        QFile::remove(RendererController::modeFilePath());
        service::SettingsStore::commandLineParser().parse({QStringLiteral("tst")});
    }

    void cleanupTestCase() { delete m_fixture; }

    void modeIsSettledAtStart_data()
    {
        // "backend" and "software" are the expected QSG_RHI_BACKEND and
        // QSG_RHI_PREFER_SOFTWARE_RENDERER; "file" is the content before the start and "fileAfter"
        // the content after it.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("software");
        QTest::addColumn<RendererController::RendererMode>("mode");
        QTest::addColumn<bool>("envIsSet");
        QTest::addColumn<QString>("fileAfter");
        const QString none = QStringLiteral("<none>");
        const QString unset = QStringLiteral("<unset>");
        QTest::newRow("nothing given") << QStringList{} << none << unset << unset << RendererController::Auto << false
                                       << none;
        // envIsSet is true here although the mode came from the option: in these rows it tells
        // that something other than the file decided. The file keeps "vulkan".
        QTest::newRow("option over file") << QStringList{"--vxRendererMode=opengl"} << "vulkan"
                                          << "opengl" << unset << RendererController::OpenGL << true << "vulkan";
        // An option without a value counts as not given. "software" names no backend, so just the
        // software variable is set.
        QTest::newRow("empty option, file decides") << QStringList{"--vxRendererMode="} << "software" << unset << "1"
                                                    << RendererController::Software << false << "software";
        // Only the first line counts, and its blanks are cut: " vulkanSoftware " becomes
        // vulkanSoftware, which splits into backend "vulkan" and software "1". The file itself is
        // not tidied.
        QTest::newRow("file with blanks and line end")
                << QStringList{} << " vulkanSoftware \nrest"
                << "vulkan"
                << "1" << RendererController::VulkanSoftware << false << " vulkanSoftware \nrest";
        QTest::newRow("capitals are unknown")
                << QStringList{} << "OpenGL" << unset << unset << RendererController::Auto << false << "OpenGL";
        QTest::newRow("deprecated name in file") << QStringList{} << "angle"
                                                 << "d3d11" << unset << RendererController::D3D11 << false << "D3D11";
        QTest::newRow("converted name next start")
                << QStringList{} << "D3D11" << unset << unset << RendererController::Auto << false << "D3D11";
        // A deprecated name is converted and written to the file even when it came from the option
        // and there was no file. The next row gives a current name, and no file appears.
        QTest::newRow("deprecated name in option")
                << QStringList{"--vxRendererMode=angleWarp"} << none << "d3d11"
                << "1" << RendererController::D3D11Software << true << "D3D11Software";
        QTest::newRow("option with software") << QStringList{"--vxRendererMode", "openglSoftware"} << none << "opengl"
                                              << "1" << RendererController::OpenGLSoftware << true << none;
    }

    void modeIsSettledAtStart()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QString, backend);
        QFETCH(QString, software);
        QFETCH(RendererController::RendererMode, mode);
        QFETCH(bool, envIsSet);
        QFETCH(QString, fileAfter);
        if (qEnvironmentVariableIsSet("VX_RENDERER_MODE"))
            QSKIP("runs without VX_RENDERER_MODE");
        // A previous start's variables must not leak into this one.
        qputenv("QSG_RHI_BACKEND", "stale");
        // The stale values also prove removal: a row that expects "<unset>" passes only if the
        // controller deletes the variable instead of leaving it as found.
        qputenv("QSG_RHI_PREFER_SOFTWARE_RENDERER", "stale");
        if (file != QLatin1String("<none>"))
            writeModeFile(file);

        RendererController *controller = start(options);
        // Read straight after start(), so the variables have to be in place when initialize()
        // returns.
        QCOMPARE(variable("QSG_RHI_BACKEND"), backend);
        QCOMPARE(variable("QSG_RHI_PREFER_SOFTWARE_RENDERER"), software);
        QCOMPARE(controller->rendererMode(), mode);
        QCOMPARE(controller->envIsSet(), envIsSet);
        QCOMPARE(modeFile(), fileAfter);
        QVERIFY(m_fixture->account()->environment()->rendererControllerAvailable());
    }

    // A name that no table holds is a fault worth a critical line; no name
    // at all is the default and says nothing.
    void unknownNameIsLogged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        // Searches for the beginning of the message only, so a complaint about whatever name would
        // be counted; none is expected.
        QTest::newRow("no name") << "<none>"
                                 << "Unknown renderer mode" << 0;
        QTest::newRow("capitals") << "OpenGL"
                                  << "Unknown renderer mode \"OpenGL\" given, fallback to auto" << 1;
    }

    void unknownNameIsLogged()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(int, count);
        if (qEnvironmentVariableIsSet("VX_RENDERER_MODE"))
            QSKIP("runs without VX_RENDERER_MODE");
        if (file != QLatin1String("<none>"))
            writeModeFile(file);
        // Has to exist before start(), since the name is looked up and reported during it.
        LogCapture log;
        RendererController *controller = start({});
        QCOMPARE(controller->rendererMode(), RendererController::Auto);
        QCOMPARE(log.countContaining(line), count);
    }

    void choiceAppliesAtTheNextStart()
    {
        if (qEnvironmentVariableIsSet("VX_RENDERER_MODE"))
            QSKIP("runs without VX_RENDERER_MODE");
        RendererController *controller = start({QStringLiteral("--vxRendererMode=opengl")});
        QSignalSpy changed(controller, &RendererController::rendererModeChanged);
        // Earlier cases share the toast controller; removing a leftover toast lets the counts
        // below start at 0.
        m_fixture->get<ui::ToastController>()->removeRestartToast();

        // Choosing the mode that is already running changes nothing: no signal, no file, no toast.
        controller->setRendererMode(RendererController::OpenGL);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modeFile(), QStringLiteral("<none>"));
        QCOMPARE(restartToasts(), 0);

        controller->setRendererMode(RendererController::Vulkan);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(modeFile(), QStringLiteral("vulkan"));
        QCOMPARE(restartToasts(), 1);
        // The new choice is only stored. rendererMode() goes on reporting the OpenGL this start
        // runs with, while the file already says "vulkan".
        QCOMPARE(controller->rendererMode(), RendererController::OpenGL);
    }

    // Run by its own test entry with VX_RENDERER_MODE set, blanks included.
    void environmentVariableIsTrimmed()
    {
        if (!qEnvironmentVariableIsSet("VX_RENDERER_MODE"))
            QSKIP("runs with VX_RENDERER_MODE set");
        // Names a different mode on purpose: the result "vulkan" with software "1" shows that the
        // variable wins over the file.
        writeModeFile(QStringLiteral("opengl"));
        RendererController *controller = start({});
        QCOMPARE(variable("QSG_RHI_BACKEND"), QStringLiteral("vulkan"));
        QCOMPARE(variable("QSG_RHI_PREFER_SOFTWARE_RENDERER"), QStringLiteral("1"));
        QCOMPARE(controller->rendererMode(), RendererController::VulkanSoftware);
        QVERIFY(controller->envIsSet());
    }
};

QTEST_MAIN(TstRendererController)
#include "tst_renderercontroller.moc"
