#include "ui/controller/PropertyWriter.h"

#include <QLoggingCategory>
#include <QMetaProperty>

Q_LOGGING_CATEGORY(lcPropertyWriter, "ui.PropertyWriter")

namespace ui {

PropertyWriter::PropertyWriter(QObject* parent)
    : QObject(parent)
{ }

bool PropertyWriter::write(QObject* object, const QString& name, const QVariant& value) const
{
    if (!object) {
        qCWarning(lcPropertyWriter) << "No object to set" << name << "of";
        return false;
    }
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0 || !meta->property(index).isWritable()) {
        qCWarning(lcPropertyWriter) << object->metaObject()->className() << "has no writable property"
                                    << name;
        return false;
    }
    return meta->property(index).write(object, value);
}

} // namespace ui
