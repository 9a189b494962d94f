/*
 * Holds the values of one notice, fixed at construction, and derives its colour from its kind.
 */
#include "data/ui/Toast.h"

namespace data::ui {

Toast::Toast(const QString& tag, const QString& text, int interval, ToastType type,
    const QVariantMap& options, const QString& qmlPath, bool persistent, QObject* parent)
    : QObject(parent)
    , m_tag(tag)
    , m_text(text)
    , m_interval(interval)
    , m_type(type)
    , m_options(options)
    , m_qmlPath(qmlPath)
    , m_persistent(persistent)
{ }

Toast::~Toast() = default;

QColor Toast::colorForType(ToastType type)
{
    switch (type) {
    case Success:
        return QColor(0x2e, 0x7d, 0x32);
    case Info:
        return QColor(0x15, 0x65, 0xc0);
    case Warning:
        return QColor(0xef, 0x6c, 0x00);
    case Error:
        return QColor(0xc6, 0x28, 0x28);
    case Critical:
        return QColor(0x8e, 0x00, 0x00);
    }
    // Reached only by a value outside the enum, such as one cast from an int; it gets the same
    // colour as Info.
    return QColor(0x15, 0x65, 0xc0);
}

} // namespace data::ui
