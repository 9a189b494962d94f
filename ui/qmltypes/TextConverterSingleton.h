#pragma once

#include "ui/controller/ViewSingletons.h"
#include "ui/text/TextConverter.h"

#include <QtQml/qqml.h>

// ui::TextConverter as the singleton TextConverter in net.quvera.shell.
struct TextConverterSingleton
{
    Q_GADGET
    QML_FOREIGN(ui::TextConverter)
    QML_NAMED_ELEMENT(TextConverter)
    QML_SINGLETON

public:
    static ui::TextConverter* create(QQmlEngine* engine, QJSEngine*)
    {
        return ui::ViewSingletons::instance<ui::TextConverter>(engine);
    }
};
