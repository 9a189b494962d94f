#include "desktop-app/StartFailureWindow.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcStartFailureWindow, "StartFailureWindow")

StartFailureWindow::StartFailureWindow(const QString& message)
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    // The views' modules lie under qrc:/qt/qml/.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->setInitialProperties({ { QStringLiteral("message"), message } });
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/app/view/StartFailureWindow.qml")));
    if (!isShown())
        qCCritical(lcStartFailureWindow)
            << "The window that tells why the client cannot start cannot be shown";
}

StartFailureWindow::~StartFailureWindow() = default;

bool StartFailureWindow::isShown() const
{
    return !m_engine->rootObjects().isEmpty();
}
