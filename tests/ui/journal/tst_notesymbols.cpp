// The note symbols as the journal and messenger pickers offer them: the
// symbol table, the two lists and the clock's colour per theme.
#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/headless.h"
#include "../uifixture.h"
#include "data/journal/notesymbollist.h"
#include "ui/journal/journalcontroller.h"
#include "ui/messenger/whatsappcontroller.h"

using data::JournalAnnotation;
using ui::VesmorTheme;

// The journal controller without the views' set-up (the loader, the
// phonebooks, the team controller): only its selection, mode and notes are
// used here.
using HeadlessJournalController = vxtest::Headless<ui::JournalController>;

// Checks what the journal controller reports for a symbol number (icon, name, predicate, section,
// colour) and what the symbol lists of the journal and messenger controllers hold. One fixture,
// built before the first test with both controllers in it, serves all the tests, so they share its
// theme and the lists already built. QtTest runs the slots in the order they are declared, so the
// colour test comes before the list tests and sets the light theme again at its end.
class TstNoteSymbols : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase() and deleted in cleanupTestCase(), so the fixture is gone before
    // m_dir removes the directory it was given. This class never deletes the two controllers
    // itself.
    UiFixture *m_fixture = nullptr;
    ui::JournalController *m_journal = nullptr;
    ui::WhatsappController *m_messenger = nullptr;

    // Reads one role from the top row to the bottom one, so a single comparison covers both
    // content and order. An invalid value becomes an empty string in toString(), so a missing text
    // and an empty one look alike here.
    static QStringList column(data::NoteSymbolList *list, int role)
    {
        QStringList values;
        for (int row = 0; row < list->rowCount(); ++row)
            values.append(list->data(list->index(row), role).toString());
        return values;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        // The cast gives add() a plain JournalController pointer instead of one to the headless
        // subclass, matching the type of m_journal.
        m_journal = m_fixture->add(static_cast<ui::JournalController *>(new HeadlessJournalController()), 100);
        m_messenger = m_fixture->add(new ui::WhatsappController(), 100);
        m_fixture->start();
    }

    // QtTest also calls this when initTestCase() fails; m_fixture is then possibly still null,
    // which delete accepts.
    void cleanupTestCase() { delete m_fixture; }

    void table_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<QString>("section");
        // A symbol without texts still has a section: 0, 6 and 9 all expect three empty strings
        // and "Internal note".
        QTest::newRow("None") << 0 << ""
                              << ""
                              << ""
                              << "Internal note";
        QTest::newRow("Note") << 1 << "edit_note"
                              << "Note"
                              << "type:note"
                              << "Internal note";
        QTest::newRow("ExclamationMark") << 2 << "priority_high"
                                         << "Attention"
                                         << "type:exclamation"
                                         << "Internal note";
        QTest::newRow("Clock") << 3 << "schedule"
                               << "Clock"
                               << "type:clock"
                               << "Internal note";
        QTest::newRow("QuestionMark") << 4 << "question_mark"
                                      << "Question"
                                      << "type:question"
                                      << "Internal note";
        QTest::newRow("CheckMark") << 5 << "check"
                                   << "Done"
                                   << "type:check"
                                   << "Internal note";
        QTest::newRow("Record") << 6 << ""
                                << ""
                                << ""
                                << "Internal note";
        // The one symbol whose section differs; the messenger list relies on this to set its own
        // entry apart from the internal ones.
        QTest::newRow("Whatsapp") << 7 << "whatsapp"
                                  << "WhatsApp"
                                  << "type:whatsapp"
                                  << "External message";
        QTest::newRow("beyond") << 9 << ""
                                << ""
                                << ""
                                << "Internal note";
    }

    void table()
    {
        QFETCH(int, symbol);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        QFETCH(QString, predicate);
        QFETCH(QString, section);
        QCOMPARE(m_journal->getIcon(symbol), icon);
        QCOMPARE(m_journal->getName(symbol), name);
        QCOMPARE(m_journal->getPredicate(symbol), predicate);
        QCOMPARE(m_journal->getSection(symbol), section);
    }

    // Only the clock changes with the theme; colours read as "#rrggbb".
    void coloursPerTheme()
    {
        const auto theme = m_fixture->get<VesmorTheme>();
        theme->setTheme(VesmorTheme::Light);
        // The colours depend on the current theme, so they are read after the theme reports the
        // new value, with up to 20 seconds allowed for that.
        QTRY_COMPARE_WITH_TIMEOUT(theme->theme(), VesmorTheme::Light, 20000);
        QStringList light;
        // The position in light is the symbol number, so light.at(3) is the clock and light.at(9)
        // a number beyond the table, which must share the colour of 0.
        for (int symbol = 0; symbol <= 9; ++symbol)
            light.append(m_journal->getColor(symbol));
        QCOMPARE(light.at(3), VesmorTheme::highlightBlue1().name());
        QCOMPARE(light.at(2), QStringLiteral("#d20134"));
        QCOMPARE(light.at(5), VesmorTheme::highlightGreen().name());
        QCOMPARE(light.at(9), light.at(0));
        // Has to be fetched while the light theme is active, because the check after the switch
        // expects the light blue in it. That check reads row 2, not 3: the list starts with symbol
        // 1, so the clock sits one row above its number.
        const auto lightList = m_journal->noteSymbols();

        theme->setTheme(VesmorTheme::Dark);
        QTRY_COMPARE_WITH_TIMEOUT(theme->theme(), VesmorTheme::Dark, 20000);
        for (int symbol = 0; symbol <= 9; ++symbol) {
            const QString dark = m_journal->getColor(symbol);
            if (symbol == JournalAnnotation::Clock)
                QCOMPARE(dark, VesmorTheme::highlightBlue2().name());
            else if (symbol != JournalAnnotation::Note) // the grey follows the theme's own tone
                QCOMPARE(dark, light.at(symbol));
        }
        QCOMPARE(m_journal->getColor(JournalAnnotation::Note), theme->highlightGrey().name());
        // A built list keeps the colour it was built with.
        QCOMPARE(lightList->data(lightList->index(2), data::NoteSymbolList::ColorRole).toString(),
                 VesmorTheme::highlightBlue1().name());
        theme->setTheme(VesmorTheme::Light);
    }

    void journalListHasFiveSymbolsWithoutSection()
    {
        data::NoteSymbolList *list = m_journal->noteSymbols();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A second call must return the same object, so the list is built once and then reused.
        QCOMPARE(list, m_journal->noteSymbols());
        QCOMPARE(list->size(), 5);
        QCOMPARE(column(list, data::NoteSymbolList::IconRole),
                 QStringList({"edit_note", "priority_high", "schedule", "question_mark", "check"}));
        QCOMPARE(column(list, data::NoteSymbolList::PredicateRole).first(), QStringLiteral("type:note"));
        QCOMPARE(column(list, data::NoteSymbolList::SectionRole), QStringList(5, QString()));
        const auto first = list->data(list->index(0), data::NoteSymbolList::SymbolRole).value<data::NoteSymbol>();
        QCOMPARE(first.iconVal, JournalAnnotation::Note);
        QCOMPARE(first.name, QStringLiteral("Note"));
        // A role just past SectionRole and a row just past the fifth must both give an invalid
        // value rather than some default text.
        QVERIFY(!list->data(list->index(0), data::NoteSymbolList::SectionRole + 1).isValid());
        QVERIFY(!list->data(list->index(5), data::NoteSymbolList::IconRole).isValid());
        // As a QObject child of the account, the list is deleted along with it, so users of the
        // pointer must not delete it.
        QCOMPARE(list->parent(), m_fixture->account());
    }

    void messengerListPutsItsOwnSymbolFirst()
    {
        // The same five symbols as in the journal's list, in the same order, with symbol 7 placed
        // in front. Row order therefore does not follow the symbol numbers.
        data::NoteSymbolList *list = m_messenger->whatsappSymbols();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list, m_messenger->whatsappSymbols());
        QCOMPARE(list->size(), 6);
        QCOMPARE(column(list, data::NoteSymbolList::NameRole),
                 QStringList({"WhatsApp", "Note", "Attention", "Clock", "Question", "Done"}));
        // Unlike the journal's list, this one fills the section role. Equal sections are adjacent,
        // one external row and then five internal ones.
        QCOMPARE(column(list, data::NoteSymbolList::SectionRole),
                 QStringList({"External message", "Internal note", "Internal note", "Internal note", "Internal note",
                              "Internal note"}));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstNoteSymbols)
#include "tst_notesymbols.moc"
