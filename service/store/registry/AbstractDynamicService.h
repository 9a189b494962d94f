#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSet>
#include <QString>

namespace service {

// A service that is started and stopped when the feature flags of the account's environment change.
// A subclass puts its set-up in initService() and what exists only while started in onStarted() and
// onStopped(). Without start and stop flags it starts at the first change after init() and stays started.
class AbstractDynamicService : public AbstractService
{
    Q_OBJECT

public:
    explicit AbstractDynamicService(QObject* parent = nullptr);

    void init() override;

    virtual void initService();
    virtual void onStarted();
    virtual void onStopped();
    virtual QString startOnFeatureFlag() const;
    virtual QString stopOnFeatureFlag() const;

    bool started() const { return m_started; }

public Q_SLOTS:
    void onFeatureFlagsChanged();

private:
    // Starts or stops the service for the given set of server feature flags.
    void applyFeatureFlags(const QSet<QString>& flags);

    bool m_started = false;
};

} // namespace service
