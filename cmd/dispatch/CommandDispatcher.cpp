/*
 * Keeps the listeners in a list of shared pointers and walks it both to ask and to deliver.
 * Delivery does not ask canHandle() first, so each listener has to ignore foreign commands itself.
 */
#include "cmd/dispatch/CommandDispatcher.h"

Q_LOGGING_CATEGORY(lcCommandListener, "util.CommandListener")

namespace util::cmd {

CommandDispatcher::CommandDispatcher(QObject* parent)
    : QObject(parent)
{ }

CommandDispatcher::~CommandDispatcher() = default;

void CommandDispatcher::addListener(ICommandListener* listener)
{
    // Starts a new reference count, so the same raw pointer must not be passed twice or be owned
    // elsewhere: it would be deleted twice.
    addListener(QSharedPointer<ICommandListener>(listener));
}

void CommandDispatcher::addListener(QSharedPointer<ICommandListener> listener)
{
    // Null is dropped here, which lets the loops below dereference without a check. A listener
    // added twice runs twice.
    if (listener)
        m_listeners.append(std::move(listener));
}

bool CommandDispatcher::canHandle(const CommandPtr& cmd) const
{
    for (const QSharedPointer<ICommandListener>& listener : m_listeners) {
        if (listener->canHandle(cmd))
            return true;
    }
    return false;
}

void CommandDispatcher::handle(const CommandPtr& cmd)
{
    // A copy, so that a listener may add listeners (or nest this dispatcher) while it runs.
    const QList<QSharedPointer<ICommandListener>> listeners = m_listeners;
    for (const QSharedPointer<ICommandListener>& listener : listeners)
        listener->handle(cmd);
}

} // namespace util::cmd
