#pragma once

#include <QObject>
#include <QSharedPointer>

class QString;
class QWindow;

namespace service {
class Registry;
}

namespace ui {

// What the controllers need of the owner of the views: a name under which each one is visible to
// QML, and the main window. The owner is a service of the registry that declares this interface;
// the controllers find it through the registry without knowing its class.
class ViewHost
{
public:
    virtual ~ViewHost();

    // Makes the object visible to every view under the name (nullptr hides the name's object).
    virtual void publish(const QString& name, QObject* object) = 0;
    // The main view's window, nullptr while there is none.
    virtual QWindow* mainWindow() const = 0;

    // The registry's host of the views; ends the program when the registry holds none.
    static QSharedPointer<ViewHost> of(const service::Registry* registry);
};

} // namespace ui

Q_DECLARE_INTERFACE(ui::ViewHost, "net.quvera.ui.ViewHost")
