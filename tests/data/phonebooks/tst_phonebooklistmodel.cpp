// Phonebook list models read directly, since every role of the windowed
// model, Qt's own too, answers with an entry wrapper: the row count against
// every announcement, the page window, out-of-page reads, section letters,
// the number index; and the phonebooks with their list.
#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QtTest>

#include "cmd/phonebook/phonebookentry.h"
#include "data/account.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/phonebooks/vesmorphonebookentry.h"

using data::AbstractPhonebookListModel;
using data::PhonebookEntryPtr;
using data::PhonebookWindow;
using data::VesmorPhonebookListModel;

namespace {

PhonebookEntryPtr entry(const QString &fullName, const QString &phone = QString())
{
    auto e = data::PhonebookEntry::createShared(QString(), false, QString());
    e->setFullName(fullName);
    e->setPhoneNumber(phone);
    return e;
}

QList<PhonebookEntryPtr> entries(int count, int from = 0)
{
    QList<PhonebookEntryPtr> list;
    for (int i = 0; i < count; ++i)
        list << entry(QStringLiteral("Entry %1").arg(from + i));
    return list;
}

PhonebookWindow window(int total, int limit, int offset, int scroll = 0)
{
    PhonebookWindow w;
    w.total = total;
    w.limit = limit;
    w.offset = offset;
    w.scrollPosition = scroll;
    return w;
}

data::PhonebookEntry *itemAt(const QAbstractItemModel &model, int row, int role = AbstractPhonebookListModel::ItemRole)
{
    return model.data(model.index(row, 0), role).value<data::PhonebookEntryQmlProxy>().item();
}

// Keeps a row count from the model's announcements alone and checks it
// against rowCount at the end of each.
class RowCounter : public QObject
{
public:
    int rows = 0;
    QStringList mismatches;
    explicit RowCounter(QAbstractItemModel *model) : m_model(model)
    {
        rows = model->rowCount();
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            rows += last - first + 1;
            check("insert");
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            rows -= last - first + 1;
            check("remove");
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { rows = m_model->rowCount(); });
    }
    void check(const char *what)
    {
        if (rows != m_model->rowCount())
            mismatches << QStringLiteral("%1: announced %2, rowCount %3").arg(what).arg(rows).arg(m_model->rowCount());
    }

private:
    QAbstractItemModel *m_model;
};

} // namespace

class TestPhonebookListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowCountFollowsEveryAnnouncement()
    {
        VesmorPhonebookListModel model;
        RowCounter counter(&model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        model.setWindow(entries(60), window(100, 60, 0));
        QCOMPARE(model.rowCount(), 100);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 99);

        // Five more rows: rows 0 to 4 come in at the top.
        model.setWindow(entries(60), window(105, 60, 40));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        // Five fewer: rows 0 to 4 go.
        model.setWindow(entries(60), window(100, 60, 40));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 4);
        // The same total changes no rows.
        model.setWindow(entries(60), window(100, 60, 0));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(removed.count(), 1);

        // A page without entries but with a total still has rows; clearing
        // announces every one of them and leaves an empty window.
        model.setWindow({}, window(30, 30, 0));
        model.clear();
        QCOMPARE(removed.count(), 3);
        QCOMPARE(removed.last().at(2).toInt(), 29);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.window().total, 0);
        QCOMPARE(model.window().limit, 0);
        QCOMPARE(model.window().offset, 0);
        QCOMPARE(model.scrollPosition(), 0);
        // Clearing an empty model announces nothing.
        model.clear();
        QCOMPARE(removed.count(), 3);
        QVERIFY2(counter.mismatches.isEmpty(), qPrintable(counter.mismatches.join(QLatin1String("; "))));
        QCOMPARE(counter.rows, 0);
    }

    void dataChangeCoversThePage()
    {
        VesmorPhonebookListModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setWindow(entries(60, 40), window(100, 60, 40));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 40);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 99);
        model.setWindow(entries(12), window(12, 12, 0));
        QCOMPARE(changed.last().at(1).toModelIndex().row(), 11);
    }

    void rowsOutsideThePage()
    {
        VesmorPhonebookListModel model;
        model.setWindow(entries(60, 0), window(100, 60, 0));
        QSignalSpy outOfRange(&model, &VesmorPhonebookListModel::indexOutOfCachedRange);

        QCOMPARE(itemAt(model, 59)->fullName(), QStringLiteral("Entry 59"));
        QCOMPARE(itemAt(model, 0, AbstractPhonebookListModel::FirstLetterRole), nullptr);
        // Qt's own roles and unknown roles give an empty wrapper, never an
        // invalid value.
        const QVariant display = model.data(model.index(3, 0), Qt::DisplayRole);
        QVERIFY(display.canConvert<data::PhonebookEntryQmlProxy>());
        QCOMPARE(display.value<data::PhonebookEntryQmlProxy>().item(), nullptr);
        QVERIFY(model.data(model.index(-1, 0), AbstractPhonebookListModel::ItemRole).isValid());
        QCOMPARE(itemAt(model, 100), nullptr);

        // While fetching a row outside the page is empty and asks nothing.
        QCOMPARE(model.state(), AbstractPhonebookListModel::FetchingPhonebook);
        QCOMPARE(itemAt(model, 60), nullptr);
        QCOMPARE(outOfRange.count(), 0);

        // Once ready it asks once per read and stops following the scroll.
        model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QVERIFY(model.followScroll());
        QTest::ignoreMessage(QtWarningMsg, "index out of range 60 cached position 0 59");
        QCOMPARE(itemAt(model, 60), nullptr);
        QCOMPARE(outOfRange.count(), 1);
        QCOMPARE(outOfRange.at(0).at(0).toInt(), 60);
        QVERIFY(!model.followScroll());
        // Rows beyond the total ask nothing.
        QCOMPARE(itemAt(model, 100), nullptr);
        QCOMPARE(outOfRange.count(), 1);

        // The last page: rows 40 to 99 held.
        model.setWindow(entries(60, 40), window(100, 60, 40));
        QCOMPARE(itemAt(model, 99)->fullName(), QStringLiteral("Entry 99"));
        QTest::ignoreMessage(QtWarningMsg, "index out of range 39 cached position 40 99");
        QCOMPARE(itemAt(model, 39), nullptr);
        QCOMPARE(outOfRange.count(), 2);
    }

    void emptySlotsAreHeldRows()
    {
        // A row left empty in a page (an entry the user may not see) is a
        // held row: it reads empty without asking for its page again.
        VesmorPhonebookListModel model;
        QList<PhonebookEntryPtr> page = entries(3);
        page[1] = PhonebookEntryPtr();
        model.setWindow(page, window(3, 3, 0));
        model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QSignalSpy outOfRange(&model, &VesmorPhonebookListModel::indexOutOfCachedRange);
        QCOMPARE(itemAt(model, 1), nullptr);
        QCOMPARE(itemAt(model, 2)->fullName(), QStringLiteral("Entry 2"));
        QCOMPARE(outOfRange.count(), 0);
    }

    void viewMovesOnlyAfterAFetchByPositionOrLetter()
    {
        VesmorPhonebookListModel model;
        QSignalSpy scroll(&model, &AbstractPhonebookListModel::scrollPositionChanged);
        model.setWindow(entries(60), window(100, 60, 0, 5));
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(model.scrollPosition(), 5);

        model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range 80"));
        itemAt(model, 80);
        model.setWindow(entries(60, 40), window(100, 60, 40, 70));
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(model.scrollPosition(), 70); // stored, not announced

        emit model.doFetchFromLetter(QChar(u'M'));
        model.setWindow(entries(60, 40), window(100, 60, 40, 50));
        QCOMPARE(scroll.count(), 2);
        emit model.doFetchFromPosition(3);
        model.setWindow(entries(60), window(100, 60, 0, 3));
        QCOMPARE(scroll.count(), 3);

        // Setting the scroll position signals even when unchanged.
        model.setScrollPosition(3);
        model.setScrollPosition(3);
        QCOMPARE(scroll.count(), 5);
    }

    void sectionLetters_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("letter");
        QTest::newRow("lower-case e acute") << QStringLiteral("élise") << QStringLiteral("É");
        QTest::newRow("plain") << QStringLiteral("anna") << QStringLiteral("A");
        QTest::newRow("digit") << QStringLiteral("42 Pizza") << QStringLiteral("4");
        QTest::newRow("bracket") << QStringLiteral("(Reception)") << QStringLiteral("(");
        QTest::newRow("empty") << QString() << QStringLiteral(" ");
    }
    void sectionLetters()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, letter);
        VesmorPhonebookListModel model;
        model.setWindow({entry(fullName)}, window(1, 1, 0));
        QCOMPARE(model.data(model.index(0, 0), AbstractPhonebookListModel::FirstLetterRole).toString(), letter);
        QCOMPARE(model.roleNames().value(AbstractPhonebookListModel::FirstLetterRole), QByteArray("firstLetter"));
    }

    void completeListWithNumberIndex()
    {
        // The base behaviour through a plain model: a complete list.
        class PlainModel : public AbstractPhonebookListModel
        {
        public:
            int scrollPosition() const override { return 0; }
            void setScrollPosition(int) override {}
        } model;
        QSignalSpy changed(&model, &AbstractPhonebookListModel::entriesChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(removed.count(), 0);
        model.setEntries({});
        QCOMPARE(changed.count(), 1);

        const auto twice = entry(QStringLiteral("Twice"), QStringLiteral("+49 (0)30 123"));
        twice->setMobileNumber(QStringLiteral("+49 (0)30 123"));
        const auto other = entry(QStringLiteral("Other"), QStringLiteral("+49 30 123"));
        model.setEntries({twice, other});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(changed.count(), 2);
        const auto index = model.numberIndex();
        const QList<PhonebookEntryPtr> under = index.values(QStringLiteral("004930123"));
        // Phone and mobile of one entry count twice; the entry added last
        // comes first.
        QCOMPARE(under.size(), 3);
        QCOMPARE(under.first(), other);
        QCOMPARE(under.count(twice), 2);

        // doSelect of a listed entry selects it through the model.
        QSignalSpy selected(&model, &AbstractPhonebookListModel::selectedEntryChanged);
        emit other->doSelect();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<PhonebookEntryPtr>(), other);

        model.clear();
        QCOMPARE(removed.count(), 1);
        QVERIFY(model.numberIndex().isEmpty());
        QCOMPARE(changed.count(), 2);
    }

    void phonebooksAndTheirList()
    {
        const data::AccountPtr account = data::Account::create();
        auto *company = new data::VesmorGlobalPhonebook(account.data());
        auto *own = new data::VesmorPrivatePhonebook(account.data());
        data::PhonebookList *list = account->phonebooks();
        QSignalSpy added(list, &data::PhonebookList::phonebookAdded);
        list->addPhonebook(company);
        list->addPhonebook(own);
        list->addPhonebook(new data::VesmorGlobalPhonebook(account.data()));
        list->addPhonebook(nullptr);
        QCOMPARE(added.count(), 2);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->get(0), company);
        QCOMPARE(list->get(1), own);
        QCOMPARE(list->get(-1), nullptr);
        QCOMPARE(list->get(2), nullptr);
        QCOMPARE(list->byName(QStringLiteral("VesmorPrivatePhonebook")), own);
        QCOMPARE(list->byName(QStringLiteral("vesmorPrivatePhonebook")), nullptr);
        QCOMPARE(list->data(list->index(0), data::PhonebookList::TitleRole).toString(), QStringLiteral("Company"));
        QCOMPARE(list->data(list->index(1), data::PhonebookList::PhonebookRole).value<data::AbstractPhonebook *>(),
                 own);
        QCOMPARE(list->data(list->index(1), Qt::DisplayRole).value<data::AbstractPhonebook *>(), own);

        // A user who is not a phonebook manager reads the company book only,
        // but a new entry made there is not read-only.
        QVERIFY(!company->editable());
        QVERIFY(own->editable());
        QSignalSpy created(company, &data::AbstractPhonebook::entryCreated);
        QSignalSpy selected(company, &data::AbstractPhonebook::selectedEntryChanged);
        QStringList order;
        connect(company, &data::AbstractPhonebook::entryCreated, this, [&order] { order << "created"; });
        connect(company, &data::AbstractPhonebook::selectedEntryChanged, this, [&order] { order << "selected"; });
        company->createPhonebookEntry();
        QCOMPARE(order, (QStringList{"created", "selected"}));
        const auto made = company->selectedEntry().dynamicCast<data::VesmorPhonebookEntry>();
        QVERIFY(made);
        QVERIFY(!made->readOnly());
        QVERIFY(!made->isPrivate());
        QCOMPARE(made->source(), QStringLiteral("VesmorGlobalPhonebook"));
        own->createPhonebookEntry();
        QVERIFY(own->selectedEntry().dynamicCast<data::VesmorPhonebookEntry>()->isPrivate());
        company->setSelectedEntry(company->selectedEntry());
        QCOMPARE(selected.count(), 2);

        // A copy of a plain entry into the company book of a user who is
        // not a manager: read-only, no notes; a copy of a server entry takes
        // its notes.
        const auto plain = entry(QStringLiteral("Plain"), QStringLiteral("12"));
        company->createCopyOf(plain);
        auto copy = company->selectedEntry().dynamicCast<data::VesmorPhonebookEntry>();
        QVERIFY(copy->readOnly());
        QCOMPARE(copy->phoneNumber(), QStringLiteral("12"));
        QVERIFY(copy->notes().isEmpty());
        QVERIFY(copy->id().isEmpty());
        const auto withNotes = data::VesmorPhonebookEntry::createNew(QString(), true, false, QString());
        withNotes->setNotes(QStringLiteral("n"));
        own->createCopyOf(withNotes);
        copy = own->selectedEntry().dynamicCast<data::VesmorPhonebookEntry>();
        QCOMPARE(copy->notes(), QStringLiteral("n"));
        QVERIFY(!copy->isPrivate());
        QCOMPARE(copy->type(), QStringLiteral("028phonebook"));

        // The account's reset empties the models, the books stay listed.
        auto *model = static_cast<VesmorPhonebookListModel *>(company->entries());
        model->setWindow(entries(2), window(2, 2, 0));
        emit account->clearData();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(list->rowCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPhonebookListModel)
#include "tst_phonebooklistmodel.moc"
