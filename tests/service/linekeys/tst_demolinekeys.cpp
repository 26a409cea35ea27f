// The test server answers line keys from a file, as scripts/demo starts it:
// the demo's desk phone reaches the line-key editor, a save stays on the
// server, and a reset brings back the administrator's keys.

#include <QPointer>
#include <QtTest>

#include "../../support/headless.h"
#include "../connection/clientfixture.h"
#include "data/linekeys/blfset.h"
#include "data/linekeys/keydefinition.h"
#include "service/linekeys/blfsetservice.h"
#include "ui/linekeys/blfsetcontroller.h"

using data::KeyDefinition;
using vx::proto::message::ClientMessage;

namespace {

// Upper limit in milliseconds for each wait, not a fixed delay.
constexpr int Wait = 20000;

using HeadlessBlfSetController = vxtest::HeadlessController<ui::BlfSetController>;

// "name|type|permission|label|value" of each key.
QStringList describe(const data::BlfSet *set)
{
    QStringList keys;
    // Types and permissions are written as plain numbers. Label and value go in through one arg()
    // call, so a "%5" inside a label would not be taken for the value's place.
    for (const KeyDefinition *key : set->blfSetModel()->keyDefinitions())
        keys << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(key->keyName())
                        .arg(int(key->keyType()))
                        .arg(int(key->keyPermission()))
                        .arg(key->keyLabel(), key->keyValue());
    return keys;
}

} // namespace

// Both cases use one client and one server that remembers saves, so each works on a device of its
// own: the demo phone is "1", the unlisted one "5".
class TestDemoLineKeys : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    HeadlessBlfSetController *m_controller = nullptr;

    // The count runs over the whole test, so callers compare it with a value taken before their
    // action.
    qsizetype sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase).size(); }

    // Loads the device's set and waits until it replaced the one shown.
    void load(const QString &deviceId)
    {
        const qsizetype before = sent(ClientMessage::kGetBlfSetRequest);
        // A QPointer becomes null when the old set is deleted. A new set that happens to get the
        // same address is then still recognised as new.
        const QPointer<data::BlfSet> previous = m_controller->blfSet();
        m_controller->getBlfSetModelForDevice(deviceId);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kGetBlfSetRequest), before + 1, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(
                m_controller->blfSet() && m_controller->blfSet() != previous.data() && m_controller->saved(), Wait);
    }

private slots:
    void initTestCase()
    {
        // VX_TEST_SOURCE_DIR must name the source directory, otherwise the file is not found and
        // the whole test stops here. The keys are loaded before the client starts.
        const QString file = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-linekeys.json");
        QString error;
        QVERIFY2(m_client.server.loadLineKeys(file, &error), qPrintable(error));
        QVERIFY(m_client.start([this] {
            m_controller = new HeadlessBlfSetController();
            m_controller->setPriority(100);
            m_client.registry->add(static_cast<ui::BlfSetController *>(m_controller));
            auto *service = new service::BlfSetService();
            service->setPriority(100);
            m_client.registry->add(service);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), Wait);
    }

    void cleanupTestCase() { m_client.stop(); }

    void demoPhoneLoadsSavesAndResets()
    {
        load(QStringLiteral("1"));
        // Type and permission appear as numbers, and a key without a value ends in a bar. The
        // first two entries are the administrator's keys, which is why the reset at the end is
        // compared with demo.mid(0, 2).
        const QStringList demo{
                QStringLiteral("Line Key 1|4|1|Reception|200"),
                QStringLiteral("Line Key 2|5|2|Menu|"),
                QStringLiteral("Line Key 3|6|2|Wiki|https://wiki.example.com"),
                QStringLiteral("Line Key 4|7|2|Colleague|users/user-7"),
                QStringLiteral("Line Key 5|8|2|Support|queues/queue-1"),
                QStringLiteral("Line Key 6|8|2|All teams|"),
        };
        QCOMPARE(describe(m_controller->blfSet()), demo);
        QCOMPARE(m_controller->adminBlfSetKeyDefinitionsCount(), 2);
        QVERIFY(m_controller->blfSet()->canAddKey());

        // A saved label is what the next load brings.
        const qsizetype updates = sent(ClientMessage::kUpdateBlfSetRequest);
        // Index 2 is "Line Key 3". Changing the label is enough to make saved() false, and no
        // request goes out until save().
        m_controller->blfSet()->blfSetModel()->keyDefinitions().at(2)->setKeyLabel(QStringLiteral("Intranet"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->saved(), Wait);
        m_controller->save();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateBlfSetRequest), updates + 1, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->saved(), Wait);
        load(QStringLiteral("1"));
        QCOMPARE(describe(m_controller->blfSet()).at(2),
                 QStringLiteral("Line Key 3|6|2|Intranet|https://wiki.example.com"));

        // A reset writes the administrator's two keys, for later loads too.
        const QPointer<data::BlfSet> previous = m_controller->blfSet();
        m_controller->reset(QStringLiteral("1"));
        // Counted from the same baseline as the save above, so the save is the first update and
        // the reset the second.
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateBlfSetRequest), updates + 2, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->blfSet() && m_controller->blfSet() != previous.data()
                                         && m_controller->blfSet()->blfSetModel()->count() == 2,
                                 Wait);
        // The editor already shows two keys. Loading again proves that the server kept them too.
        load(QStringLiteral("1"));
        QCOMPARE(describe(m_controller->blfSet()), demo.mid(0, 2));
    }

    // A phone the file does not name has an empty set of its own.
    void unlistedPhoneHasAnEmptySet()
    {
        load(QStringLiteral("5"));
        QCOMPARE(m_controller->blfSet()->blfSetModel()->count(), 0);
        QVERIFY(m_controller->blfSet()->canAddKey());
    }
};

QTEST_MAIN(TestDemoLineKeys)
#include "tst_demolinekeys.moc"
