#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A fake xdg-open first on PATH for the life of the object: each call appends its argument as one
// line to a file, which opened() reads back.
class FakeDesktop
{
public:
    FakeDesktop();
    ~FakeDesktop();

    QStringList opened() const;

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};
