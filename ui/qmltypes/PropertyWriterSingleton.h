#pragma once

#include "ui/controller/PropertyWriter.h"

#include <QtQml/qqml.h>

// ui::PropertyWriter as the singleton PropertyWriter in net.quvera.shell, one per engine.
struct PropertyWriterSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::PropertyWriter)
    QML_NAMED_ELEMENT(PropertyWriter)
    QML_SINGLETON

public:
    static ui::PropertyWriter* create(QQmlEngine*, QJSEngine*) { return new ui::PropertyWriter; }
};
