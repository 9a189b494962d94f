#pragma once

#include <QMetaType>
#include <QString>

namespace service::fax {

// What a document's control fields say: the destination number (empty without one) and the job
// title (the file's name without one). Both empty when the document was not read.
struct PdfData
{
    QString faxNumber;
    QString tag;
};

} // namespace service::fax

Q_DECLARE_METATYPE(service::fax::PdfData)
