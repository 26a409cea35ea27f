// The line-key editor's own rules: the numbering of editable keys around
// read-only ones, the number a new key gets, where a move lands and how
// unsaved changes are tracked. The keys are described as "R:Name" for a
// read-only key and "W:Name" for one the user may edit.

#include <QSignalSpy>
#include <QtTest>

#include "data/linekeys/blfset.h"
#include "data/linekeys/keydefinition.h"
#include "ui/linekeys/blfsetcontroller.h"

using data::KeyDefinition;

// Drives the line-key controller through renumbering, adding, removing and moving, and compares
// the key names or labels in model order afterwards. Each test builds its own Editor from short
// key descriptions, so no state passes from one test or data row to the next. A fresh Editor
// counts as saved, and the tests of unsaved changes start from that.
class TestBlfSetController : public QObject
{
    Q_OBJECT

    // A controller holding a set built from the descriptions; it answers
    // no server, so the set is handed over as the answer to "no request".
    struct Editor
    {
        ui::BlfSetController controller;

        // The key gets the set as its parent, and -1 as the index appends it, so the model keeps
        // the order of the descriptions. A description without "R:" counts as editable, but mid(2)
        // cuts two characters either way, so the prefix must always be there. The set is handed
        // over last, once complete; addKeyNumber() expects saved() to be true right after this.
        explicit Editor(const QStringList &keys, int permission = data::BlfSet::PermissionInherit)
        {
            auto *set = new data::BlfSet();
            set->setBlfSetPermission(permission);
            for (const QString &description : keys) {
                auto *key = new KeyDefinition(set);
                key->setKeyPermission(description.startsWith(QLatin1String("R:")) ? KeyDefinition::ReadOnly
                                                                                  : KeyDefinition::ReadWrite);
                key->setKeyName(description.mid(2));
                set->blfSetModel()->insertKeyDefinition(key, -1);
            }
            controller.onBlfSetReceived(set, QString(), 0);
        }
        QStringList names() const
        {
            QStringList result;
            for (const KeyDefinition *key : controller.blfSet()->blfSetModel()->keyDefinitions())
                result << key->keyName();
            return result;
        }
    };

private slots:
    void renumbering_data()
    {
        // An editable key is named "Line Key n", with n one above the number that ends the name
        // before it; read-only names stay as they are. Without such a number, counting restarts at
        // 1.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("after two read-only keys")
                << QStringList{"R:Line Key 1", "R:Line Key 2", "W:x", "W:y"}
                << QStringList{"Line Key 1", "Line Key 2", "Line Key 3", "Line Key 4"};
        QTest::newRow("after Door 7") << QStringList{"R:Door 7", "W:x"} << QStringList{"Door 7", "Line Key 8"};
        // Names may repeat: a and b become 1 and 2, "Door" carries no number, so x becomes "Line
        // Key 1" again.
        QTest::newRow("after Door") << QStringList{"W:a", "W:b", "R:Door", "W:x"}
                                    << QStringList{"Line Key 1", "Line Key 2", "Door", "Line Key 1"};
        // The digits must be the very end of the name. The blank after the 7 hides it, so x gets 1
        // and not 8.
        QTest::newRow("trailing blank") << QStringList{"R:Door 7 ", "W:x"} << QStringList{"Door 7 ", "Line Key 1"};
        // 99999999999 does not fit a 32-bit int and is treated as no number at all.
        QTest::newRow("too large") << QStringList{"R:Key 99999999999", "W:x"}
                                   << QStringList{"Key 99999999999", "Line Key 1"};
    }

    void renumbering()
    {
        QFETCH(QStringList, keys);
        Editor editor(keys);
        editor.controller.renumberKeys();
        // QTEST fetches the "expected" column itself, so it needs no QFETCH.
        QTEST(editor.names(), "expected");
    }

    void addKeyNumber_data()
    {
        // Here the first run of digits in the last key's name counts, wherever it stands, unlike
        // in renumberKeys(). "Speed2 dial 9" therefore leads to 3, not 10. The row with 12 leading
        // to 13 also shows that addKey() does not renumber the existing editable keys, which would
        // have given 2.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("added");
        QTest::newRow("empty set") << QStringList{} << "Line Key 1";
        QTest::newRow("after Line Key 12") << QStringList{"W:Line Key 12"} << "Line Key 13";
        QTest::newRow("first digits") << QStringList{"W:Speed2 dial 9"} << "Line Key 3";
        QTest::newRow("no digits") << QStringList{"R:Door"} << "Line Key 1";
        QTest::newRow("too large") << QStringList{"R:Key 99999999999"} << "Line Key 1";
    }

    void addKeyNumber()
    {
        QFETCH(QStringList, keys);
        Editor editor(keys);
        QVERIFY(editor.controller.saved());
        editor.controller.addKey();
        QTEST(editor.names().constLast(), "added");
        QVERIFY(!editor.controller.saved());
    }

    void addAtIndexRenumbers()
    {
        Editor editor({"R:Line Key 1", "W:Line Key 2", "W:Line Key 3"});
        // Adding in the middle renumbers the keys behind it, so the old "Line Key 2" and "Line Key
        // 3" move on by one. The removal below goes by these new names and closes the gap again.
        editor.controller.addKeyAtIndex(1);
        QCOMPARE(editor.names(), (QStringList{"Line Key 1", "Line Key 2", "Line Key 3", "Line Key 4"}));
        editor.controller.removeByKeyName(QStringLiteral("Line Key 2"));
        QCOMPARE(editor.names(), (QStringList{"Line Key 1", "Line Key 2", "Line Key 3"}));
        QVERIFY(!editor.controller.saved());
    }

    // Keys are tagged by a letter in their label to follow them through
    // the renumbering.
    void moves_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");

        // Read-only keys hold their places. Moving C from 2 to 3 meets the read-only D, goes on to
        // E and swaps the two, giving ABEDC. A move that finds no editable key in its direction,
        // or whose target lies outside the list, changes nothing.
        const QStringList mixed{"R:A", "R:B", "W:C", "R:D", "W:E"};
        QTest::newRow("up onto read-only keys") << mixed << 2 << 1 << "ABCDE";
        QTest::newRow("down past a read-only key") << mixed << 2 << 3 << "ABEDC";
        QTest::newRow("up past a read-only key") << mixed << 4 << 3 << "ABEDC";
        QTest::newRow("below zero") << mixed << 2 << -1 << "ABCDE";
        QTest::newRow("past the end") << mixed << 4 << 5 << "ABCDE";
        QTest::newRow("down onto nothing editable") << QStringList{"W:A", "R:B"} << 0 << 1 << "AB";
    }

    void moves()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, from);
        QFETCH(int, to);
        Editor editor(keys);
        for (KeyDefinition *key : editor.controller.blfSet()->blfSetModel()->keyDefinitions())
            key->setKeyLabel(key->keyName());
        editor.controller.move(from, to);
        QString order;
        for (const KeyDefinition *key : editor.controller.blfSet()->blfSetModel()->keyDefinitions())
            order += key->keyLabel();
        QTEST(order, "order");
    }

    // Any stored-data change of a key marks the set unsaved; a key taken
    // out of the set no longer does.
    void unsavedTracking()
    {
        Editor editor({"W:Line Key 1", "W:Line Key 2"});
        // The spy starts after the set was loaded, so its count covers the key change alone.
        QSignalSpy savedChanged(&editor.controller, &ui::BlfSetController::savedChanged);
        KeyDefinition *second = editor.controller.blfSet()->blfSetModel()->keyDefinitions().at(1);
        // The key is changed directly, not through the controller, which must notice it by itself
        // and report it with exactly one signal.
        second->setKeyType(KeyDefinition::BlfKey);
        QVERIFY(!editor.controller.saved());
        QCOMPARE(savedChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBlfSetController)
#include "tst_blfsetcontroller.moc"
