#pragma once

#include "ui/controller/AbstractController.h"
#include "ui/controller/ViewHost.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;
class QQmlContext;
class QWindow;

namespace ui {

class PbxOnlyNetworkAccessManagerFactory;
class SlicedIncubationController;
class QuveraTheme;

// Owner of the client's one QML engine: sets it up before any controller publishes itself, loads
// the root view and offers the rest of the program loading of components and windows.
class UILoader : public ui::AbstractController, public ViewHost
{
    Q_OBJECT
    Q_INTERFACES(ui::ViewHost)
    Q_PROPERTY(QString mainWindowObjectName READ mainWindowObjectName CONSTANT)
    // The URL of the user script that the root view loads beside the main window, empty without one.
    Q_PROPERTY(QString userScript READ userScript CONSTANT)

public:
    explicit UILoader(QObject* parent = nullptr);
    ~UILoader() override;

    void init() override;
    void configure() override;
    void stop() override;
    void initController() override;

    Q_INVOKABLE QQmlComponent* loadQmlComponent(
        const QString& componentPath, QObject* parent = nullptr) const;
    // A window opened without a parent is the loader's: it goes when the loader stops, or by destroyWindow().
    Q_INVOKABLE QObject* openWindow(const QString& componentPath, QObject* parent = nullptr);
    Q_INVOKABLE void destroyWindow(QObject* window);
    Q_INVOKABLE void moveEntryToQml(const QVariant& entry);

    QQmlContext* getContext() const;
    QQmlApplicationEngine* getEngine() const { return m_engine; }
    QString mainWindowObjectName() const;
    QString userScript() const { return m_userScript; }
    // Before startQmlMain(): the root view reads it once.
    void setUserScript(const QUrl& script) { m_userScript = script.toString(); }
    QObject* main() const;
    QWindow* mainWindow() const override;
    void publish(const QString& name, QObject* object) override;

Q_SIGNALS:
    void componentLoaded(QQmlComponent* component) const;
    void windowOpened(QObject* window) const;
    void qmlMainStarted();

public Q_SLOTS:
    bool startQmlMain();
    // Has the engine's loader thread read the views of the main window's first frame (their
    // imports with the Quick Controls plugins and style, their types) in the background; called
    // once the loader is initialised, while the later services start.
    void preloadFirstViews();

private Q_SLOTS:
    void onObjectCreated(QObject* obj, const QUrl& url);

private:
    // Outlives the engine, which the destructor and stop() delete first.
    std::unique_ptr<PbxOnlyNetworkAccessManagerFactory> m_networkFactory;
    std::unique_ptr<SlicedIncubationController> m_incubation;
    QQmlApplicationEngine* m_engine = nullptr;
    QList<QPointer<QObject>> m_windows;
    bool m_started = false;
    QString m_userScript;
    QSharedPointer<QuveraTheme> m_theme;
};

} // namespace ui
