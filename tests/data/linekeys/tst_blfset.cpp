// Line keys: which keys are complete, what each type shows, which signals a
// change raises, and how the list model inserts, moves and removes keys.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "data/linekeys/blfset.h"
#include "data/linekeys/blfsetmodel.h"
#include "data/linekeys/keydefinition.h"

using data::BlfSet;
using data::BlfSetModel;
using data::KeyDefinition;

// Makes the enum known as a meta type, which the type column of validity_data() needs. It has to
// stand before the first use of the enum in a column.
Q_DECLARE_METATYPE(KeyDefinition::KeyType)

class TestBlfSet : public QObject
{
    Q_OBJECT

    // Keys named by the letters, in a set whose model a tester watches.
    struct Fixture
    {
        // Declared before the tester, which takes the set's model when it is built. Members are
        // destroyed in reverse order, so the tester also goes before the model it watches.
        BlfSet set;
        QAbstractItemModelTester tester{set.blfSetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest};

        // The index -1 appends, so the keys end up in the order of the names. Each key has the set
        // as its parent and is freed with it.
        explicit Fixture(const QStringList &names)
        {
            for (const QString &name : names) {
                auto *key = new KeyDefinition(&set);
                key->setKeyName(name);
                set.blfSetModel()->insertKeyDefinition(key, -1);
            }
        }
        // Reads the model's list, not the children of the set, so it shows exactly the keys that
        // count as part of the set and their order.
        QStringList names() const
        {
            QStringList result;
            for (const KeyDefinition *key : set.blfSetModel()->keyDefinitions())
                result << key->keyName();
            return result;
        }
    };

private slots:
    // An unset key is complete with nothing filled in. The other types need a label, and whether
    // they need a value depends on the type: a BLF key does, a menu key does not.
    void validity_data()
    {
        QTest::addColumn<KeyDefinition::KeyType>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");

        QTest::newRow("unset, empty") << KeyDefinition::Unset << ""
                                      << "" << true;
        // A team key may go without a value and then stands for all teams. A value that is given
        // must name a queue, so a user is refused.
        QTest::newRow("team, all teams") << KeyDefinition::QueueToggleKey << "Teams"
                                         << "" << true;
        QTest::newRow("team, a queue") << KeyDefinition::QueueToggleKey << "Sales"
                                       << "queues/queue-12" << true;
        QTest::newRow("team, a user") << KeyDefinition::QueueToggleKey << "Bob"
                                      << "users/user-3" << false;
        // The "queues/" prefix is compared with regard to case.
        QTest::newRow("team, prefix case") << KeyDefinition::QueueToggleKey << "Sales"
                                           << "Queues/queue-12" << false;
        QTest::newRow("team, no label") << KeyDefinition::QueueToggleKey << ""
                                        << "queues/queue-12" << false;
        QTest::newRow("menu, label only") << KeyDefinition::VesmorMenuKey << "Menu"
                                          << "" << true;
        // A value does not make up for the missing label.
        QTest::newRow("menu, no label") << KeyDefinition::VesmorMenuKey << ""
                                        << "x" << false;
        QTest::newRow("blf, no value") << KeyDefinition::BlfKey << "Bob"
                                       << "" << false;
        QTest::newRow("blf, complete") << KeyDefinition::BlfKey << "Bob"
                                       << "204" << true;
        QTest::newRow("url, no label") << KeyDefinition::UrlKey << ""
                                       << "https://x" << false;
        QTest::newRow("contact, complete") << KeyDefinition::ContactKey << "Bob"
                                           << "users/user-3" << true;
    }

    void validity()
    {
        QFETCH(KeyDefinition::KeyType, type);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        // A key works without a set, so the rule can be checked on a single object on the stack.
        KeyDefinition key(nullptr);
        key.setKeyType(type);
        key.setKeyLabel(label);
        key.setKeyValue(value);
        QCOMPARE(key.isValid(), valid);
    }

    // The type column is a plain int so that rows can also hold numbers without a named type. The
    // known types 4 to 8 take the indexes 1 to 5, that is type minus 3, while unset and unknown
    // types share index 0.
    void derivedTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasLabel");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("placeholder");

        QTest::newRow("unset") << 0 << 0 << false << false << ""
                               << "This key is not configured";
        QTest::newRow("blf") << 4 << 1 << true << true << "Number"
                             << "Enter a valid extension";
        // A menu key has a label but no value, so there is no value text and nothing to ask for.
        QTest::newRow("menu") << 5 << 2 << true << false << ""
                              << "";
        QTest::newRow("url") << 6 << 3 << true << true << "Url"
                             << "Enter a valid url";
        QTest::newRow("contact") << 7 << 4 << true << true << "Contact"
                                 << "Choose a valid contact";
        QTest::newRow("team") << 8 << 5 << true << true << "Team"
                              << "Choose a valid queue";
        // An unknown type shares its index with an unset key but not its fields: it reports a
        // label and a value, both texts being empty. The numbers 3 and 9 lie just outside the
        // known range on either side.
        QTest::newRow("unknown 3") << 3 << 0 << true << true << ""
                                   << "";
        QTest::newRow("unknown 9") << 9 << 0 << true << true << ""
                                   << "";
    }

    void derivedTexts()
    {
        QFETCH(int, type);
        KeyDefinition key(nullptr);
        key.setKeyType(KeyDefinition::KeyType(type));
        // QTEST compares with the named column of the current row, so only the type has to be
        // fetched by hand.
        QTEST(key.keyTypeIndex(), "index");
        QTEST(key.hasLabel(), "hasLabel");
        QTEST(key.hasValue(), "hasValue");
        QTEST(key.valueText(), "valueText");
        QTEST(key.placeholderValue(), "placeholder");
    }

    // A new key is valid because it is unset; choosing a type is what makes label and value
    // matter.
    void newKeyDefaults()
    {
        KeyDefinition key(nullptr);
        QCOMPARE(key.keyType(), KeyDefinition::Unset);
        QCOMPARE(key.keyPermission(), KeyDefinition::ReadWrite);
        QVERIFY(key.isValid());
    }

    // Each writer raises its own signal, keyDataChanged and isValidChanged
    // once, in that order; the same value again raises nothing.
    void settersSignalOnce_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("label") << "keyLabel" << QVariant(QStringLiteral("Bob"))
                               << QStringList{"keyLabelChanged", "keyDataChanged", "isValidChanged"};
        QTest::newRow("value") << "keyValue" << QVariant(QStringLiteral("204"))
                               << QStringList{"keyValueChanged", "keyDataChanged", "isValidChanged"};
        // The type travels as an int, because the write below turns it back with toInt().
        QTest::newRow("type") << "keyType" << QVariant::fromValue(int(KeyDefinition::UrlKey))
                              << QStringList{"keyTypeChanged", "keyDataChanged", "isValidChanged"};
        // The name plays no part in whether a key is complete, so this writer raises two signals
        // and leaves isValidChanged out.
        QTest::newRow("name") << "keyName" << QVariant(QStringLiteral("Line Key 2"))
                              << QStringList{"keyNameChanged", "keyDataChanged"};
    }

    void settersSignalOnce()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        KeyDefinition key(nullptr);
        // All slots append to one list while the signal is being raised, so the list keeps the
        // order across different signals, which separate spies would not show.
        QStringList heard;
        connect(&key, &KeyDefinition::keyTypeChanged, this, [&] { heard << "keyTypeChanged"; });
        connect(&key, &KeyDefinition::keyNameChanged, this, [&] { heard << "keyNameChanged"; });
        connect(&key, &KeyDefinition::keyLabelChanged, this, [&] { heard << "keyLabelChanged"; });
        connect(&key, &KeyDefinition::keyValueChanged, this, [&] { heard << "keyValueChanged"; });
        connect(&key, &KeyDefinition::keyDataChanged, this, [&] { heard << "keyDataChanged"; });
        connect(&key, &KeyDefinition::isValidChanged, this, [&] { heard << "isValidChanged"; });

        // Name and type go through their setters, label and value through the property system.
        // setProperty() returns false for a name that is no declared property, so a misspelt row
        // fails here. QVERIFY leaves only the lambda; the failure is still recorded.
        auto write = [&] {
            if (property == QLatin1String("keyName"))
                key.setKeyName(value.toString());
            else if (property == QLatin1String("keyType"))
                key.setKeyType(KeyDefinition::KeyType(value.toInt()));
            else
                QVERIFY(key.setProperty(property.toLatin1(), value));
        };
        write();
        // The second write has the same value. Any signal it raised would lengthen the list and
        // break the comparison below.
        write();
        QCOMPARE(heard, expected);
    }

    // Moving exchanges the two keys and does not shift those in between: 1 to 3 turns A B C D into
    // A D C B, where a shift would give A C D B. An index outside the list on either side leaves
    // the order alone.
    void move_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");

        const QStringList unchanged{"A", "B", "C", "D"};
        QTest::newRow("1 to 3 swaps") << 1 << 3 << QStringList{"A", "D", "C", "B"};
        QTest::newRow("3 to 0 swaps") << 3 << 0 << QStringList{"D", "B", "C", "A"};
        QTest::newRow("same place") << 2 << 2 << unchanged;
        QTest::newRow("from before start") << -1 << 0 << unchanged;
        QTest::newRow("to past end") << 0 << 9 << unchanged;
    }

    void move()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Fixture f({"A", "B", "C", "D"});
        QSignalSpy moved(f.set.blfSetModel(), &BlfSetModel::moved);
        f.set.blfSetModel()->move(from, to);
        QTEST(f.names(), "expected");
        // The signal comes once in every row of the table, also when the order stayed the same, so
        // a listener cannot take it as proof of a change.
        QCOMPARE(moved.count(), 1);
    }

    // An index from 0 up to the count puts the key before the one now there. Anything else, be it
    // -1 or 99, appends instead of failing.
    void insertion_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("front") << 0 << QStringList{"N", "A", "B", "C"};
        QTest::newRow("middle") << 2 << QStringList{"A", "B", "N", "C"};
        QTest::newRow("at count") << 3 << QStringList{"A", "B", "C", "N"};
        QTest::newRow("past end") << 99 << QStringList{"A", "B", "C", "N"};
        QTest::newRow("negative") << -1 << QStringList{"A", "B", "C", "N"};
    }

    void insertion()
    {
        QFETCH(int, index);
        Fixture f({"A", "B", "C"});
        // The key is made for the set first and inserted afterwards; being a child of the set
        // alone does not place it in the model.
        auto *key = new KeyDefinition(&f.set);
        key->setKeyName(QStringLiteral("N"));
        f.set.blfSetModel()->insertKeyDefinition(key, index);
        QTEST(f.names(), "expected");
    }

    void removeAndClear()
    {
        // Two keys share the name A, to show that a removal by name takes only the first: A B A C
        // becomes B A C.
        Fixture f({"A", "B", "A", "C"});
        // A guarded pointer, as it turns null if the removal deletes the key.
        QPointer<KeyDefinition> first = f.set.blfSetModel()->keyDefinitions().first();
        f.set.blfSetModel()->removeByKeyName(QStringLiteral("A"));
        QCOMPARE(f.names(), (QStringList{"B", "A", "C"}));
        // Taken out, not deleted; and no longer relayed.
        QVERIFY(first);
        // The spy starts after the removal, so the removal itself is not counted and only a signal
        // still passed on from the removed key would show.
        QSignalSpy setChanged(&f.set, &BlfSet::keyDataChanged);
        first->setKeyLabel(QStringLiteral("gone"));
        QCOMPARE(setChanged.count(), 0);

        // Names are compared with regard to case, so "a" finds nothing and the remaining A stays.
        f.set.blfSetModel()->removeByKeyName(QStringLiteral("a"));
        QCOMPARE(f.names(), (QStringList{"B", "A", "C"}));

        // The first clear() reports its three rows in one signal. The second finds no rows and
        // must report none, since an empty range is not a valid removal.
        QSignalSpy removed(f.set.blfSetModel(), &BlfSetModel::rowsRemoved);
        f.set.blfSetModel()->clear();
        f.set.blfSetModel()->clear();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(f.set.blfSetModel()->count(), 0);
    }

    // A change of any key in the set surfaces at the set; the model hands
    // out the key under its one role only.
    void relayAndRoles()
    {
        Fixture f({"A", "B"});
        QSignalSpy setChanged(&f.set, &BlfSet::keyDataChanged);
        // The key is changed directly, without going through the set or the model, so the one
        // signal at the set can only come from the relay.
        f.set.blfSetModel()->keyDefinitions().at(1)->setKeyValue(QStringLiteral("204"));
        QCOMPARE(setChanged.count(), 1);

        BlfSetModel *model = f.set.blfSetModel();
        // The role name is what a view written in QML uses to reach the key, so a new name would
        // break such views.
        QCOMPARE(model->roleNames().value(Qt::UserRole), QByteArrayLiteral("keyDefinition"));
        const QModelIndex row = model->index(1);
        QCOMPARE(model->data(row, Qt::UserRole).value<KeyDefinition *>(), model->keyDefinitions().at(1));
        QVERIFY(!model->data(row, Qt::DisplayRole).isValid());
        // With two keys, index 5 lies past the end. The model returns an invalid index for it, and
        // data() must answer that with an empty variant.
        QVERIFY(!model->data(model->index(5), Qt::UserRole).isValid());
    }

    // Only permission 2 lets the user add keys; both a forced set and an unknown permission refuse
    // it.
    void canAddKeyOnlyWhenInherited_data()
    {
        QTest::addColumn<int>("permission");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("unknown") << 0 << false;
        QTest::newRow("forced") << 1 << false;
        QTest::newRow("inherit") << 2 << true;
    }

    void canAddKeyOnlyWhenInherited()
    {
        QFETCH(int, permission);
        BlfSet set;
        set.setBlfSetPermission(permission);
        QTEST(set.canAddKey(), "canAdd");
    }

    // Keys made for a set go with it.
    void keysGoWithTheirSet()
    {
        // On the heap, so that the test decides when the set goes and can look at the key
        // afterwards.
        auto *set = new BlfSet();
        QPointer<KeyDefinition> key = new KeyDefinition(set);
        set->blfSetModel()->insertKeyDefinition(key, 0);
        delete set;
        QVERIFY(key.isNull());
    }
};

// Models and signals need no window system, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestBlfSet)
#include "tst_blfset.moc"
