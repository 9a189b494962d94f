#include "service/store/registry/AbstractDynamicService.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"

namespace service {

AbstractDynamicService::AbstractDynamicService(QObject* parent)
    : AbstractService(parent)
{ }

void AbstractDynamicService::init()
{
    AbstractService::init();
    connect(account()->environment(), &data::Environment::featureFlagsChanged, this,
        &AbstractDynamicService::onFeatureFlagsChanged);
    initService();
}

void AbstractDynamicService::initService() { }

void AbstractDynamicService::onStarted() { }

void AbstractDynamicService::onStopped() { }

QString AbstractDynamicService::startOnFeatureFlag() const
{
    return {};
}

QString AbstractDynamicService::stopOnFeatureFlag() const
{
    return {};
}

void AbstractDynamicService::onFeatureFlagsChanged()
{
    applyFeatureFlags(account()->environment()->featureFlags());
}

void AbstractDynamicService::applyFeatureFlags(const QSet<QString>& flags)
{
    const QString startFlag = startOnFeatureFlag();
    const QString stopFlag = stopOnFeatureFlag();
    if (startFlag.isEmpty() && stopFlag.isEmpty()) {
        if (!m_started) {
            onStarted();
            m_started = true;
        }
        return;
    }
    for (const QString& flag : flags) {
        if (!m_started) {
            if (flag == startFlag) {
                onStarted();
                m_started = true;
                return;
            }
        } else if (flag == stopFlag) {
            onStopped();
            m_started = false;
        }
    }
}

} // namespace service
