// The journal's audio entries: the playback states every entry shares, the
// voicemail message and its read mark, a call recording and the recordings
// list of a journal entry.
#include <QSignalSpy>
#include <QtTest>

#include "cmd/base/failure.h"
#include "cmd/monitor/inittransfer.h"
#include "cmd/monitor/recordentry.h"
#include "cmd/voicemailbox/inittransfer.h"
#include "cmd/voicemailbox/voicemailentry.h"
#include "data/audio/recordings.h"
#include "data/audio/voicemailentry.h"

using data::AudioEntry;
using data::VoicemailEntry;
using data::recording::Record;
using data::recording::Recordings;

namespace {

// Builds a record with exactly one audio file. Its format "wav16" and size 4096 are the values
// recordNamesItsFile expects to read back.
vx::cmd::monitor::Record legacyRecord(const QString &rule, const QString &file, qint64 duration = 0)
{
    vx::cmd::monitor::Record record;
    record.setRuleId(rule);
    record.setFile(file);
    record.setType(QStringLiteral("call"));
    record.setDuration(duration);
    vx::cmd::monitor::AudioFile audio;
    audio.setFormat(QStringLiteral("wav16"));
    audio.setSize(4096);
    record.list().append(audio);
    return record;
}

// Every record gets rule 7, so only the file names tell them apart. An empty list gives an entry
// without records, the case that ends recordingsFillReplacesTheList.
vx::cmd::monitor::RecordEntry entryOf(const QStringList &files)
{
    vx::cmd::monitor::RecordEntry entry;
    for (const QString &file : files)
        entry.list().append(legacyRecord(QStringLiteral("7"), file));
    return entry;
}

} // namespace

// Each slot creates its own entries and shares nothing with the others, so slots can be added or
// reordered freely.
class TstAudioEntries : public QObject
{
    Q_OBJECT

private slots:
    // The entry handles its own doPlay signal. Qt calls direct connections in the order they were
    // made, so a handler connected in the constructor runs before one added later, and outside
    // receivers already find RequestPlaying.
    void playRequestIsSeenFirstAndSettersEmitOnChange()
    {
        VoicemailEntry entry(QStringLiteral("42"));
        QCOMPARE(entry.state(), AudioEntry::Stopped);
        QCOMPARE(entry.duration(), 0);
        QVERIFY(entry.url().isEmpty());

        QList<AudioEntry::PlayState> seen;
        // Records the state at the moment the signal arrives; reading it afterwards wouldn't
        // reveal the order of the handlers.
        connect(&entry, &AudioEntry::doPlay, this, [&] { seen.append(entry.state()); });
        QSignalSpy state(&entry, &AudioEntry::stateChanged);
        QSignalSpy duration(&entry, &AudioEntry::durationChanged);
        emit entry.doPlay();
        emit entry.doPlay();
        // The entry's own handler ran before the outside receiver both times.
        QCOMPARE(seen, (QList<AudioEntry::PlayState>{AudioEntry::RequestPlaying, AudioEntry::RequestPlaying}));
        // The second request found the state already at RequestPlaying and so signalled no change.
        QCOMPARE(state.size(), 1);

        // The transitions the player and the file transfer drive.
        const QList<std::pair<AudioEntry::PlayState, int>> steps = {
                {AudioEntry::Playing, 2}, {AudioEntry::Playing, 2},        {AudioEntry::Stopped, 3},
                {AudioEntry::Stopped, 3}, {AudioEntry::RequestPlaying, 4}, {AudioEntry::Stopped, 5}};
        for (const auto &[next, count] : steps) {
            entry.setState(next);
            QCOMPARE(entry.state(), next);
            QCOMPARE(state.size(), count);
        }
        // Unlike doPlay, these requests leave the state of a stopped entry as it is.
        emit entry.doStop();
        emit entry.doDownload();
        emit entry.doOpenInApp();
        QCOMPARE(entry.state(), AudioEntry::Stopped);

        entry.setDuration(17);
        entry.setDuration(17);
        QCOMPARE(duration.size(), 1);
        entry.setUrl(QUrl(QStringLiteral("https://host/x")));
        QCOMPARE(entry.url(), QUrl(QStringLiteral("https://host/x")));
    }

    void voicemailNamesAndDetails()
    {
        VoicemailEntry own(QStringLiteral("42"));
        // The mailbox stands between the two underscores, so an entry without one gets a double
        // underscore, while mailbox 300 gives voicemail_300_42.
        QCOMPARE(own.expectedFileName(), QStringLiteral("voicemail__42"));
        QVERIFY(own.folder().isNull());
        QVERIFY(!own.isRead());
        VoicemailEntry queue(QStringLiteral("42"));
        queue.setMailbox(QStringLiteral("300"));
        QCOMPARE(queue.expectedFileName(), QStringLiteral("voicemail_300_42"));

        queue.setFolder(QStringLiteral("INBOX"));
        // This name is built from folder and id; the mailbox 300 set above doesn't appear in it.
        QCOMPARE(queue.downloadFileName(), QStringLiteral("voicemailbox_INBOX_42"));
        // The suffix "@player" on the target is the only difference between a transfer for
        // playback and a plain download. Whoever receives the file can tell from it what the
        // transfer was for.
        for (bool forPlayer : {false, true}) {
            const auto command =
                    queue.createTransferCommand(forPlayer).dynamicCast<vx::cmd::voicemailbox::InitTransfer>();
            QVERIFY(command);
            QCOMPARE(command->id(), QStringLiteral("42"));
            QCOMPARE(command->target(), forPlayer ? QStringLiteral("voicemailbox_INBOX_42@player")
                                                  : QStringLiteral("voicemailbox_INBOX_42"));
        }

        QSignalSpy read(&queue, &VoicemailEntry::isReadChanged);
        QSignalSpy updated(&queue, &VoicemailEntry::updated);
        QSignalSpy failed(&queue, &VoicemailEntry::updateFailed);
        // Each row holds the duration as text, the folder, the expected duration and the expected
        // read mark. Text that is no number, like "abc", gives 0. The folder name is compared with
        // case: "Old" means read, "old" doesn't.
        const QList<std::tuple<QString, QString, int, bool>> answers = {
                {QStringLiteral("17"), QStringLiteral("Old"), 17, true},
                {QStringLiteral("abc"), QStringLiteral("old"), 0, false},
                {QStringLiteral("9"), QStringLiteral("INBOX"), 9, false}};
        int round = 0;
        for (const auto &[duration, folder, expected, isRead] : answers) {
            vx::cmd::voicemailbox::VoicemailEntry answer;
            answer.setId(QStringLiteral("43"));
            answer.setDuration(duration);
            answer.setFolder(folder);
            queue.updateFromCommand(answer);
            ++round;
            QCOMPARE(queue.duration(), expected);
            QCOMPARE(queue.folder(), folder);
            QCOMPARE(queue.isRead(), isRead);
            // The answer's id replaces the entry's own: it was created as 42 and is 43 from the
            // first round on.
            QCOMPARE(queue.id(), QStringLiteral("43"));
            QCOMPARE(updated.size(), round);
        }
        queue.setFolder(queue.folder());
        // The signal follows each setting of the folder, not each change of the mark. Three
        // answers and the repeated setFolder make 4, although the mark itself changed only twice,
        // to true with "Old" and back with "old". The spy was created after the first setFolder,
        // so that one isn't counted.
        QCOMPARE(read.size(), round + 1);
        vx::cmd::base::Failure failure;
        failure.setMessage(QStringLiteral("no such message"));
        // Has to be announced before the call that logs it. It also acts as a check, since Qt Test
        // fails the function if the message doesn't appear.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to fetch voicemail entry from server: no such message");
        queue.onUpdateFailure(failure);
        QCOMPARE(failed.size(), 1);
    }

    // An unread message asks to be marked read only when it stops after it
    // has played: a failed fetch, a refused play or a download cut short
    // leave it unread.
    void voicemailIsMarkedReadOnlyAfterPlaying_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("marks");
        using S = AudioEntry;
        // A null folder stands for an entry whose details haven't arrived.
        QTest::newRow("fetch refused") << QList<int>{S::RequestPlaying, S::Stopped} << QString() << 0;
        QTest::newRow("download cut") << QList<int>{S::RequestPlaying, S::Stopped} << QStringLiteral("INBOX") << 0;
        QTest::newRow("played to the end")
                << QList<int>{S::RequestPlaying, S::Playing, S::Stopped} << QStringLiteral("INBOX") << 1;
        // The first three states earn the one mark. The later request stops without Playing in
        // between, so the earlier playback must not count again.
        QTest::newRow("played, then refused again")
                << QList<int>{S::RequestPlaying, S::Playing, S::Stopped, S::RequestPlaying, S::Stopped}
                << QStringLiteral("INBOX") << 1;
        // A message in "Old" counts as read, so playing it asks for nothing.
        QTest::newRow("already read") << QList<int>{S::RequestPlaying, S::Playing, S::Stopped} << QStringLiteral("Old")
                                      << 0;
    }

    void voicemailIsMarkedReadOnlyAfterPlaying()
    {
        QFETCH(QList<int>, states);
        QFETCH(QString, folder);
        QFETCH(int, marks);
        VoicemailEntry entry(QStringLiteral("42"));
        // Leaves the folder unset for the null row instead of setting an empty one.
        if (!folder.isNull())
            entry.setFolder(folder);
        QSignalSpy read(&entry, &VoicemailEntry::doMarkAsRead);
        for (int state : states)
            entry.setState(AudioEntry::PlayState(state));
        QCOMPARE(read.size(), marks);
    }

    void recordNamesItsFile()
    {
        Record record(QStringLiteral("R"), legacyRecord(QStringLiteral("7"), QStringLiteral("F"), 33));
        // The name joins record id, rule, file and format, with "wav16" shortened to "wav",
        // whereas the transfer command below still asks for the full "wav16".
        QCOMPARE(record.downloadFileName(), QStringLiteral("monitor_R_7_F_wav"));
        QCOMPARE(record.duration(), 33);
        QCOMPARE(record.format(), QStringLiteral("wav16"));
        QCOMPARE(record.size(), qint64(4096));
        const auto command = record.createTransferCommand(true).dynamicCast<vx::cmd::monitor::InitTransfer>();
        QVERIFY(command);
        // One comparison of whole lists shows every field at once when it fails, and so reveals
        // two that were swapped.
        QCOMPARE(QStringList({command->id(), command->rule(), command->file(), command->format(), command->target(),
                              command->type()}),
                 QStringList({"R", "7", "F", "wav16", "monitor_R_7_F_wav@player", "call"}));
        QCOMPARE(record.createTransferCommand(false).dynamicCast<vx::cmd::monitor::InitTransfer>()->target(),
                 QStringLiteral("monitor_R_7_F_wav"));
        // A record without audio file.
        vx::cmd::monitor::Record bare;
        bare.setRuleId(QStringLiteral("1"));
        // With no audio file to ask, format and size fall back to empty and 0.
        Record empty(QStringLiteral("R"), bare);
        QVERIFY(empty.format().isEmpty());
        QCOMPARE(empty.size(), qint64(0));
    }

    // The handlers write into one common list, because the order across different signals is what
    // counts here, and separate spies would lose it.
    void recordingsFillReplacesTheList()
    {
        Recordings list(QStringLiteral("R"));
        // 256 is Qt::UserRole, the first number Qt leaves to applications. QML code reaches the
        // object under the name "record".
        QCOMPARE(list.roleNames(), (QHash<int, QByteArray>{{256, "record"}}));
        QList<QString> events;
        connect(&list, &Recordings::rowsAboutToBeInserted, this, [&](const QModelIndex &, int first, int last) {
            events.append(QStringLiteral("begin %1-%2").arg(first).arg(last));
        });
        connect(&list, &Recordings::rowsInserted, this, [&] { events.append(QStringLiteral("end")); });
        connect(&list, &Recordings::recordAdded, this, [&](Record *record) { events.append(record->file()); });
        connect(&list, &Recordings::rowsRemoved, this, [&] { events.append(QStringLiteral("removed")); });

        list.fill(entryOf({"a", "b", "c"}));
        // recordAdded arrives for each record between the begin and the end of the insertion, so a
        // receiver must not yet rely on the view knowing the new rows.
        QCOMPARE(events, QStringList({"begin 0-2", "a", "b", "c", "end"}));
        QCOMPARE(list.rowCount(), 3);
        // A QPointer turns null when its object is destroyed, which lets the check after the next
        // fill show that the old records are gone. Code that keeps a plain pointer to a record
        // would be left dangling by a refill.
        QPointer<Record> first = list.data(list.index(0), 256).value<Record *>();
        QVERIFY(first);
        QCOMPARE(first->id(), QStringLiteral("R"));
        QCOMPARE(first->parent(), &list);
        QCOMPARE(list.data(list.index(2), 256).value<Record *>()->file(), QStringLiteral("c"));
        QVERIFY(!list.data(list.index(0), 257).isValid());
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
        // With three records, row 3 is one past the end and gives an invalid value.
        QVERIFY(!list.data(list.index(3), 256).isValid());

        events.clear();
        list.fill(entryOf({"d"}));
        // The old rows are removed completely before the new ones are announced, so the new
        // numbering starts at 0 again.
        QCOMPARE(events, QStringList({"removed", "begin 0-0", "d", "end"}));
        QVERIFY(!first);

        events.clear();
        list.fill(entryOf({}));
        // Without records no insertion may be announced: its range would run from 0 to -1, which
        // beginInsertRows doesn't allow.
        QCOMPARE(events, QStringList({"removed"}));
        QCOMPARE(list.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstAudioEntries)
#include "tst_audioentries.moc"
