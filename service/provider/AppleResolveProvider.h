#pragma once

#include "service/provider/AbstractPbResolveProvider.h"

namespace service::provider {

// Resolves numbers against the user's local address book while it is switched on.
class AppleResolveProvider : public AbstractPbResolveProvider
{
    Q_OBJECT

public:
    // Above the roster: the user's own name for a number wins.
    static constexpr int Priority = 4;

    explicit AppleResolveProvider(QObject* parent = nullptr);
    ~AppleResolveProvider() override;

    QString phonebookName() const override { return QStringLiteral("ApplePhonebook"); }
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = false;
};

} // namespace service::provider
