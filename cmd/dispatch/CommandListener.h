#pragma once

#include "cmd/dispatch/ICommandListener.h"

#include <QLoggingCategory>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcCommandListener)

namespace util::cmd {

// Runs a callback for the commands of class T, recognised by the module and tag of T
// (the key "module.Tag"). An empty callback takes the command and does nothing.
template<typename T>
class CommandListener : public ICommandListener
{
public:
    explicit CommandListener(std::function<void(const T&)> callback)
        : m_callback(std::move(callback))
    {
        const T prototype;
        m_module = prototype.cmdModule();
        m_tag = prototype.cmdTagName();
    }

    QString key() const { return m_module + QLatin1Char('.') + m_tag; }

    bool canHandle(const CommandPtr& cmd) const override
    {
        return cmd && cmd->cmdTagName() == m_tag && cmd->cmdModule() == m_module;
    }

    void handle(const CommandPtr& cmd) override
    {
        if (!canHandle(cmd) || !m_callback)
            return;
        const T* typed = dynamic_cast<const T*>(cmd.data());
        if (!typed) {
            qCWarning(lcCommandListener)
                << "command" << cmd->description() << "is not of the class of" << key();
            return;
        }
        m_callback(*typed);
    }

private:
    std::function<void(const T&)> m_callback;
    QString m_module;
    QString m_tag;
};

} // namespace util::cmd
