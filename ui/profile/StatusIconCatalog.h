#pragma once

#include <QColor>
#include <QString>

namespace data::action {
class ActionIconList;
}

namespace data::profile {
class StatusColorList;
class StatusIconList;
} // namespace data::profile

namespace ui {

class QuveraTheme;

// The tables behind the status colour, status icon and action icon boxes: for each presence icon
// its Material icon, section and display name, for each presence colour its caption and colour, for
// each action icon its Material icon and display name. Unknown values read like the first entry
// (Available, Green, General). Texts are translated when asked for. The lookups and fillers are
// what the profile and actions controllers hand to the views.
class StatusIconCatalog
{
public:
    static constexpr int firstStatusIcon = 1;
    static constexpr int lastStatusIcon = 34;
    static constexpr int firstStatusColor = 1;
    static constexpr int lastStatusColor = 5;
    static constexpr int firstActionIcon = 0;
    static constexpr int lastActionIcon = 20;

    // Presence icons (1 Available ... 34 Anchor).
    static QString getIcon(int icon);
    static QString getIconName(int icon);
    static QString getIconSection(int icon);
    // Presence colours (1 Green ... 5 Purple); purple follows the theme's current scheme.
    static QColor getColor(int color, const QuveraTheme* theme);
    static QString getColorCaption(int color);
    // Action icons (0 General ... 20 Not interested).
    static QString getActionIcon(int icon);
    static QString getActionIconName(int icon);

    // One row per value, in the order of the values; the colours as the theme has them now.
    static void fillStatusColors(data::profile::StatusColorList* list, const QuveraTheme* theme);
    static void fillStatusIcons(data::profile::StatusIconList* list);
    static void fillActionIcons(data::action::ActionIconList* list);
};

} // namespace ui
