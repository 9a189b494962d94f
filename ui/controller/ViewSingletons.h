#pragma once

#include <QJSEngine>
#include <QObject>
#include <QString>

class QQmlEngine;

namespace ui {

// The objects that the views of an engine reach as typed singletons (ui/qmltypes): each singleton's
// create function hands out the object published under its name for its engine. The objects stay
// their owners': the engine never deletes them.
class ViewSingletons
{
public:
    // Makes the object the engine's singleton of that name (nullptr forgets the name's object). A
    // singleton is made once per engine, at its first use: publish before the views use it.
    static void publish(QQmlEngine* engine, const QString& name, QObject* object);
    static QObject* published(const QQmlEngine* engine, const QString& name);

    // The object published for the engine under T's class name (without its namespace), nullptr
    // (and a warning) when there is none or it is no T.
    template<typename T>
    static T* instance(const QQmlEngine* engine)
    {
        return instance<T>(engine, nameOf(T::staticMetaObject.className()));
    }

    // The object published for the engine under that name, nullptr (and a warning) when there is
    // none or it is no T.
    template<typename T>
    static T* instance(const QQmlEngine* engine, const QString& name)
    {
        T* object = qobject_cast<T*>(published(engine, name));
        if (!object) {
            warnMissing(name);
            return nullptr;
        }
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }

private:
    static QString nameOf(const char* className);
    static void warnMissing(const QString& name);
};

} // namespace ui
