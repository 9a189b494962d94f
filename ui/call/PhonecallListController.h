#pragma once

#include "data/roster/Doorbell.h"
#include "ui/call/PhonecallListProxyModel.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>

namespace ui {

// The call views' filtered list of the user's calls, and the door intercom whose call is the
// active one (for the intercom's camera and door opener).
class PhonecallListController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::PhonecallListProxyModel* callListProxyModel READ callListProxyModel CONSTANT)
    Q_PROPERTY(
        data::DoorbellQmlProxy selectedDoorbell READ selectedDoorbellProxy NOTIFY selectedDoorbellChanged)

public:
    explicit PhonecallListController(QObject* parent = nullptr);
    ~PhonecallListController() override;

    void initController() override;

    PhonecallListProxyModel* callListProxyModel() const { return m_proxy; }
    QSharedPointer<data::Doorbell> selectedDoorbell() const { return m_selectedDoorbell; }
    data::DoorbellQmlProxy selectedDoorbellProxy() const
    {
        return data::DoorbellQmlProxy(m_selectedDoorbell);
    }
    // The door intercom of that resource name; anything else clears the selection.
    Q_INVOKABLE void setSelectedDoorbell(const QString& name);

Q_SIGNALS:
    void selectedDoorbellChanged();
    void hideAdditionalButtons();

private:
    void onActiveCallChanged();

    PhonecallListProxyModel* m_proxy = nullptr;
    QSharedPointer<data::Doorbell> m_selectedDoorbell;
};

} // namespace ui
