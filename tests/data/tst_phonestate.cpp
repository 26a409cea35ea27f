/*
 * Checks the phone state object held through data::PhoneStatePtr: its defaults, the QML proxy
 * around it, its lifetime across threads and how its setters signal. Each slot creates its own
 * state with PhoneState::create(), so none depends on what another left behind. The slots run no
 * event loop, so the effects they check must happen within the calls themselves.
 */
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "data/phonestate.h"

using data::PhoneState;

class TestPhoneState : public QObject
{
    Q_OBJECT

private slots:
    void newStateIsOfflineWithoutRedirection()
    {
        const data::PhoneStatePtr state = PhoneState::create();
        QCOMPARE(state->type(), int(PhoneState::Offline));
        QCOMPARE(state->property("type").value<PhoneState::PhoneStateTypeEnum>(), PhoneState::Offline);
        QVERIFY(state->redirection().isEmpty());
        // QML never collects one it is handed.
        QCOMPARE(QQmlEngine::objectOwnership(state.data()), QQmlEngine::CppOwnership);
        QVERIFY(!data::PhoneStateQmlProxy().item());
        QCOMPARE(data::PhoneStateQmlProxy(state).item(), state.data());
    }

    // Only the shared pointers end a phone state: one made on a worker thread
    // outlives the thread while it is held.
    void outlivesTheThreadThatMadeIt()
    {
        data::PhoneStatePtr state;
        QPointer<PhoneState> watched;
        // The lambda writes the test's locals by reference, so they may be read only after wait()
        // has returned.
        QThread *worker = QThread::create([&state, &watched] {
            state = PhoneState::create();
            state->setRedirection(QStringLiteral("voicemail"));
            watched = state.data();
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(watched);
        QCOMPARE(state->redirection(), QStringLiteral("voicemail"));
        // The test's only pointer goes here, and the next check expects the object gone at once,
        // not at some later deferred deletion.
        state.reset();
        QVERIFY(!watched);
    }

    void typeNotifiesEveryTimeRedirectionOnlyOnChange()
    {
        const data::PhoneStatePtr state = PhoneState::create();
        QSignalSpy type(state.data(), &PhoneState::typeChanged);
        QSignalSpy redirection(state.data(), &PhoneState::redirectionChanged);
        state->setType(PhoneState::Busy);
        state->setType(PhoneState::Busy);
        QCOMPARE(type.count(), 2);
        QCOMPARE(state->property("type").value<PhoneState::PhoneStateTypeEnum>(), PhoneState::Busy);
        state->setRedirection(QStringLiteral("voicemail"));
        state->setRedirection(QStringLiteral("voicemail"));
        QCOMPARE(redirection.count(), 1);
        // Going from "voicemail" to a null string is a change, so the count moves from 1 to 2.
        state->setRedirection(QString());
        QCOMPARE(redirection.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPhoneState)
#include "tst_phonestate.moc"
