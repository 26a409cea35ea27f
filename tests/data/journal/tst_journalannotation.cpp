// Annotations of journal entries and the list that shows them.
#include <QSignalSpy>
#include <QTest>

#include "data/journal/journalannotation.h"

using data::JournalAnnotation;
using data::JournalAnnotationListModel;
using data::JournalAnnotationPtr;

namespace {

// Without a time argument the annotation carries a null QDateTime, which the sort test uses as its
// oldest entry. No text is set here.
JournalAnnotationPtr annotation(const QString &eventId, const QDateTime &time = {},
                                JournalAnnotation::TranscriptionType type = JournalAnnotation::TypeNote)
{
    auto a = JournalAnnotation::create(data::Contact::create(QStringLiteral("users/user-1")));
    a->setEventId(eventId);
    a->setTime(time);
    a->setType(type);
    return a;
}

// Lists the ids in the order of annotations(), so one comparison shows both which annotations were
// kept and how they are ordered.
QStringList eventIds(const JournalAnnotationListModel &model)
{
    QStringList ids;
    for (const auto &a : model.annotations())
        ids.append(a->eventId());
    return ids;
}

QDateTime at(int hour)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, 0));
}

} // namespace

class TstJournalAnnotation : public QObject
{
    Q_OBJECT

private slots:
    void settersAnnounceOnlyChanges()
    {
        // Every change signal of the class counts once per real change.
        auto a = JournalAnnotation::create(nullptr);
        const QMetaObject *meta = a->metaObject();
        // Starting at methodOffset() leaves out inherited signals such as QObject::destroyed.
        // count() takes no arguments, so it can be connected to a signal with any parameters.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(a.data(), meta->method(i), this, metaObject()->method(metaObject()->indexOfSlot("count()")));
        }
        m_count = 0;
        // The first round changes eight values and the second sets the same ones again, so a total
        // of 8 means the repeats were silent. This needs each value to differ from its default,
        // the -1 of the segment index included.
        for (int round = 0; round < 2; ++round) {
            a->setText("x");
            a->setSymbol(JournalAnnotation::Clock);
            a->setTime(at(9));
            a->setEventId("events/event-1");
            a->setHandled(5);
            a->setSegmentIndex(-1);
            a->setTranscriptionResult(JournalAnnotation::ResultSuccess);
            a->setType(JournalAnnotation::Annotation);
        }
        QCOMPARE(m_count, 8);
        const auto author = data::Contact::create("users/user-1");
        a->setAuthor(author);
        a->setAuthor(author);
        QCOMPARE(m_count, 9);
        // Authors are compared by pointer, not by id: a second contact object for the same user
        // counts as a change.
        a->setAuthor(data::Contact::create("users/user-1"));
        QCOMPARE(m_count, 10);
    }

    void formattedTextNamesAuthorOrUnknown()
    {
        auto a = JournalAnnotation::create(nullptr);
        a->setText("x");
        a->setTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        QCOMPARE(a->formattedText(), QStringLiteral("Unknown wrote (05.03.2024 09:07:03)\nx"));
        auto author = data::Contact::create("users/user-1");
        author->setFullName("Ann & Bob");
        a->setAuthor(author);
        // The ampersand comes out as it went in, so the result is plain text and not HTML.
        QCOMPARE(a->formattedText(), QStringLiteral("Ann & Bob wrote (05.03.2024 09:07:03)\nx"));
    }

    void addRefusesRepeatedEventIdsAndSortPutsNewestFirst()
    {
        JournalAnnotationListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.add(annotation("a", at(10)));
        model.add(annotation("b", at(12)));
        // The id alone decides: this "a" is refused although its time differs from the first one.
        model.add(annotation("a", at(11)));
        model.add(nullptr);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(eventIds(model), QStringList({"a", "b"}));
        // An empty id is treated like the others: the first annotation without an id gets in, the
        // second one is refused.
        model.add(annotation(QString()));
        model.add(annotation(QString(), at(23)));
        QCOMPARE(inserted.count(), 3);
        model.add(annotation("c", at(11)));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.sort();
        QCOMPARE(reset.count(), 1);
        // By time this is 12, 11, 10 and then the annotation without a time. Had the one at 23
        // been accepted, an empty id would stand first.
        QCOMPARE(eventIds(model), QStringList({"b", "c", "a", ""}));
        QCOMPARE(model.texts().size(), 4);
        QVERIFY(!model.isEmpty());
    }

    // Bad rows and other roles give an empty wrapper, which the item model
    // tester rejects; checked here directly.
    void dataRolesAndEmptyWrappers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("meta");
        QTest::newRow("annotation") << int(JournalAnnotation::Annotation) << true;
        QTest::newRow("note") << int(JournalAnnotation::TypeNote) << false;
        QTest::newRow("voicemail") << int(JournalAnnotation::Voicemail) << false;
        QTest::newRow("recording") << int(JournalAnnotation::Recording) << false;
        QTest::newRow("not set") << int(JournalAnnotation::NotSet) << false;
    }

    void dataRolesAndEmptyWrappers()
    {
        QFETCH(int, type);
        QFETCH(bool, meta);
        JournalAnnotationListModel model;
        const auto a = annotation("a", at(9), JournalAnnotation::TranscriptionType(type));
        model.add(a);
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(row.data(258).toBool(), meta);
        QCOMPARE(row.data(256).value<data::JournalAnnotationQmlProxy>().item(), a.data());
        QCOMPARE(row.data(257).value<data::ContactPtr>(), a->author());
        // With one row, -1 and 1 lie just outside both ends. The model is asked directly because
        // QModelIndex::data() on an invalid index returns an empty QVariant without reaching the
        // model.
        for (const int badRow : {-1, 1}) {
            const QVariant value = model.data(model.index(badRow, 0), 256);
            // This check is needed because value() on an empty QVariant also yields a default
            // wrapper, so the null item alone would prove nothing.
            QVERIFY(value.canConvert<data::JournalAnnotationQmlProxy>());
            QVERIFY(!value.value<data::JournalAnnotationQmlProxy>().item());
        }
        const QVariant other = row.data(300);
        QVERIFY(other.canConvert<data::JournalAnnotationQmlProxy>());
        QVERIFY(!other.value<data::JournalAnnotationQmlProxy>().item());
        QCOMPARE(model.roleNames().value(258), QByteArray("meta"));
    }

public slots:
    // Must stay out of the private slots, since Qt Test runs those as test functions. It must
    // remain a slot, as it is looked up by its signature.
    void count() { ++m_count; }

private:
    int m_count = 0;
};

QTEST_GUILESS_MAIN(TstJournalAnnotation)
#include "tst_journalannotation.moc"
