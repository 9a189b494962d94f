#include "ui/controller/ViewSingletons.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcViewSingletons, "ui.ViewSingletons")

namespace ui {

namespace {

using Published = QHash<QString, QPointer<QObject>>;

// Per engine; an engine's entry goes with the engine.
QHash<const QQmlEngine*, Published>& table()
{
    static QHash<const QQmlEngine*, Published> published;
    return published;
}

} // namespace

void ViewSingletons::publish(QQmlEngine* engine, const QString& name, QObject* object)
{
    if (!engine)
        return;
    auto& all = table();
    if (!all.contains(engine)) {
        QObject::connect(engine, &QObject::destroyed, engine, [engine] { table().remove(engine); });
    }
    if (object)
        all[engine].insert(name, object);
    else
        all[engine].remove(name);
}

QObject* ViewSingletons::published(const QQmlEngine* engine, const QString& name)
{
    const auto& all = table();
    const auto it = all.constFind(engine);
    return it == all.cend() ? nullptr : it->value(name).data();
}

QString ViewSingletons::nameOf(const char* className)
{
    const QString name = QString::fromLatin1(className);
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

void ViewSingletons::warnMissing(const QString& name)
{
    qCWarning(lcViewSingletons).noquote() << "No object published for the singleton" << name;
}

} // namespace ui
