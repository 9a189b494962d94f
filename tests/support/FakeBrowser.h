#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// The simulator's fake browser first on PATH (as xdg-open) for the life of the object: it loads
// the sign-in page it is sent to and allows, denies or only looks, like a person would. Each of
// its steps ("open <url>", "page 200", "click allow", "callback 200") is one line of log().
class FakeBrowser
{
public:
    enum class Action { Allow, Deny, Ignore };

    explicit FakeBrowser(Action action = Action::Allow);
    ~FakeBrowser();

    void setAction(Action action);
    QStringList log() const;
    // The lines that start with the word, e.g. "callback".
    QStringList steps(const QString& word) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};
