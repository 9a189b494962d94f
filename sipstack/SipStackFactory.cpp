/*
 * Finds the SIP stack module, loads it through one process-wide QPluginLoader and asks its plugin
 * for a new stack on each create(). The path is fixed at the first create(), and a later failure
 * or success overwrites the shared error text.
 */
#include "sipstack/SipStackFactory.h"

#include "sipstack/SipStack.h"
#include "sipstack/SipStackPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace qv {

namespace {
Q_LOGGING_CATEGORY(lcFactory, "sipstack.SipStackFactory")

QString& lastError()
{
    static QString error;
    return error;
}
} // namespace

QString SipStackFactory::modulePath()
{
    const QString configured = qEnvironmentVariable("QV_SIPSTACK_MODULE");
    if (!configured.isEmpty())
        return configured;
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../lib/quvera/libquvera-sipstack-linphone.so"));
}

QString SipStackFactory::error()
{
    return lastError();
}

SipStack* SipStackFactory::create(QObject* parent)
{
    // The loader's instance stays loaded for the rest of the run: a module is never unloaded.
    static const QString path = modulePath();
    static QPluginLoader loader;
    // Qt leaves the file name empty when the file does not exist, so a later create() tries again.
    if (loader.fileName().isEmpty()) {
        loader.setFileName(path);
        loader.setLoadHints(QLibrary::PreventUnloadHint);
    }
    auto* plugin = qobject_cast<SipStackPlugin*>(loader.instance());
    if (!plugin) {
        // Null covers two cases: a library that did not load, and a loaded one whose root object
        // lacks the interface.
        lastError() = path + QStringLiteral(": ")
            + (loader.isLoaded() ? QStringLiteral("offers no SIP stack") : loader.errorString());
        return nullptr;
    }
    lastError().clear();
    qCDebug(lcFactory) << "SIP stack module loaded from" << path;
    return plugin->createStack(parent);
}

} // namespace qv
