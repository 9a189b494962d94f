/*
 * Builds a PDF content stream with one text row per line and has util::onePagePdf() wrap it into a
 * document.
 */
#include "service/fax/TestFaxDocument.h"

#include "util/file/OnePagePdf.h"

namespace service::fax {

QByteArray textPdf(const QStringList& lines)
{
    QByteArray content = "BT\n/F1 12 Tf\n14 TL\n50 780 Td\n";
    for (const QString& line : lines) {
        QByteArray text = line.toLatin1();
        // Backslashes are escaped first; otherwise those added before parentheses would be
        // doubled. a(b becomes a\(b.
        text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        content += "(" + text + ") Tj T*\n";
    }
    content += "ET\n";
    return util::onePagePdf(content);
}

QByteArray testFaxDocument()
{
    return textPdf({ QStringLiteral("@@+FAX:0123456789@@"), QStringLiteral("@@+TAG:Ghostscript test@@"),
        QStringLiteral("@@+NOTIFY:fax@example.com@@"), QStringLiteral("Testfax"),
        QStringLiteral("Please do not remove this file!") });
}

} // namespace service::fax
