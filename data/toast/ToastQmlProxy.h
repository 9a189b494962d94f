#pragma once

#include <QMetaType>
#include <QSharedPointer>

namespace data::ui {

class Toast;

// Hands a toast to QML as a copyable value that keeps it alive; the views reach it through `item`,
// null when the proxy holds none.
class ToastQmlProxy
{
    Q_GADGET
    Q_MOC_INCLUDE("data/toast/Toast.h")
    Q_PROPERTY(data::ui::Toast* item READ item CONSTANT FINAL)

public:
    ToastQmlProxy() = default;
    explicit ToastQmlProxy(const QSharedPointer<Toast>& toast);

    Toast* item() const { return m_toast.data(); }
    QSharedPointer<Toast> shared() const { return m_toast; }

private:
    QSharedPointer<Toast> m_toast;
};

} // namespace data::ui

Q_DECLARE_METATYPE(data::ui::ToastQmlProxy)
