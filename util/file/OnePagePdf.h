#pragma once

#include <QByteArray>

namespace util {

// A one-page A4 PDF 1.4 document with Helvetica as font /F1 and the given page content stream,
// written object by object so that its cross-reference table gives every object's true offset.
QByteArray onePagePdf(const QByteArray& content);

} // namespace util
