#pragma once

#include <QMetaType>
#include <QString>

namespace ui::pdf {

// What a document's control fields say: the destination number (empty without one) and the job
// title (the file's name without one). Both empty when the document was not read.
struct PdfData
{
    QString faxNumber;
    QString tag;
};

} // namespace ui::pdf

Q_DECLARE_METATYPE(ui::pdf::PdfData)
