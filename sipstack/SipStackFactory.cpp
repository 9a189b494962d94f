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
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/quvera/libquvera-sipstack-linphone.so"));
}

QString SipStackFactory::error()
{
    return lastError();
}

SipStack* SipStackFactory::create(QObject* parent)
{
    // The loader's instance stays loaded for the rest of the run: a module is never unloaded.
    static QPluginLoader loader;
    if (loader.fileName().isEmpty()) {
        loader.setFileName(modulePath());
        loader.setLoadHints(QLibrary::PreventUnloadHint);
    }
    auto* plugin = qobject_cast<SipStackPlugin*>(loader.instance());
    if (!plugin) {
        lastError() = loader.isLoaded() ? QStringLiteral("%1 offers no SIP stack").arg(loader.fileName())
                                        : loader.errorString();
        return nullptr;
    }
    lastError().clear();
    qCDebug(lcFactory) << "SIP stack module loaded from" << loader.fileName();
    return plugin->createStack(parent);
}

} // namespace qv
