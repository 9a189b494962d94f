#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace ui {

// Sets a property that a view names at run time (a weekday of a trigger, a shortcut by its name).
// Qt 6.4's QML compiler drops an assignment to a computed member (object[name] = value) from the
// code it makes, so views write such properties through this. A name the object has no writable
// property of is refused and logged instead of being ignored.
class PropertyWriter : public QObject
{
    Q_OBJECT

public:
    explicit PropertyWriter(QObject* parent = nullptr);

    Q_INVOKABLE bool write(QObject* object, const QString& name, const QVariant& value) const;
};

} // namespace ui
