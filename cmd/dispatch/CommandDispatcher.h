#pragma once

#include "cmd/dispatch/CommandListener.h"
#include "cmd/dispatch/ICommandListener.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace util::cmd {

// Hands each command to every listener, in the order of registration; each listener decides for
// itself, so several listeners of one class all run. Listeners are only ever added. A dispatcher
// is itself a listener, so dispatchers nest.
class CommandDispatcher : public QObject, public ICommandListener
{
    Q_OBJECT

public:
    explicit CommandDispatcher(QObject* parent = nullptr);
    ~CommandDispatcher() override;

    // Takes ownership of the listener.
    void addListener(ICommandListener* listener);
    void addListener(QSharedPointer<ICommandListener> listener);

    // A listener for the commands of class T around the callback (which may be empty).
    template<typename T>
    void addListener(std::function<void(const T&)> callback)
    {
        addListener(QSharedPointer<ICommandListener>(new CommandListener<T>(std::move(callback))));
    }

    // True when some listener takes the command.
    bool canHandle(const CommandPtr& cmd) const override;

public Q_SLOTS:
    // A listener added while a command is delivered does not see that command.
    void handle(const CommandPtr& cmd) override;

private:
    QList<QSharedPointer<ICommandListener>> m_listeners;
};

} // namespace util::cmd
