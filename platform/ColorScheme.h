#pragma once

#include <QObject>

namespace platform {

// The desktop's preference for a light or a dark appearance. A system that does not report one
// says it is not available, and its scheme stays NoPreference.
class ColorScheme : public QObject
{
    Q_OBJECT

public:
    enum Scheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };
    Q_ENUM(Scheme)

    using QObject::QObject;
    ~ColorScheme() override = default;

    virtual bool isAvailable() const = 0;
    virtual Scheme scheme() const = 0;

Q_SIGNALS:
    // The desktop changed its preference.
    void schemeChanged();
};

} // namespace platform
