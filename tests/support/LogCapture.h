#pragma once

#include <QMessageLogContext>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

// Every log line of the process while it lives, as "category: message", from any thread. Each line
// is passed on to the handler installed before it: all of them, or (forwardDebug false) all but the
// debug lines, which a test's own handler would print by the thousand. One at a time.
class LogCapture
{
public:
    explicit LogCapture(bool forwardDebug = false)
        : m_forwardDebug(forwardDebug)
    {
        s_previous.store(qInstallMessageHandler(&LogCapture::handler));
        s_instance.store(this);
    }
    ~LogCapture()
    {
        s_instance.store(nullptr);
        qInstallMessageHandler(s_previous.load());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // The lines of those categories.
    QStringList lines(const QStringList& categories) const
    {
        QStringList chosen;
        for (const QString& line : lines()) {
            for (const QString& category : categories) {
                if (line.startsWith(category + QStringLiteral(": "))) {
                    chosen << line;
                    break;
                }
            }
        }
        return chosen;
    }
    bool contains(const QString& text) const
    {
        for (const QString& line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LogCapture* self = s_instance.load();
        if (self) {
            const QMutexLocker lock(&self->m_mutex);
            self->m_lines << QString::fromLatin1(context.category ? context.category : "default")
                    + QStringLiteral(": ") + message;
        }
        const QtMessageHandler previous = s_previous.load();
        if (previous && (type != QtDebugMsg || !self || self->m_forwardDebug))
            previous(type, context, message);
    }

    static inline std::atomic<LogCapture*> s_instance { nullptr };
    static inline std::atomic<QtMessageHandler> s_previous { nullptr };
    const bool m_forwardDebug;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
