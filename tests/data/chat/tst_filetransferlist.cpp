// The account's list of file transfers: a transfer leaves it as soon as it has ended, also when
// the list held its last reference.
#include "data/account/Account.h"
#include "data/chat/FileTransferList.h"

#include <QSignalSpy>
#include <QTest>

using data::FileTransfer;

class TestFileTransferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEndedTransferLeavesTheList_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("stays");
        // Start and Transfer are states of a running transfer, which keeps its place in the list.
        QTest::newRow("start") << int(FileTransfer::Start) << true;
        QTest::newRow("transfer") << int(FileTransfer::Transfer) << true;
        // Aborted, Error and Finished each end a transfer, whether it went well or not.
        QTest::newRow("aborted") << int(FileTransfer::Aborted) << false;
        QTest::newRow("error") << int(FileTransfer::Error) << false;
        QTest::newRow("finished") << int(FileTransfer::Finished) << false;
    }

    void anEndedTransferLeavesTheList()
    {
        QFETCH(int, state);
        QFETCH(bool, stays);
        const QSharedPointer<data::Account> account = data::Account::create();
        data::FileTransferList* list = account->fileTransfers();
        QSignalSpy added(list, &data::FileTransferList::newFileTransfer);
        // A QPointer does not keep the transfer alive. It turns null on deletion, which shows when
        // the object has really gone.
        QPointer<FileTransfer> watched;
        {
            // The block ends the local reference, so afterwards the list alone keeps the transfer
            // alive.
            auto transfer = QSharedPointer<FileTransfer>::create(nullptr);
            transfer->setId(QStringLiteral("t-1"));
            watched = transfer.data();
            list->addFileTransfer(transfer);
        }
        QCOMPARE(added.size(), 1);
        QCOMPARE(list->getFileTransferById(QStringLiteral("t-1")).data(), watched.data());
        // Ids are compared with their case: "T-1" does not find "t-1".
        QVERIFY(!list->getFileTransferById(QStringLiteral("T-1")));
        // The list holds the only reference while the state changes.
        added.clear();
        // For an ended state the list gives up its last reference while the transfer's own
        // setState() is still running.
        watched->setState(FileTransfer::FileTransferState(state));
        QCOMPARE(bool(list->getFileTransferById(QStringLiteral("t-1"))), stays);
        QCOMPARE(list->size(), stays ? 1 : 0);
        // The transfer may be deleted only once events are processed, so this waits in the event
        // loop instead of checking at once.
        if (!stays)
            QTRY_VERIFY(watched.isNull());
    }

    void settersAlwaysNotify()
    {
        FileTransfer transfer(nullptr);
        QSignalSpy state(&transfer, &FileTransfer::stateChanged);
        QSignalSpy name(&transfer, &FileTransfer::fileNameChanged);
        transfer.setState(FileTransfer::Offer);
        // A null name is announced like any other: one call, one signal.
        transfer.setFileName(QString());
        QCOMPARE(state.size(), 1);
        QCOMPARE(name.size(), 1);
    }
};

QTEST_MAIN(TestFileTransferList)
#include "tst_filetransferlist.moc"
