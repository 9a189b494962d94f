#pragma once

#include "service/fax/PDFFaxJob.h"

#include <QtQml/qqml.h>

// service::fax::PDFFaxJob as PDFFaxJob in net.quvera.pdfFaxJob, made by the client only.
struct PDFFaxJobForeign
{
    Q_GADGET
    QML_FOREIGN(service::fax::PDFFaxJob)
    QML_NAMED_ELEMENT(PDFFaxJob)
    QML_UNCREATABLE("It's not possible to create PDFFaxJob instance from QML")
};
