#pragma once

#include "data/blfset/KeyDefinition.h"

#include <QtQml/qqml.h>

// data::KeyDefinition as KeyDefinition in net.quvera.shell: a key of a phone's key set as the editor
// shows and edits it, with its values, made by the client only. Its values are also KeyType's and
// KeyPermission's in net.quvera.calls; the views name them by KeyDefinition (qmllint knows one of a
// class's names in a view, and a module names a class once).
struct KeyDefinitionForeign
{
    Q_GADGET
    QML_FOREIGN(data::KeyDefinition)
    QML_NAMED_ELEMENT(KeyDefinition)
    QML_UNCREATABLE("Can't create KeyDefinition from QML")
};
