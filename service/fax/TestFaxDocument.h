#pragma once

#include <QByteArray>
#include <QStringList>

namespace service::fax {

// A one-page PDF 1.4 document whose text holds the given lines, one under the other (plain ASCII;
// parentheses and backslashes are escaped).
QByteArray textPdf(const QStringList& lines);

// The document of the Ghostscript test: a FAX, a TAG and a NOTIFY control field with sample
// values, "Testfax" and "Please do not remove this file!".
QByteArray testFaxDocument();

} // namespace service::fax
