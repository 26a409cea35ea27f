/*
 * Drives the list of running file transfers, and a single transfer, through their setters and
 * watches the results with signal spies. The list tests each build a fresh account, so no state
 * passes between them. A helper supplies transfers with a chosen id; from then on a test only sets
 * states on the transfer, and the list has to react by itself. No event loop runs between a change
 * and its check, so the reactions have to happen synchronously.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/chat/filetransfer.h"
#include "data/chat/filetransferlist.h"

using data::FileTransfer;
using data::FileTransferList;
using data::FileTransferPtr;

// The account's file transfers: a transfer leaves the list at its first
// final state.
class TestFileTransferList : public QObject
{
    Q_OBJECT

private slots:
    void accountPublishesTheList()
    {
        const data::AccountPtr account = data::Account::create();
        // Takes the route by property name that QML uses; value() yields null if the property is
        // missing or has another type.
        auto *list = account->property("fileTransfers").value<FileTransferList *>();
        QVERIFY(list);
        QCOMPARE(list, account->fileTransfers());
        QCOMPARE(list->parent(), account.data());
        list->addFileTransfer(transfer(QStringLiteral("a")));
        emit account->clearData();
        QVERIFY(list->fileTransfers().isEmpty());
    }

    void emptyListAnswersNothing()
    {
        const data::AccountPtr account = data::Account::create();
        // Declared after the account and so destroyed before it: a QObject parent that dies first
        // deletes its children, and this list lives on the stack.
        FileTransferList list(account.data());
        QSignalSpy added(&list, &FileTransferList::newFileTransfer);
        QVERIFY(!list.fileTransfer(QStringLiteral("x")));
        list.clear();
        QCOMPARE(added.count(), 0);
        QVERIFY(list.fileTransfers().isEmpty());
    }

    void firstFinalStateRemoves_data()
    {
        QTest::addColumn<int>("finalState");
        // The enum travels as an int, which needs no metatype of its own, and is cast back in the
        // test.
        QTest::newRow("aborted") << int(FileTransfer::Aborted);
        QTest::newRow("error") << int(FileTransfer::Error);
        QTest::newRow("finished") << int(FileTransfer::Finished);
    }

    void firstFinalStateRemoves()
    {
        QFETCH(int, finalState);
        const data::AccountPtr account = data::Account::create();
        FileTransferList list(account.data());
        QSignalSpy added(&list, &FileTransferList::newFileTransfer);
        const FileTransferPtr first = transfer(QStringLiteral("same"));
        // Ids need not be unique: both transfers are listed, and a lookup answers with the one
        // added earlier until it leaves.
        const FileTransferPtr second = transfer(QStringLiteral("same"));
        list.addFileTransfer(first);
        list.addFileTransfer(second);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.first().first().value<FileTransferPtr>(), first);
        QCOMPARE(list.fileTransfer(QStringLiteral("same")), first);
        QVERIFY(!list.fileTransfer(QStringLiteral("SAME")));

        QSignalSpy state(first.data(), &FileTransfer::stateChanged);
        first->setState(FileTransfer::Transfer);
        // Setting an equal state still emits, hence two signals for two calls; Transfer is not
        // final, so both entries stay.
        first->setState(FileTransfer::Transfer);
        QCOMPARE(state.count(), 2);
        QCOMPARE(list.fileTransfers().size(), 2);

        first->setState(FileTransfer::FileTransferState(finalState));
        QCOMPARE(list.fileTransfers(), (QList<FileTransferPtr>{second}));
        // The first transfer is already out. Going back to Offer must not list it again, and its
        // second final state must not take out the other transfer, which a removal by id would do
        // here.
        first->setState(FileTransfer::Offer);
        first->setState(FileTransfer::FileTransferState(finalState));
        QCOMPARE(list.fileTransfers(), (QList<FileTransferPtr>{second}));
        QCOMPARE(list.fileTransfer(QStringLiteral("same")), second);
    }

    void listMayHoldTheLastReference()
    {
        const data::AccountPtr account = data::Account::create();
        FileTransferList list(account.data());
        FileTransferPtr only = transfer(QStringLiteral("t"));
        QPointer<FileTransfer> alive(only.data());
        list.addFileTransfer(only);
        FileTransfer *raw = only.data();
        only.reset();
        // The list drops the last reference during this call, so raw dangles as soon as setState
        // returns; a deletion merely deferred would leave alive set.
        raw->setState(FileTransfer::Finished);
        QVERIFY(!alive);
        QVERIFY(list.fileTransfers().isEmpty());
    }

    void settersAndLocalUrl()
    {
        const auto participant = data::RosterUser::create(QStringLiteral("users/user-2"));
        FileTransfer fileTransfer(participant);
        QCOMPARE(fileTransfer.state(), FileTransfer::Offer);
        QCOMPARE(fileTransfer.participant(), participant.data());
        QSignalSpy name(&fileTransfer, &FileTransfer::fileNameChanged);
        QSignalSpy error(&fileTransfer, &FileTransfer::errorTextChanged);
        fileTransfer.setFileName(QStringLiteral("a.txt"));
        fileTransfer.setFileName(QStringLiteral("a.txt"));
        fileTransfer.setErrorText(QStringLiteral("gone"));
        QCOMPARE(name.count(), 2);
        QCOMPARE(error.count(), 1);
        QSignalSpy any(&fileTransfer, &FileTransfer::stateChanged);
        fileTransfer.setLocalUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")));
        QCOMPARE(fileTransfer.fileUrl(), QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")));
        // 0 + 2 + 1: setting the local URL emits none of the three watched signals.
        QCOMPARE(any.count() + name.count() + error.count(), 3);
    }

private:
    static FileTransferPtr transfer(const QString &id)
    {
        auto result = FileTransferPtr::create(data::RosterUser::create(QStringLiteral("users/user-2")));
        result->setId(id);
        return result;
    }
};

QTEST_GUILESS_MAIN(TestFileTransferList)
#include "tst_filetransferlist.moc"
