#pragma once

#include "data/phonebook/ApplePhonebookEntry.h"
#include "service/provider/AbstractExternalPhonebookSearchProvider.h"

namespace service::provider {

// Searches the user's local address book while it is switched on.
class AppleSearchProvider : public AbstractExternalPhonebookSearchProvider<data::ApplePhonebookEntry>
{
    Q_OBJECT

public:
    explicit AppleSearchProvider(QObject* parent = nullptr);
    ~AppleSearchProvider() override;

    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QString phonebookName() const override { return QStringLiteral("ApplePhonebook"); }

private:
    bool m_enabled = true;
};

} // namespace service::provider
