/*
 * Drives the file queue of a conversation and reads the outcome back through its list model.
 * Before each test row a new account, conversation and model tester are set up, and four small
 * files are written to a temporary directory. Where a paste is to succeed, an active participant
 * is set first; then URLs, clipboard data or ready-made entries go in, and the queued names, the
 * selected row and the report of unsendable files are compared. The clipboard belongs to the whole
 * application and is not emptied between tests.
 */
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/rosteruser.h"
#include "util/fileutil.h"

using data::Conversation;
using data::FileTransferInfoListModel;

namespace {
// The two users between whom the tests switch. The queue remembers for whom a file is meant, so
// these names are also compared with targetName.
const QString A = QStringLiteral("users/user-2");
const QString B = QStringLiteral("users/user-3");
} // namespace

// Files queued for sending, pasted from the real clipboard of an X server,
// dropped, chosen, selected and removed.
class TestQueuedFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The order counts: the tester needs the model,
    // which is reached through the conversation, which comes from the account.
    void init()
    {
        m_account = data::Account::create();
        m_conversation = m_account->conversation();
        // Watches the model for the whole test and reports inconsistent signals or indexes as
        // failures of the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(model(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_a = data::RosterUser::create(A);
        m_b = data::RosterUser::create(B);
        QVERIFY(m_dir.isValid());
        // missing.txt and "missing file.txt" must never be created here; several rows rely on
        // their absence.
        for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            QFile file(path(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("content");
        }
    }
    void cleanup()
    {
        // The tester points at a model reached through the account, so it has to go before the
        // account does.
        m_tester.reset();
        m_account.reset();
    }

    void clipboardPaste_data();
    void clipboardPaste();
    void drop_data();
    void drop();
    void pasteWithoutConversation();
    void pasteDiscardsFilesOfAnotherConversation();
    void entriesBuiltElsewhere();
    void filesHandedInFromOutside();
    void removeKeepsOneSelected_data();
    void removeKeepsOneSelected();
    void selectingAnUnknownId();

private:
    FileTransferInfoListModel *model() const { return m_conversation->fileTransferInfoModel(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    // Compares bare file names, so the expected lists need not know the temporary directory.
    QStringList queued() const
    {
        QStringList names;
        for (const util::FileTransferInfo &info : model()->infos())
            names.append(info.sanitizedFileName);
        return names;
    }
    // Gives -1 when nothing is selected, the same value the removal table uses for that case.
    int selectedRow() const
    {
        const QList<util::FileTransferInfo> infos = model()->infos();
        for (int row = 0; row < infos.size(); ++row) {
            if (infos.at(row).selected)
                return row;
        }
        return -1;
    }

    // Lives as long as the test object, so the paths stay the same for all tests while init writes
    // the files anew.
    QTemporaryDir m_dir;
    data::AccountPtr m_account;
    Conversation *m_conversation = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    data::RosterUserPtr m_a;
    data::RosterUserPtr m_b;
};

// An entry with a colon is taken as a full URL, any other as a file in the temporary directory.
// The result column is the return value of the paste; unsendable lists the names expected in
// couldNotSendFiles.
void TestQueuedFiles::clipboardPaste_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("unsendable");

    // With a web address on the clipboard the picture is queued in spite of the text. Without any
    // URL, as in the "image with text" row, the same picture and text queue nothing.
    QTest::newRow("picture from a web page") << QStringList{"https://example.org/pic.png"} << true << "hello" << true
                                             << QStringList{"pasted.jpg"} << QStringList();
    // The web address is passed over without a report as long as a file can be queued, whereas a
    // dropped web address is reported in drop_data.
    QTest::newRow("file and web address") << QStringList{"a.txt", "https://example.org/"} << false << "" << true
                                          << QStringList{"a.txt"} << QStringList();
    QTest::newRow("missing file") << QStringList{"missing.txt"} << false << "" << false << QStringList()
                                  << QStringList{"missing.txt"};
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << false << "" << true << QStringList{"a.txt", "b.txt"}
                               << QStringList();
    // Two spaces count as no text, so the picture is taken; with real text beside it, as in the
    // next row, it is not.
    QTest::newRow("image with blank text")
            << QStringList() << true << "  " << true << QStringList{"pasted.jpg"} << QStringList();
    QTest::newRow("image with text") << QStringList() << true << "hello" << false << QStringList() << QStringList();
    QTest::newRow("plain text") << QStringList() << false << "hello" << false << QStringList() << QStringList();
}

void TestQueuedFiles::clipboardPaste()
{
    QFETCH(QStringList, urls);
    QFETCH(bool, image);
    QFETCH(QString, text);

    // The clipboard takes ownership of this object in setMimeData, so it must be created with new
    // and not be deleted here.
    auto *mime = new QMimeData;
    QList<QUrl> list;
    for (const QString &entry : urls)
        list.append(entry.contains(QLatin1Char(':')) ? QUrl(entry) : url(entry));
    // Without this check the rows that have no URLs would still offer the URL format, only with an
    // empty list, and would no longer test a clipboard without URLs.
    if (!list.isEmpty())
        mime->setUrls(list);
    if (image) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        mime->setImageData(picture);
    }
    if (!text.isEmpty())
        mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);

    m_conversation->setActiveParticipant(m_a);
    // Both spies start after the participant is set, so that only signals of the paste itself are
    // counted.
    QSignalSpy reported(m_conversation, &Conversation::couldNotSendFiles);
    QSignalSpy selected(m_conversation, &Conversation::selectedFileTransferInfoChanged);
    QTEST(m_conversation->handleFilePaste(), "result");
    QTEST(queued(), "queued");
    QFETCH(QStringList, unsendable);
    // All unsendable files come in a single report, and there is no report when there are none.
    QCOMPARE(reported.count(), unsendable.isEmpty() ? 0 : 1);
    if (!unsendable.isEmpty())
        QCOMPARE(reported.first().first().toStringList(), unsendable);
    // However many files arrive, the selection changes once and ends on the first row: a.txt and
    // b.txt give one signal and row 0. Each entry is addressed to the active participant.
    if (model()->size() > 0) {
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selectedRow(), 0);
        QVERIFY(m_conversation->showFileTransfers());
        for (const util::FileTransferInfo &info : model()->infos())
            QCOMPARE(info.targetName, A);
    }
}

void TestQueuedFiles::drop_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("unsendable");
    // One usable file is enough for the result true; the missing one is still reported. drop picks
    // out this row by its length of two and sets the URLs, so another row with two URLs would be
    // overwritten as well.
    QTest::newRow("existing and missing")
            << QList<QUrl>{QUrl(), QUrl()} << true << QStringList{"a.txt"} << QStringList{"missing file.txt"};
    // The report names the last part of the path in decoded form: y%20z.txt becomes "y z.txt".
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/y%20z.txt"))} << false
                                 << QStringList() << QStringList{"y z.txt"};
    QTest::newRow("nothing") << QList<QUrl>() << false << QStringList() << QStringList();
}

// Passes the URLs in directly, so the clipboard plays no part here.
void TestQueuedFiles::drop()
{
    QFETCH(QList<QUrl>, urls);
    // The fixture's files have their place only now.
    if (urls.size() == 2)
        urls = {url(QStringLiteral("a.txt")), url(QStringLiteral("missing file.txt"))};
    m_conversation->setActiveParticipant(m_a);
    QSignalSpy reported(m_conversation, &Conversation::couldNotSendFiles);
    QTEST(m_conversation->handleFilePaste(urls), "result");
    QTEST(queued(), "queued");
    QFETCH(QStringList, unsendable);
    QCOMPARE(reported.count(), unsendable.isEmpty() ? 0 : 1);
    if (!unsendable.isEmpty())
        QCOMPARE(reported.first().first().toStringList(), unsendable);
}

void TestQueuedFiles::pasteWithoutConversation()
{
    // Fills the queue for A without an active participant, which this call does not need, so that
    // there is something a refused paste could damage.
    QVERIFY(m_conversation->setFileTransferInfos({util::FileUtil::createFileTransferInfo(path("a.txt"), A)}, A));
    // Must come before the call that logs it, and the text has to match exactly: an expected
    // message that never appears fails the test.
    QTest::ignoreMessage(QtDebugMsg, "No active participant, can not handle file paste");
    QVERIFY(!m_conversation->handleFilePaste(QList<QUrl>{url(QStringLiteral("b.txt"))}));
    QCOMPARE(queued(), QStringList{"a.txt"});
    QVERIFY(!m_conversation->handleFilePaste());
    // The queue still holds a.txt, but with nobody active there is no conversation to show it in.
    QVERIFY(!m_conversation->showFileTransfers());
}

void TestQueuedFiles::pasteDiscardsFilesOfAnotherConversation()
{
    m_conversation->setActiveParticipant(m_a);
    QVERIFY(m_conversation->handleFilePaste(QList<QUrl>{url("a.txt"), url("b.txt")}));
    // Moves the selection to row 1, so that row 0 further down has to come from the new queue.
    m_conversation->selectInfo(model()->infos().at(1).id);

    // Queued for A, hidden while B is open, shown again for A.
    m_conversation->setActiveParticipant(m_b);
    QVERIFY(!m_conversation->showFileTransfers());
    m_conversation->setActiveParticipant(m_a);
    QVERIFY(m_conversation->showFileTransfers());

    m_conversation->setActiveParticipant(m_b);
    // Switching to B only hid the files for A. It is this paste that discards them, since a queue
    // serves one recipient at a time here.
    QVERIFY(m_conversation->handleFilePaste(QList<QUrl>{url("c.txt")}));
    QCOMPARE(queued(), QStringList{"c.txt"});
    // A further paste for the same recipient appends, and the selection stays on the first file,
    // c.txt.
    QVERIFY(m_conversation->handleFilePaste(QList<QUrl>{url("d.txt")}));
    QCOMPARE(queued(), (QStringList{"c.txt", "d.txt"}));
    QCOMPARE(selectedRow(), 0);
    QVERIFY(m_conversation->showFileTransfers());

    // Also through the clipboard: a file for A replaces B's queue.
    m_conversation->setActiveParticipant(m_a);
    auto *mime = new QMimeData;
    mime->setUrls({url("a.txt")});
    QGuiApplication::clipboard()->setMimeData(mime);
    QVERIFY(m_conversation->handleFilePaste());
    QCOMPARE(queued(), QStringList{"a.txt"});
}

void TestQueuedFiles::entriesBuiltElsewhere()
{
    m_conversation->setActiveParticipant(m_a);
    QVERIFY(m_conversation->handleFilePaste(QList<QUrl>{url("a.txt")}));
    // An empty list is refused and leaves the queue as it was; it does not clear it.
    QVERIFY(!m_conversation->handleFilePaste(QList<util::FileTransferInfo>()));
    QCOMPARE(queued(), QStringList{"a.txt"});

    // Built by hand without a file on disk: the image data alone must make the entry sendable.
    util::FileTransferInfo image;
    image.id = QUuid::createUuid();
    image.sanitizedFileName = QStringLiteral("shot.jpg");
    image.previewImage = "p";
    image.scaledAndCompressedImage = "s";
    image.targetName = QStringLiteral("kept");
    // Differs from the good entry in its name and in the missing compressed image, so that image
    // decides whether an entry can be sent.
    util::FileTransferInfo broken = image;
    broken.sanitizedFileName = QStringLiteral("broken.jpg");
    broken.scaledAndCompressedImage.clear();
    QSignalSpy unsendable(m_conversation, &Conversation::couldNotSendFiles);
    QVERIFY(m_conversation->handleFilePaste(QList<util::FileTransferInfo>{image, broken}));
    QCOMPARE(queued(), (QStringList{"a.txt", "shot.jpg"}));
    // A target set beforehand is kept and not replaced by A. Although it differs from A, it does
    // not make the queue drop a.txt either.
    QCOMPARE(model()->infos().at(1).targetName, QStringLiteral("kept"));
    QCOMPARE(unsendable.count(), 1);
    QCOMPARE(unsendable.first().first().toStringList(), QStringList{"broken.jpg"});
}

void TestQueuedFiles::filesHandedInFromOutside()
{
    // The entries start with an empty target, so the B found below was filled in by
    // setFileTransferInfos.
    QList<util::FileTransferInfo> infos;
    for (const char *name : {"a.txt", "missing.txt", "b.txt"})
        infos.append(util::FileUtil::createFileTransferInfo(path(QLatin1String(name)), QString()));
    QSignalSpy unsendable(m_conversation, &Conversation::couldNotSendFiles);
    QVERIFY(m_conversation->setFileTransferInfos(infos, B));
    QCOMPARE(queued(), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(selectedRow(), 0);
    for (const util::FileTransferInfo &info : model()->infos())
        QCOMPARE(info.targetName, B);
    // Here the missing file is dropped without a report, unlike in a paste, where it would be
    // named in couldNotSendFiles.
    QCOMPARE(unsendable.count(), 0);

    QSignalSpy size(model(), &FileTransferInfoListModel::sizeChanged);
    // Handing in an empty list empties the queue and still returns true, while an empty paste
    // returns false.
    QVERIFY(m_conversation->setFileTransferInfos({}, B));
    QCOMPARE(model()->size(), 0);
    // Clearing an empty queue: its size is announced, the model not reset.
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    size.clear();
    m_conversation->clearFileTransferInfos();
    QCOMPARE(size.count(), 1);
    QCOMPARE(reset.count(), 0);
}

// A -1 in selectedBefore or removedRow stands for an id the queue does not know; in selectedBefore
// and selectedAfter it also means that nothing is selected.
void TestQueuedFiles::removeKeepsOneSelected_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");

    // The file after the removed one moves up and takes the selection: with b.txt gone from row 1,
    // c.txt is selected there. If the last file goes, as in the next row, the new last one is
    // selected.
    QTest::newRow("selected middle by id") << 3 << 1 << "id" << 1 << QStringList{"a.txt", "c.txt"} << 1;
    QTest::newRow("selected last by id") << 3 << 2 << "id" << 2 << QStringList{"a.txt", "b.txt"} << 1;
    // The selection stays with its file and not with its row number: c.txt moves from row 2 to row
    // 1.
    QTest::newRow("unselected by id") << 3 << 2 << "id" << 0 << QStringList{"b.txt", "c.txt"} << 1;
    QTest::newRow("any of two by id") << 2 << 0 << "id" << 1 << QStringList{"a.txt"} << 0;
    QTest::newRow("unknown id of two") << 2 << -1 << "id" << -1 << QStringList{"a.txt", "b.txt"} << -1;
    QTest::newRow("selected middle") << 3 << 1 << "selected" << 1 << QStringList{"a.txt", "c.txt"} << 1;
    QTest::newRow("selected last") << 3 << 2 << "selected" << 2 << QStringList{"a.txt", "b.txt"} << 1;
    QTest::newRow("selected of two") << 2 << 0 << "selected" << 0 << QStringList{"b.txt"} << 0;
    // Nothing is selected, so nothing is removed, but the only file left becomes selected.
    QTest::newRow("none selected of one") << 1 << -1 << "selected" << -1 << QStringList{"a.txt"} << 0;
}

void TestQueuedFiles::removeKeepsOneSelected()
{
    QFETCH(int, count);
    QFETCH(int, selectedBefore);
    QFETCH(QString, how);
    QFETCH(int, removedRow);
    QStringList names = {"a.txt", "b.txt", "c.txt"};
    m_conversation->setActiveParticipant(m_a);
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i)
        urls.append(url(names.at(i)));
    QVERIFY(m_conversation->handleFilePaste(urls));
    // The paste has selected the first file. Selecting an id that is not in the queue takes that
    // away, which is how the rows with -1 get their start.
    m_conversation->selectInfo(selectedBefore >= 0 ? model()->infos().at(selectedBefore).id : QUuid::createUuid());
    QCOMPARE(selectedRow(), selectedBefore);

    QSignalSpy selected(m_conversation, &Conversation::selectedFileTransferInfoChanged);
    if (how == QLatin1String("id"))
        m_conversation->removeById(removedRow >= 0 ? model()->infos().at(removedRow).id : QUuid::createUuid());
    else
        m_conversation->removeSelected();
    // One signal is expected in each row, even where the id is unknown and nothing changes.
    QCOMPARE(selected.count(), 1);
    QTEST(queued(), "left");
    QTEST(selectedRow(), "selectedAfter");
}

void TestQueuedFiles::selectingAnUnknownId()
{
    m_conversation->setActiveParticipant(m_a);
    QVERIFY(m_conversation->handleFilePaste(QList<QUrl>{url("a.txt"), url("b.txt")}));
    const QUuid unknown = QUuid::createUuid();
    m_conversation->selectInfo(unknown);
    QCOMPARE(selectedRow(), -1);
    // With nothing selected a blank entry comes back. It carries an id of its own, neither null
    // nor the unknown one, so callers have to look at the content to see that it is blank.
    const util::FileTransferInfo empty = m_conversation->selected();
    QVERIFY(empty.sanitizedFileName.isEmpty());
    QVERIFY(!empty.id.isNull());
    QVERIFY(empty.id != unknown);
    // Losing the selection does not hide the queue, which still has both files for A.
    QVERIFY(m_conversation->showFileTransfers());
    QCOMPARE(model()->data(model()->index(0, 0), 256).value<util::FileTransferInfo>().sanitizedFileName,
             QStringLiteral("a.txt"));
    // Roles other than 256 give an invalid variant here, unlike the participant list with its
    // empty wrappers. That is why this model can run under the model tester.
    QVERIFY(!model()->data(model()->index(0, 0), Qt::DisplayRole).isValid());
    QCOMPARE(model()->roleNames(), (QHash<int, QByteArray>{{256, "info"}}));
}

// The clipboard needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestQueuedFiles)
#include "tst_queuedfiles.moc"
