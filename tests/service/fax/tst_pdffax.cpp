// The pieces of the printed-fax chain on their own: Ghostscript's reading of the control fields
// (real Ghostscript on PDFs made with ps2pdf here, a Ghostscript that hangs, one that is missing)
// and the folder watcher on a temporary folder whose files are written in pieces.
#include "service/fax/GhostscriptWorker.h"
#include "service/fax/PDFWatcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using service::fax::GhostscriptWorker;
using service::fax::PdfData;
using service::fax::PDFWatcher;

namespace {

// Runs GhostscriptWorker and PDFWatcher separately and judges them by the signals they emit.
// Worker tests print lines to a PDF with ps2pdf, start the worker and compare the fields it
// returns, or check that a failure gives one error. Watcher tests build a folder, start a watcher
// and wait for a detected PDF, an empty folder or an error. Spies are attached before the start
// call, because some outcomes are emitted inside it. The settle time is in milliseconds, and the
// written-in-pieces test derives its pauses from it.
constexpr int kSettleMs = 150;

// A PDF whose text holds the lines, made with ps2pdf; empty when that failed.
QString makePdf(const QString& dir, const QString& name, const QStringList& lines)
{
    QByteArray ps = "%!PS\n/Helvetica findfont 12 scalefont setfont\n";
    // Lines start at 750 and step down by 20, so five lines end at 670. Each gets its own moveto,
    // which keeps a control field on one line of the page.
    int y = 750;
    for (const QString& line : lines) {
        QByteArray text = line.toLatin1();
        // Backslashes are doubled first. Done last, that would also double the ones added before
        // the parentheses, and "(a)" would end as "\\(a\\)", leaving the parentheses unescaped
        // inside the PostScript string.
        text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        ps += "50 " + QByteArray::number(y) + " moveto (" + text + ") show\n";
        y -= 20;
    }
    ps += "showpage\n";
    // The suffix is appended to the whole name, so "doc.pdf" is built from "doc.pdf.ps" and the
    // source never collides with the result.
    const QString psPath = QDir(dir).filePath(name + QStringLiteral(".ps"));
    QFile file(psPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ps) != ps.size())
        return QString();
    // Closing flushes the buffered text; ps2pdf is another process and could otherwise read a
    // truncated file.
    file.close();
    const QString pdfPath = QDir(dir).filePath(name);
    // execute() blocks until the program ends and returns a negative value if it could not start
    // or crashed, so those cases also give the empty path.
    if (QProcess::execute(QStringLiteral("ps2pdf"), { psPath, pdfPath }) != 0)
        return QString();
    return pdfPath;
}

// Replaces any earlier content. The QFile is closed when the function returns, so a watcher or
// process started afterwards sees the written bytes.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestPdfFax : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The Ghostscript program, filled in by initTestCase() through the out-parameter of
    // ghostscriptIsInstalled(). The worker tests rely on it being set.
    QString m_gs;

    // One run of the worker; the signal's name and the data it carried.
    QPair<QString, PdfData> run(GhostscriptWorker& worker, const QString& pdf)
    {
        QSignalSpy processed(&worker, &GhostscriptWorker::pdfProcessed);
        QSignalSpy failed(&worker, &GhostscriptWorker::error);
        worker.doProcess(pdf);
        // qWaitFor() keeps the event loop running, which the worker's process needs, and returns
        // as soon as either signal has come. After 20 seconds the result is "nothing", so a silent
        // worker shows up as such in the comparison.
        if (!QTest::qWaitFor([&] { return processed.count() + failed.count() > 0; }, 20000))
            return { QStringLiteral("nothing"), {} };
        // An error wins over a result, so a run that emitted both signals would not pass as
        // processed.
        if (failed.count() > 0)
            return { QStringLiteral("error"), {} };
        return { QStringLiteral("processed"), processed.first().at(0).value<PdfData>() };
    }

private Q_SLOTS:
    // Qt Test runs this first and skips the tests if a check here fails, so a machine lacking
    // Ghostscript or ps2pdf fails once, here.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(GhostscriptWorker::ghostscriptIsInstalled(m_gs));
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty());
    }

    // The fields of a document as Ghostscript's text device gives them.
    void readsControlFields_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("tag");
        QTest::newRow("number and title")
            << QStringList { "Dear customer,", "@@+FAX:0123456@@", "text", "@@+TAG:Invoice 4711@@" }
            << "0123456"
            << "Invoice 4711";
        // The first match wins. Without a TAG field the tag falls back to the file name, so
        // "doc.pdf" must equal the name given to makePdf().
        QTest::newRow("first of two numbers") << QStringList { "@@+FAX:111@@", "@@+FAX:222@@" } << "111"
                                              << "doc.pdf";
        // Keys are case-sensitive: neither spelling is FAX, so the number stays empty although the
        // document is still processed.
        QTest::newRow("key in another case") << QStringList { "@@+Fax:0123456@@", "@@+fax:0123456@@" } << ""
                                             << "doc.pdf";
        // A TAG that is present but empty counts as found and gives an empty tag, not the file
        // name.
        QTest::newRow("empty title") << QStringList { "@@+FAX:0123@@", "@@+TAG:@@" } << "0123"
                                     << "";
        QTest::newRow("no fields") << QStringList { "Testfax" } << ""
                                   << "doc.pdf";
    }

    void readsControlFields()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, number);
        QFETCH(QString, tag);
        // Declared before the worker, so the folder with the PDF outlives it.
        QTemporaryDir dir;
        const QString pdf = makePdf(dir.path(), QStringLiteral("doc.pdf"), lines);
        QVERIFY(!pdf.isEmpty());
        GhostscriptWorker worker(m_gs, QStringLiteral("@@"));
        const auto [signal, data] = run(worker, pdf);
        QCOMPARE(signal, QStringLiteral("processed"));
        QCOMPARE(data.faxNumber, number);
        QCOMPARE(data.tag, tag);
    }

    // The search itself, on texts Ghostscript may give.
    void findsField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // The value is everything between the colon and the closing delimiter, untrimmed: the
        // leading space and the inner one both survive.
        QTest::newRow("spaces kept") << "x @@+FAX: 0123 456@@ y"
                                     << " 0123 456";
        // A field must close on the line where it opens; a line break inside makes it no match,
        // and the default is returned.
        QTest::newRow("split over two lines") << "@@+FAX:0123\n456@@"
                                              << "default";
        QTest::newRow("empty value") << "@@+FAX:@@"
                                     << "";
        // The match stops at the nearest closing delimiter. A greedy one would return "1@@
        // @@+FAX:2".
        QTest::newRow("shortest value") << "@@+FAX:1@@ @@+FAX:2@@"
                                        << "1";
        QTest::newRow("no closing delimiter") << "@@+FAX:0123"
                                              << "default";
    }

    void findsField()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(GhostscriptWorker::find(
                     QStringLiteral("@@"), text, QStringLiteral("FAX"), QStringLiteral("default")),
            value);
    }

    // Whatever keeps Ghostscript from answering ends in error(): missing program or file at once,
    // a program that cannot start, one that hangs past the time limit.
    void failsWithoutAnswer_data()
    {
        // An empty program stands for the real Ghostscript, "hang" and "text" name scripts the
        // test writes itself, and other values are used as a path.
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("missing program") << "/nonexistent/gs" << true << true;
        QTest::newRow("missing file") << "" << false << true;
        QTest::newRow("hangs") << "hang" << true << false;
        QTest::newRow("not a program") << "text" << true << false;
    }

    void failsWithoutAnswer()
    {
        QFETCH(QString, program);
        QFETCH(bool, withFile);
        QFETCH(bool, atOnce);
        QTemporaryDir dir;
        QString path = program.isEmpty() ? m_gs : program;
        if (program == QLatin1String("hang") || program == QLatin1String("text")) {
            path = dir.filePath(program);
            // exec replaces the shell with sleep, so ending the process leaves no child behind.
            // The other script exists and is executable, but its interpreter does not exist, so
            // the failure comes only when it is started.
            QVERIFY(writeFile(path,
                program == QLatin1String("hang") ? "#!/bin/sh\nexec sleep 60\n" : "#!/nonexistent/shell\n"));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString pdf = withFile ? makePdf(dir.path(), QStringLiteral("doc.pdf"), { "@@+FAX:1@@" })
                                     : dir.filePath(QStringLiteral("none.pdf"));
        GhostscriptWorker worker(path, QStringLiteral("@@"));
        // Half a second keeps the hanging row short. It has to be set before doProcess() starts
        // the run.
        worker.setTimeLimit(500);
        QSignalSpy failed(&worker, &GhostscriptWorker::error);
        QSignalSpy processed(&worker, &GhostscriptWorker::pdfProcessed);
        worker.doProcess(pdf);
        // No event loop has run since doProcess(), so a count of 1 here means the error was
        // emitted inside the call.
        if (atOnce)
            QCOMPARE(failed.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        // Exactly one outcome, also once the process has ended.
        auto* process = worker.findChild<QProcess*>();
        // The process is a child of the worker, and it is there even in the rows that fail before
        // anything is started.
        QVERIFY(process);
        // The script would sleep for 60 seconds, so stopping within 5 shows that the worker ended
        // it. Waiting also gives the process's own end signals a chance to cause a second outcome,
        // which the counts below rule out.
        QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::NotRunning, 5000);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(processed.count(), 0);
    }

    // PDFs already in the folder: one readable PDF in any case of ".pdf", not hidden, not a
    // folder, not ignored, right in the folder (a link to one counts), is reported; without one
    // the folder reports itself empty.
    void reportsOnePdf_data()
    {
        // A trailing "/" makes a folder, "name->target" a symbolic link.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("ignored");
        // Names are relative to the test's folder; the test turns them into absolute paths before
        // comparing.
        QTest::addColumn<QString>("reported"); // empty: folderIsEmpty
        QTest::newRow("one") << QStringList { "a.pdf", "notes.txt" } << QStringList {} << "a.pdf";
        QTest::newRow("upper-case suffix") << QStringList { "Scan.PDF" } << QStringList {} << "Scan.PDF";
        QTest::newRow("mixed-case suffix") << QStringList { "Scan.pDf" } << QStringList {} << "Scan.pDf";
        QTest::newRow("suffix without its dot") << QStringList { "scanpdf" } << QStringList {} << "";
        // The path reported is that of the link, not of its target, and the suffix is judged on
        // the link's name as well.
        QTest::newRow("link to a document")
            << QStringList { "printed.bin", "printed.pdf->printed.bin" } << QStringList {} << "printed.pdf";
        QTest::newRow("link to nothing") << QStringList { "gone.pdf->missing.pdf" } << QStringList {} << "";
        QTest::newRow("link to a folder") << QStringList { "sub/", "sub.pdf->sub" } << QStringList {} << "";
        QTest::newRow("in a folder within")
            << QStringList { "sub/", "sub/inner.pdf" } << QStringList {} << "";
        QTest::newRow("hidden") << QStringList { ".hidden.pdf" } << QStringList {} << "";
        QTest::newRow("folder named like a PDF") << QStringList { "x.pdf/" } << QStringList {} << "";
        QTest::newRow("other files") << QStringList { "a.txt", "b.pdf.txt" } << QStringList {} << "";
        QTest::newRow("ignored") << QStringList { "done.pdf", "next.pdf" } << QStringList { "done.pdf" }
                                 << "next.pdf";
        QTest::newRow("only ignored") << QStringList { "done.pdf" } << QStringList { "done.pdf" } << "";
        // The test writes zero bytes for this name; such a file is passed over and the folder
        // counts as empty.
        QTest::newRow("empty file") << QStringList { "empty.pdf" } << QStringList {} << "";
    }

    void reportsOnePdf()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, ignored);
        QFETCH(QString, reported);
        QTemporaryDir dir;
        // Entries are made in list order, so "sub/" must precede "sub/inner.pdf". For
        // "printed.pdf->printed.bin" the part after the arrow is the target and the part before it
        // the link; a link may be made without its target.
        for (const QString& name : files) {
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else if (name.contains(QLatin1String("->")))
                QVERIFY(QFile::link(dir.filePath(name.section(QLatin1String("->"), 1)),
                    dir.filePath(name.section(QLatin1String("->"), 0, 0))));
            else
                QVERIFY(writeFile(dir.filePath(name),
                    name == QLatin1String("empty.pdf") ? "" : "%PDF-1.4 " + name.toUtf8()));
        }
        QSet<QString> ignoredPaths;
        // The ignored set holds absolute paths, the same form in which the watcher reports a PDF.
        for (const QString& name : ignored)
            ignoredPaths.insert(QFileInfo(dir.filePath(name)).absoluteFilePath());
        // Allocated with new because stopWorker() leads to the watcher's own deletion; an object
        // on the stack would be destroyed twice.
        auto* watcher = new PDFWatcher(kSettleMs);
        watcher->setIgnored(ignoredPaths);
        QSignalSpy detected(watcher, &PDFWatcher::newPDFDetected);
        QSignalSpy empty(watcher, &PDFWatcher::folderIsEmpty);
        QSignalSpy errors(watcher, &PDFWatcher::error);
        watcher->startWorker(dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(detected.count() + empty.count() + errors.count() > 0, true, 5000);
        QCOMPARE(errors.count(), 0);
        if (reported.isEmpty()) {
            QCOMPARE(detected.count(), 0);
        } else {
            QCOMPARE(detected.count(), 1);
            QCOMPARE(detected.first().at(0).toString(), QFileInfo(dir.filePath(reported)).absoluteFilePath());
        }
        // wait() counts only signals that arrive while it runs, so this also requires the deletion
        // to happen later in the event loop, not inside stopWorker().
        QSignalSpy gone(watcher, &QObject::destroyed);
        watcher->stopWorker();
        QVERIFY(gone.wait(1000));
    }

    // A PDF is reported when this user can open it, as its mode and the user's privileges say: the
    // owner's bits alone do not decide for a user allowed more. One that cannot be opened ends in
    // the permission error.
    void followsReadPermission_data()
    {
        QTest::addColumn<QFileDevice::Permissions>("permissions");
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QTest::newRow("owner reads and writes") << (QFileDevice::ReadOwner | QFileDevice::ReadUser
            | QFileDevice::WriteOwner | QFileDevice::WriteUser | others);
        QTest::newRow("read only") << (QFileDevice::ReadOwner | QFileDevice::ReadUser | others);
        // On Unix the owner's bits decide for the owner, so an ordinary user is refused here
        // although everyone else may read. A user with root's privileges can still open the file.
        QTest::newRow("others read, not the owner") << others;
        QTest::newRow("nobody reads") << QFileDevice::Permissions();
    }

    void followsReadPermission()
    {
        QFETCH(QFileDevice::Permissions, permissions);
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath(QStringLiteral("scan.pdf"))).absoluteFilePath();
        QVERIFY(writeFile(path, "%PDF-1.4 scan"));
        QVERIFY(QFile::setPermissions(path, permissions));
        // The expected outcome is found by really opening the file, so the same row holds for an
        // ordinary user and for root. The temporary QFile is closed again at the end of the
        // statement.
        const bool opens = QFile(path).open(QIODevice::ReadOnly);
        auto* watcher = new PDFWatcher(kSettleMs);
        QSignalSpy detected(watcher, &PDFWatcher::newPDFDetected);
        QSignalSpy empty(watcher, &PDFWatcher::folderIsEmpty);
        QSignalSpy errors(watcher, &PDFWatcher::error);
        watcher->startWorker(dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(detected.count() + empty.count() + errors.count() > 0, true, 10000);
        // A PDF that cannot be read is still a PDF: the folder must not be reported as empty.
        QCOMPARE(empty.count(), 0);
        if (opens) {
            QCOMPARE(errors.count(), 0);
            QCOMPARE(detected.count(), 1);
            QCOMPARE(detected.first().at(0).toString(), path);
        } else {
            QCOMPARE(detected.count(), 0);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().at(0).toString(),
                QStringLiteral("You don't have permission to read files from %1").arg(dir.path()));
        }
        QSignalSpy gone(watcher, &QObject::destroyed);
        watcher->stopWorker();
        QVERIFY(gone.wait(1000));
    }

    // A document written in pieces over several settle times is taken only once complete.
    void waitsForWrittenDocument()
    {
        QTemporaryDir dir;
        auto* watcher = new PDFWatcher(kSettleMs);
        QSignalSpy detected(watcher, &PDFWatcher::newPDFDetected);
        watcher->startWorker(dir.path());
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QFile file(path);
        // Unbuffered, so each piece reaches the file at once and its size grows steadily. With
        // buffering the file could look unchanged for longer than the settle time.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        qint64 sizeAtReport = -1;
        // The size is taken at the moment of the report; read after the loop it would be complete
        // even if the report had come too early.
        connect(watcher, &PDFWatcher::newPDFDetected, this, [&] { sizeAtReport = QFileInfo(path).size(); });
        // Pieces a third of the settle time apart, for several settle times.
        constexpr int pieces = 24;
        // 24 pieces with pauses of 50 ms take about 1200 ms, eight settle times, while no single
        // pause reaches the 150 ms of quiet.
        for (int piece = 0; piece < pieces; ++piece) {
            QCOMPARE(file.write(QByteArray(4096, char('a' + piece % 26))), qint64(4096));
            QTest::qWait(kSettleMs / 3);
        }
        file.close();
        // The report may already have arrived, and wait() alone would miss it.
        QVERIFY(detected.count() == 1 || detected.wait(5000));
        QCOMPARE(detected.count(), 1);
        // The full size is 98304 bytes; a report after three pieces would give 12288.
        QCOMPARE(sizeAtReport, qint64(pieces * 4096));
        QSignalSpy gone(watcher, &QObject::destroyed);
        watcher->stopWorker();
        QVERIFY(gone.wait(1000));
    }

    void refusesMissingFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("missing") << "/nonexistent/folder";
    }

    void refusesMissingFolder()
    {
        QFETCH(QString, path);
        // This watcher can live on the stack because stopWorker() is not called on it.
        PDFWatcher watcher(kSettleMs);
        QSignalSpy errors(&watcher, &PDFWatcher::error);
        watcher.startWorker(path);
        // The error must be emitted inside startWorker(), as no event loop runs before this check.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(),
            QStringLiteral("Directory for sending PDF-s is incorrect. Please select another directory."));
    }
};

QTEST_MAIN(TestPdfFax)
#include "tst_pdffax.moc"
