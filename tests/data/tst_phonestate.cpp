#include <QSignalSpy>
#include <QTest>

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
        QVERIFY(state->parent());
        QVERIFY(!data::PhoneStateQmlProxy().item());
        QCOMPARE(data::PhoneStateQmlProxy(state).item(), state.data());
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
        state->setRedirection(QString());
        QCOMPARE(redirection.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPhoneState)
#include "tst_phonestate.moc"
