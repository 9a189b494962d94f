// Files gathered for a chat before they are sent: which row stays selected when one is removed,
// and what a paste of files, infos or the clipboard gathers for the open chat.
#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "data/roster/RosterUser.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using data::FileTransferInfoListModel;
using util::FileTransferInfo;

namespace {

// Only the name is set. The id comes from FileTransferInfo itself and has to differ between
// entries, because select() and removeById() find a row by it.
FileTransferInfo named(const QString& name)
{
    FileTransferInfo info;
    info.sanitizedFileName = name;
    return info;
}

// Fills a model with files a, b, c, ... and selects the one at `selectedRow` (none when -1).
void fill(FileTransferInfoListModel& model, int rows, int selectedRow)
{
    // Row i is named by the letter 'a' + i, so three rows become "a", "b" and "c".
    for (int i = 0; i < rows; ++i)
        model.addFileTransferInfo(named(QString(QChar('a' + i))));
    // The row number is turned into an id once all rows exist, since the model selects by id. With
    // -1 no select() call is made at all.
    if (selectedRow >= 0)
        model.select(model.allFileTransferInfos().at(selectedRow).id);
}

// One string covers content, order and selection together: rows a and b with b selected give "aB".
// Its length equals the row count as long as names have one letter, which
// removingMovesTheSelection() uses for its counts.
QString names(const FileTransferInfoListModel& model)
{
    QString out;
    for (const auto& info : model.allFileTransferInfos())
        out += info.selected ? info.sanitizedFileName.toUpper() : info.sanitizedFileName;
    return out;
}

} // namespace

// The first tests drive a model of their own directly. The later ones reach the model through
// Conversation::handleFilePaste(), which also decides whether a chat is open and which files are
// refused.
class TestFileTransferInfoListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows are shown as letters, the selected one in upper case.
    void removingMovesTheSelection_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QString>("action"); // "selected", a row number, or "unknown"
        QTest::addColumn<QString>("expected");
        // No row follows the removed c, so the selection falls back to the row before it: "abC"
        // becomes "aB".
        QTest::newRow("selected last of three") << 3 << 2 << "selected"
                                                << "aB";
        // When a row follows, the selection moves on to that one, not back to a: "aBc" becomes
        // "aC".
        QTest::newRow("selected middle of three") << 3 << 1 << "selected"
                                                  << "aC";
        QTest::newRow("selected first of three") << 3 << 0 << "selected"
                                                 << "Bc";
        QTest::newRow("selected of one") << 1 << 0 << "selected"
                                         << "";
        // Nothing is selected, so nothing is removed, yet a single row ends up selected. Three
        // rows without a selection stay unselected, as the next case shows.
        QTest::newRow("none selected of one") << 1 << -1 << "selected"
                                              << "A";
        QTest::newRow("none selected of three") << 3 << -1 << "selected"
                                                << "abc";
        // From here on the row is removed by its id. The selected row hands its selection on just
        // as with removeSelected().
        QTest::newRow("id: selected middle of three") << 3 << 1 << "1"
                                                      << "aC";
        QTest::newRow("id: selected last of three") << 3 << 2 << "2"
                                                    << "aB";
        // Removing a row other than the selected one leaves the selection where it was.
        QTest::newRow("id: unselected of three") << 3 << 0 << "2"
                                                 << "Ab";
        QTest::newRow("id: unselected of two") << 2 << 0 << "0"
                                               << "B";
        QTest::newRow("id: selected of two") << 2 << 0 << "1"
                                             << "A";
        // An id that no row has removes nothing, but here too the only row becomes selected.
        QTest::newRow("id: unknown of one") << 1 << -1 << "unknown"
                                            << "A";
        QTest::newRow("id: unknown of three") << 3 << 1 << "unknown"
                                              << "aBc";
    }

    void removingMovesTheSelection()
    {
        QFETCH(int, rows);
        QFETCH(int, selectedRow);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        FileTransferInfoListModel model;
        fill(model, rows, selectedRow);
        // The spies are created after fill(), so they count the signals of the removal and not
        // those of adding rows.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy size(&model, &FileTransferInfoListModel::sizeChanged);
        // A number is the row whose id is looked up before the call: "1" in a, b, c removes b by
        // its id.
        if (action == QLatin1String("selected"))
            model.removeSelected();
        else if (action == QLatin1String("unknown"))
            model.removeById(QUuid::createUuid());
        else
            model.removeById(model.allFileTransferInfos().at(action.toInt()).id);
        QCOMPARE(names(model), expected);
        QCOMPARE(model.size(), int(expected.size()));
        // The difference in length is the number of rows removed: "aC" out of three rows means one
        // signal, "aBc" means none.
        QCOMPARE(removed.size(), rows - int(expected.size()));
        // The size is announced once for a removal and not at all when no row went.
        QCOMPARE(size.size(), removed.size());
    }

    void rowsAndSelection()
    {
        FileTransferInfoListModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy size(&model, &FileTransferInfoListModel::sizeChanged);
        model.clear();
        // Clearing an empty model skips the reset but still emits sizeChanged.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(size.size(), 1);
        // Without a selection every call hands out an empty value of its own.
        QVERIFY(model.selected().id != model.selected().id);
        QVERIFY(model.selected().sanitizedFileName.isEmpty());

        fill(model, 2, -1);
        // The model offers exactly one role, which hands out the whole FileTransferInfo. Other
        // roles, such as Qt::DisplayRole below, give an invalid QVariant.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { Qt::UserRole, "info" } }));
        const QModelIndex second = model.index(1);
        QCOMPARE(model.data(second, Qt::UserRole).value<FileTransferInfo>().sanitizedFileName,
            QStringLiteral("b"));
        QVERIFY(!model.data(second, Qt::DisplayRole).isValid());
        model.selectLast();
        QCOMPARE(names(model), QStringLiteral("aB"));
        model.selectFirst();
        QCOMPARE(model.selected().sanitizedFileName, QStringLiteral("a"));
        model.clear();
        // The spy has been listening since before the first clear(), which added nothing, so this
        // one reset belongs to the clear() of two rows.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.size(), 0);
    }

    void pastedFilesAreGatheredForTheOpenChat_data()
    {
        QTest::addColumn<bool>("chatOpen");
        QTest::addColumn<QStringList>("files"); // names in a temporary folder; "sub" is a folder
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("refused");
        // Without an open chat the paste is turned down as a whole, and no file is reported as
        // refused.
        QTest::newRow("no chat") << false << QStringList { "a.txt" } << false << "" << QStringList {};
        QTest::newRow("two files") << true << QStringList { "a.txt", "b.pdf" } << true << "ab"
                                   << QStringList {};
        // A refused entry does not spoil the rest: a.txt is gathered and the call succeeds, while
        // "sub" is reported.
        QTest::newRow("folder refused")
            << true << QStringList { "a.txt", "sub" } << true << "a" << QStringList { "sub" };
        // With every entry refused nothing is gathered, so the call fails, but the name is still
        // reported.
        QTest::newRow("missing refused")
            << true << QStringList { "gone.txt" } << false << "" << QStringList { "gone.txt" };
    }

    void pastedFilesAreGatheredForTheOpenChat()
    {
        QFETCH(bool, chatOpen);
        QFETCH(QStringList, files);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        QFETCH(QStringList, refused);
        QTemporaryDir dir;
        // The folder exists in each case, so "sub" is refused for being a folder and not for being
        // absent.
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        QList<QUrl> urls;
        for (const QString& name : files) {
            const QString path = dir.filePath(name);
            // The other names become real files of one byte. "gone.txt" is never created, so its
            // URL leads nowhere.
            if (name != QLatin1String("sub") && name != QLatin1String("gone.txt")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("x");
            }
            urls << QUrl::fromLocalFile(path);
        }
        const auto account = data::Account::create();
        data::Conversation* conversation = account->conversation();
        data::RosterUser bob(QStringLiteral("users/user-2"));
        if (chatOpen)
            conversation->setActiveParticipant(&bob);
        QSignalSpy couldNot(conversation, &data::Conversation::couldNotSendFiles);
        QSignalSpy changed(conversation, &data::Conversation::selectedFileTransferInfoChanged);

        QCOMPARE(conversation->handleFilePaste(urls), result);
        // The first letters of the gathered names in row order: a.txt and b.pdf give "ab".
        QString gathered;
        for (const auto& info : conversation->fileTransferInfoModel()->allFileTransferInfos())
            gathered += info.sanitizedFileName.left(1);
        QCOMPARE(gathered, expected);
        // The names are the first argument of the first signal. The check for an empty spy comes
        // first because first() must not be called on an empty list.
        QCOMPARE(couldNot.isEmpty() ? QStringList() : couldNot.first().first().toStringList(), refused);
        // One paste announces the selection once, however many files it brings: two files still
        // give one signal.
        QCOMPARE(changed.size(), result ? 1 : 0);
        QCOMPARE(conversation->showFileTransfers(), result);
        if (result) {
            // After a paste the first of the pasted files is the selected one.
            QCOMPARE(conversation->selected().sanitizedFileName, files.first());
            // Files gathered for one chat are dropped when another chat pastes.
            data::RosterUser carol(QStringLiteral("users/user-3"));
            conversation->setActiveParticipant(&carol);
            // Changing the participant is enough to hide the gathered files. The paste that
            // follows is what empties the model.
            QVERIFY(!conversation->showFileTransfers());
            // An empty list gathers nothing and returns false, but the files left from bob's chat
            // are cleared all the same.
            QCOMPARE(conversation->handleFilePaste(QList<QUrl> {}), false);
            QCOMPARE(conversation->fileTransferInfoModel()->size(), 0);
        }
        conversation->setActiveParticipant(nullptr);
    }

    void clipboardPicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("gathered");
        QTest::newRow("picture alone") << QString() << QString() << true;
        // Text made of blanks alone does not count as text, so the picture is still gathered.
        QTest::newRow("picture with blank text") << QStringLiteral("  ") << QString() << true;
        // Real text on the clipboard takes precedence, and the picture is left alone.
        QTest::newRow("picture with text") << QStringLiteral("hello") << QString() << false;
        // A web address next to the picture does not prevent gathering. The entry is named
        // "pasted.jpg" like the others, not after the address.
        QTest::newRow("picture of a web page")
            << QString() << QStringLiteral("https://example.org/a.png") << true;
    }

    void clipboardPicture()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QFETCH(bool, gathered);
        // Not deleted here, because the clipboard takes ownership in setMimeData().
        auto* mime = new QMimeData;
        QImage image(200, 150, QImage::Format_RGB32); // previews need an edge of 100 pixels
        image.fill(Qt::red);
        mime->setImageData(image);
        // A null text leaves the clipboard data without a text entry, while the blank text of the
        // second case is really set.
        if (!text.isNull())
            mime->setText(text);
        if (!url.isEmpty())
            mime->setUrls({ QUrl(url) });
        QGuiApplication::clipboard()->setMimeData(mime);

        const auto account = data::Account::create();
        data::Conversation* conversation = account->conversation();
        QVERIFY(!conversation->handleFilePaste()); // no chat open
        data::RosterUser bob(QStringLiteral("users/user-2"));
        conversation->setActiveParticipant(&bob);
        // This overload takes no URLs and reads the clipboard itself.
        QCOMPARE(conversation->handleFilePaste(), gathered);
        QCOMPARE(conversation->fileTransferInfoModel()->size(), gathered ? 1 : 0);
        if (gathered) {
            QCOMPARE(conversation->selected().sanitizedFileName, QStringLiteral("pasted.jpg"));
            // The picture comes from memory, so no local file stands behind the entry.
            QVERIFY(conversation->selected().localFilePath.isEmpty());
            conversation->removeSelected();
            QCOMPARE(conversation->fileTransferInfoModel()->size(), 0);
        }
        // bob is declared after account and is destroyed before it, so the conversation has to let
        // go of him first.
        conversation->setActiveParticipant(nullptr);
    }
};

// The clipboard belongs to QGuiApplication, so a guiless main would not do.
QTEST_MAIN(TestFileTransferInfoListModel)
#include "tst_filetransferinfolistmodel.moc"
