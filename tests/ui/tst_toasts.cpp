/*
 * Tests the toast controller, its list model and the filter proxies by raising toasts and reading
 * back the resulting rows, properties and log lines. The test functions share one controller,
 * taken from a fixture that starts once, so a test that leaves rows behind changes what the next
 * one sees. Toasts come in by three routes: inserted straight into the model, through controller
 * calls, or through signals of the service, account and conversation. Results are compared right
 * after the call or emit with no event loop turn between, so the checks depend on signals being
 * delivered directly.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/chat/conversation.h"
#include "logcapture.h"
#include "ui/toastmodel.h"
#include "ui/toastproxymodel.h"
#include "uifixture.h"

// The log checks look for the literal name "test.Raiser", so renaming the category here means
// changing those strings as well.
Q_LOGGING_CATEGORY(lcRaiser, "test.Raiser")

using data::ui::Toast;
using data::ui::ToastPtr;
using ui::ToastProxyModel;

namespace {

// Builds a toast without the controller, so nothing is logged and no default interval is applied.
// The parameter order is type then interval, while the Toast constructor takes interval then type.
// Both are ints, so a swap would compile and only show up as toasts landing in the wrong proxy.
ToastPtr makeToast(int type, int interval, const QString &tag = QString())
{
    return ToastPtr::create(tag, QStringLiteral("text"), interval, type, QVariantMap());
}

// Reads toasts through the item role instead of toastList(), so the same helper works on the
// source model and on any proxy, in the order that model presents. The pointers are plain ones
// taken out of the wrapper: they own nothing and are valid only while a ToastPtr elsewhere keeps
// the toast alive.
QList<Toast *> rows(const QAbstractItemModel *model)
{
    QList<Toast *> list;
    for (int row = 0; row < model->rowCount(); ++row)
        list.append(model->index(row, 0).data(Qt::UserRole).value<data::ui::ToastQmlProxy>().item());
    return list;
}

QStringList messages(const QAbstractItemModel *model)
{
    QStringList list;
    for (Toast *toast : rows(model))
        list.append(toast->message());
    return list;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once per row.
class TstToasts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase and deleted by hand in cleanupTestCase. It works inside m_dir, which
    // is removed only when the test object itself is destroyed, so the directory outlives the
    // fixture.
    UiFixture *m_fixture = nullptr;
    QSharedPointer<ui::ToastController> m_controller;

    // Maps a filter mode to the controller's matching proxy. Any value without a case of its own
    // falls through to the infinite proxy, so callers should pass only the named modes.
    ToastProxyModel *proxyFor(int mode) const
    {
        switch (mode) {
        case ToastProxyModel::Critical:
            return m_controller->criticalToastProxyModel();
        case ToastProxyModel::Error:
            return m_controller->errorToastProxyModel();
        case ToastProxyModel::Info:
            return m_controller->infoToastProxyModel();
        default:
            return m_controller->infiniteToastProxyModel();
        }
    }

    // Empties the shared model from the front; each removal shifts the rest down, so row 0 stays
    // the right index until the count reaches zero. It ignores the persistent flag, so it also
    // removes toasts that clearData would keep.
    void clearAll()
    {
        while (m_controller->toasts()->rowCount() > 0)
            m_controller->toasts()->removeToastAt(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        // The controller joins late, as if the database had raised toasts
        // while it initialized: they must be shown, not lost.
        m_fixture->start();
        auto service = m_fixture->get<service::ToastService>();
        // The two warnings share the tag "disk", so only the later text should remain. The info
        // toast is withdrawn by its tag before the controller exists and must not appear at all.
        emit service->warning(lcRaiser(), QStringLiteral("Disk is full"), QStringLiteral("disk"));
        emit service->warning(lcRaiser(), QStringLiteral("Disk is almost full"), QStringLiteral("disk"));
        emit service->info(lcRaiser(), QStringLiteral("dropped"), QStringLiteral("gone"));
        emit service->removeByTag(QStringLiteral("gone"));
        emit service->critical(lcRaiser(), QStringLiteral("Database failed"));
        m_fixture->addLate(new ui::ToastController(), 21);
        m_controller = m_fixture->get<ui::ToastController>();
    }

    void cleanupTestCase()
    {
        // This shared pointer is dropped before the fixture goes, so the test does not keep the
        // controller alive past the fixture it came from.
        m_controller.reset();
        delete m_fixture;
    }

    // Has to stay the first test: it checks the toasts raised in initTestCase, and its clearAll
    // gives the following tests an empty model.
    void toastsRaisedBeforeTheControllerAreShown()
    {
        QCOMPARE(messages(m_controller->toasts()),
                 (QStringList{QStringLiteral("Disk is almost full"), QStringLiteral("Database failed")}));
        // Row 1 is the critical toast. It was raised without an interval, and the service's
        // default of -1 must survive the late hand-over.
        QCOMPARE(m_controller->toasts()->toastList().at(1)->interval(), -1);
        clearAll();
    }

    // Type is decided before interval. Error and critical toasts go to their own proxies whatever
    // the interval, so an error with -1 is still listed under Error. Other types, including the
    // unknown 7, are split by interval: 5000 goes to Info and -1 to Infinite.
    void proxiesSplitByTypeAndInterval_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("mode");
        QTest::newRow("warning expiring") << int(Toast::Warning) << 5000 << int(ToastProxyModel::Info);
        QTest::newRow("warning lasting") << int(Toast::Warning) << -1 << int(ToastProxyModel::Infinite);
        QTest::newRow("success expiring") << int(Toast::Success) << 10 << int(ToastProxyModel::Info);
        QTest::newRow("error expiring") << int(Toast::Error) << 5000 << int(ToastProxyModel::Error);
        QTest::newRow("error lasting") << int(Toast::Error) << -1 << int(ToastProxyModel::Error);
        QTest::newRow("critical") << int(Toast::Critical) << 5000 << int(ToastProxyModel::Critical);
        QTest::newRow("unknown type expiring") << 7 << 5000 << int(ToastProxyModel::Info);
        QTest::newRow("unknown type lasting") << 7 << -1 << int(ToastProxyModel::Infinite);
    }

    void proxiesSplitByTypeAndInterval()
    {
        QFETCH(int, type);
        QFETCH(int, interval);
        QFETCH(int, mode);
        const ToastPtr toast = makeToast(type, interval);
        m_controller->toasts()->insertToast(toast);
        // Walks the modes as consecutive ints, so it relies on Critical and Infinite being the
        // ends of the enum range. Comparing with m == mode checks both sides: the toast is in the
        // expected proxy and in none of the others visited.
        for (int m = ToastProxyModel::Critical; m <= ToastProxyModel::Infinite; ++m) {
            const QList<Toast *> listed = rows(proxyFor(m));
            QCOMPARE(listed.contains(toast.data()), m == mode);
        }
        clearAll();
    }

    void proxyWithUnknownModeIsEmptyUntilReset()
    {
        ToastProxyModel proxy;
        proxy.setSourceModel(m_controller->toasts());
        proxy.setFilterMode(ToastProxyModel::Info);
        m_controller->toasts()->insertToast(makeToast(Toast::Info, 5000));
        QCOMPARE(proxy.rowCount(), 1);
        // The spy is attached after the first setFilterMode, so it sees three calls: to 4, to
        // Info, and to Info again. The expected count of 3 means the signal is emitted even when
        // the mode does not change.
        QSignalSpy modeChanged(&proxy, &ToastProxyModel::filterModeChanged);
        proxy.setFilterMode(ToastProxyModel::FilterMode(4));
        QCOMPARE(proxy.rowCount(), 0);
        proxy.setFilterMode(ToastProxyModel::Info);
        proxy.setFilterMode(ToastProxyModel::Info);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(modeChanged.count(), 3);
        clearAll();
    }

    void proxyListsByFallingId()
    {
        QList<ToastPtr> toasts;
        for (int i = 0; i < 6; ++i) {
            toasts.append(makeToast(Toast::Info, 5000));
            m_controller->toasts()->insertToast(toasts.last());
        }
        const QList<Toast *> listed = rows(m_controller->infoToastProxyModel());
        QCOMPARE(listed.size(), 6);
        // Compares neighbouring rows, so six toasts give five checks. Only the order of the ids is
        // asserted, not any relation to the order of insertion.
        for (int i = 1; i < listed.size(); ++i)
            QVERIFY(listed.at(i - 1)->id() > listed.at(i)->id());
        clearAll();
    }

    void modelAnswersEmptyWrappersAndClampsRows()
    {
        ui::ToastModel model;
        for (int i = 0; i < 3; ++i)
            model.insertToast(makeToast(Toast::Info, 5000));
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("toast"));
        // A role the model does not serve still yields a valid variant holding a wrapper with a
        // null item, not an empty variant. Asking for row 5 of three must answer the same way.
        const QVariant other = model.index(0, 0).data(Qt::UserRole + 1);
        QVERIFY(other.isValid());
        QVERIFY(other.canConvert<data::ui::ToastQmlProxy>());
        QVERIFY(!other.value<data::ui::ToastQmlProxy>().item());
        QVERIFY(!model.data(model.index(0, 0).sibling(5, 0), Qt::UserRole).value<data::ui::ToastQmlProxy>().item());

        const ToastPtr atEnd = makeToast(Toast::Info, 1);
        // With three rows, position 99 is clamped to the end and the toast lands at index 3.
        // Below, -1 also means the end, not the front, giving index 4.
        model.insertToast(atEnd, 99);
        QCOMPARE(model.toastList().at(3), atEnd);
        const ToastPtr appended = makeToast(Toast::Info, 1);
        model.insertToast(appended, -1);
        QCOMPARE(model.toastList().at(4), appended);
        // The five rows have indexes 0 to 4, so 5 is the first one past the end. Both out-of-range
        // removals must leave the count at 5.
        model.removeToastAt(5);
        model.removeToastAt(-1);
        QCOMPARE(model.rowCount(), 5);
    }

    void tagReplacesEarlierToastAndBothAreLogged()
    {
        LogCapture log;
        m_controller->info(lcRaiser(), QStringLiteral("A"), QStringLiteral("t"));
        m_controller->info(lcRaiser(), QStringLiteral("B"), QStringLiteral("t"));
        QCOMPARE(messages(m_controller->toasts()), QStringList{QStringLiteral("B")});
        // Replacing a toast affects only the list: the log keeps one line for each call, including
        // the toast that is no longer shown.
        QCOMPARE(log.count(QStringLiteral("test.Raiser"), QStringLiteral("[Toast] A"), QtInfoMsg), 1);
        QCOMPARE(log.count(QStringLiteral("test.Raiser"), QStringLiteral("[Toast] B"), QtInfoMsg), 1);
        clearAll();
    }

    void kindsGetColourComponentAndLogLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("persistent");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("qmlPath");
        QTest::addColumn<int>("level");
        const QString info = QStringLiteral("vxComponents/InfoToast.qml");
        const QString error = QStringLiteral("vxComponents/ErrorToast.qml");
        // Colours are plain literals, which Qt Test stores as QString and so match the column
        // type. The message level travels as an int and is cast back to QtMsgType when the log is
        // checked.
        QTest::newRow("success") << int(Toast::Success) << false << "#54d074" << info << int(QtInfoMsg);
        QTest::newRow("info") << int(Toast::Info) << false << "#bcdcf5" << info << int(QtInfoMsg);
        QTest::newRow("warning") << int(Toast::Warning) << false << "#fbbe2f" << info << int(QtInfoMsg);
        QTest::newRow("error") << int(Toast::Error) << false << "#d20134" << error << int(QtCriticalMsg);
        QTest::newRow("critical") << int(Toast::Critical) << false << "#d20134" << error << int(QtCriticalMsg);
        QTest::newRow("persistent error") << int(Toast::Error) << true << "#d20134" << error << int(QtCriticalMsg);
    }

    void kindsGetColourComponentAndLogLevel()
    {
        QFETCH(int, type);
        QFETCH(bool, persistent);
        QFETCH(QString, color);
        QFETCH(QString, qmlPath);
        QFETCH(int, level);
        LogCapture log;
        const QString text = QStringLiteral("kind");
        switch (type) {
        case Toast::Success:
            m_controller->success(lcRaiser(), text);
            break;
        case Toast::Info:
            m_controller->info(lcRaiser(), text);
            break;
        case Toast::Warning:
            m_controller->warning(lcRaiser(), text);
            break;
        case Toast::Error:
            // Persistent can only be set through the last argument, so the interval has to be
            // spelled out. The other cases rely on the controller's defaults, which the checks
            // below expect to be 5000 and not persistent.
            m_controller->error(lcRaiser(), text, QString(), 5000, persistent);
            break;
        default:
            m_controller->critical(lcRaiser(), text);
            break;
        }
        const ToastPtr toast = m_controller->toasts()->toastList().constLast();
        QCOMPARE(toast->type(), type);
        QCOMPARE(toast->color(), color);
        QCOMPARE(toast->qmlPath(), qmlPath);
        QCOMPARE(toast->interval(), 5000);
        QCOMPARE(toast->persistent(), persistent);
        QCOMPARE(log.count(QStringLiteral("test.Raiser"), QStringLiteral("[Toast] kind"), QtMsgType(level)), 1);
        clearAll();
    }

    // An unknown type is accepted, not rejected: it gets the grey colour, is logged at info level,
    // and its QML path stays empty with no default component filled in. The interval of -1 then
    // places it in the infinite proxy.
    void customToastOfUnknownTypeIsGreyAndKeepsItsEmptyPath()
    {
        LogCapture log;
        m_controller->addCustomToast(lcRaiser(), Toast::ToastType(9), QStringLiteral("custom"), -1);
        const ToastPtr toast = m_controller->toasts()->toastList().constLast();
        QCOMPARE(toast->color(), QStringLiteral("grey"));
        QCOMPARE(toast->qmlPath(), QString());
        QCOMPARE(rows(m_controller->infiniteToastProxyModel()), QList<Toast *>{toast.data()});
        QCOMPARE(log.count(QStringLiteral("test.Raiser"), QStringLiteral("[Toast] custom"), QtInfoMsg), 1);
        clearAll();
    }

    // Two persistent toasts, one from the controller and one from the service signal, are
    // interleaved with two ordinary ones. After clearData the persistent pair must remain in its
    // original order.
    void persistentToastsSurviveClearData()
    {
        m_controller->error(lcRaiser(), QStringLiteral("kept"), QString(), -1, true);
        m_controller->error(lcRaiser(), QStringLiteral("dropped"));
        auto service = m_fixture->get<service::ToastService>();
        emit service->addCustomToast(lcRaiser(), Toast::Info, QStringLiteral("custom kept"), -1,
                                     QStringLiteral("vxComponents/RestartToast.qml"), QString(), true);
        m_controller->info(lcRaiser(), QStringLiteral("dropped too"));
        emit m_fixture->account()->clearData();
        QCOMPARE(messages(m_controller->toasts()),
                 (QStringList{QStringLiteral("kept"), QStringLiteral("custom kept")}));
        clearAll();
    }

    void restartToastIsKeptOnceWithItsNewestText()
    {
        LogCapture log;
        m_controller->addRestartToast(QStringLiteral("Restart now"));
        const ToastPtr first = m_controller->toasts()->toastList().constLast();
        // The spy starts after the first toast exists and counts the two later calls. The first of
        // them repeats the same text, so messageChanged is expected even without a real change.
        QSignalSpy messageChanged(first.data(), &Toast::messageChanged);
        m_controller->addRestartToast(QStringLiteral("Restart now"));
        m_controller->addRestartToast(QStringLiteral("Restart later"));
        QCOMPARE(m_controller->toasts()->rowCount(), 1);
        QCOMPARE(first->message(), QStringLiteral("Restart later"));
        QCOMPARE(messageChanged.count(), 2);
        QCOMPARE(first->qmlPath(), QStringLiteral("vxComponents/RestartToast.qml"));
        QCOMPARE(rows(m_controller->infiniteToastProxyModel()), QList<Toast *>{first.data()});
        // Three calls produce one log line, because updating the existing restart toast is not
        // logged again.
        QCOMPARE(log.countContaining(QStringLiteral("[Toast] Restart")), 1);
        m_controller->removeRestartToast();
        QCOMPARE(m_controller->toasts()->rowCount(), 0);
        m_controller->addRestartToast(QStringLiteral("Again"));
        // The local pointer keeps the removed toast alive, so a new toast cannot reuse its address
        // and the comparison proves that a new object was made.
        QVERIFY(m_controller->toasts()->toastList().constLast() != first);
        clearAll();
    }

    void removalByTagAndId()
    {
        m_controller->info(lcRaiser(), QStringLiteral("untagged 1"));
        m_controller->info(lcRaiser(), QStringLiteral("tagged"), QStringLiteral("Tag"));
        m_controller->info(lcRaiser(), QStringLiteral("untagged 2"));
        // Tag matching is case-sensitive: "tag" leaves the toast tagged "Tag" in place, and all
        // three rows remain.
        m_controller->removeByTag(QStringLiteral("tag"));
        QCOMPARE(m_controller->toasts()->rowCount(), 3);
        // An empty tag matches the toasts that have none, so both untagged ones go and the tagged
        // one stays.
        m_controller->removeByTag(QString());
        QCOMPARE(messages(m_controller->toasts()), QStringList{QStringLiteral("tagged")});
        // A freshly created id matches no row, and removing it must change nothing.
        m_controller->removeById(QUuid::createUuid());
        QCOMPARE(m_controller->toasts()->rowCount(), 1);
        m_controller->removeById(m_controller->toasts()->toastList().first()->id());
        QCOMPARE(m_controller->toasts()->rowCount(), 0);

        m_controller->info(lcRaiser(), QStringLiteral("first"), QStringLiteral("android.permission.CAMERA"));
        m_controller->info(lcRaiser(), QStringLiteral("second"), QStringLiteral("android.permission.RECORD"));
        m_controller->removeAndroidPermissionToasts();
        QCOMPARE(messages(m_controller->toasts()), QStringList{QStringLiteral("first")});
        clearAll();
    }

    // Toasts raised from QML are logged under the controller's own category, with the caller's
    // name inside the brackets. An empty name drops the whole QML part, giving a plain "[Toast]"
    // prefix.
    void qmlCallersAreNamedInTheLog()
    {
        LogCapture log;
        m_controller->infoQml(QStringLiteral("SettingsView"), QStringLiteral("from qml"));
        m_controller->errorQml(QString(), QStringLiteral("anonymous"));
        QCOMPARE(log.count(QStringLiteral("controller.ToastController"),
                           QStringLiteral("[Toast QML:SettingsView] from qml"), QtInfoMsg),
                 1);
        QCOMPARE(log.count(QStringLiteral("controller.ToastController"), QStringLiteral("[Toast] anonymous"),
                           QtCriticalMsg),
                 1);
        QCOMPARE(m_controller->toasts()->toastList().constLast()->interval(), 5000);
        clearAll();
    }

    void filesThatCannotBeSentAreNamed()
    {
        // Clearing first keeps the exact list comparison below independent of rows left by a test
        // that ended early.
        clearAll();
        emit m_fixture->account()->conversation()->couldNotSendFiles(
                {QStringLiteral("a.txt"), QStringLiteral("b c.pdf")});
        QCOMPARE(messages(m_controller->toasts()), QStringList{QStringLiteral("Can not send a.txt, b c.pdf")});
        const auto toast = m_controller->toasts()->toastList().first();
        QCOMPARE(toast->type(), Toast::Warning);
        QCOMPARE(toast->interval(), 5000);
        clearAll();
    }

    // The service's defaults differ from the controller's: error and critical raised here last
    // with -1, while the controller's own calls give them 5000. Warnings get 5000 from both.
    void serviceDefaultsLetErrorsStay()
    {
        auto service = m_fixture->get<service::ToastService>();
        emit service->error(lcRaiser(), QStringLiteral("error"));
        emit service->critical(lcRaiser(), QStringLiteral("critical"));
        emit service->warning(lcRaiser(), QStringLiteral("warning"));
        const auto list = m_controller->toasts()->toastList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->interval(), -1);
        QCOMPARE(list.at(1)->interval(), -1);
        QCOMPARE(list.at(2)->interval(), 5000);
        // None of the three toasts has a tag, so removing by the empty tag clears them all and
        // stands in for clearAll.
        emit service->removeByTag(QString());
        QCOMPARE(m_controller->toasts()->rowCount(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it for the slots to be found and the program to link.
QTEST_MAIN(TstToasts)
#include "tst_toasts.moc"
