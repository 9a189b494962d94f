#include "ui/profile/StatusIconCatalog.h"

#include "data/action/ActionIconList.h"
#include "data/profile/StatusColorList.h"
#include "data/profile/StatusIconList.h"
#include "ui/theme/QuveraTheme.h"

#include <QCoreApplication>

#include <iterator>

namespace ui {

namespace {

const char* const profileContext = "ui::ProfileController";
const char* const actionsContext = "ui::ActionsController";

struct IconRow
{
    const char* icon;
    const char* section;
    const char* name;
};

// By value, from 1.
const IconRow statusIcons[] = {
    { "radio_button_unchecked", QT_TRANSLATE_NOOP("ui::ProfileController", "Available"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Available") },
    { "home", "Available", QT_TRANSLATE_NOOP("ui::ProfileController", "Homeoffice") },
    { "construction", "Available", QT_TRANSLATE_NOOP("ui::ProfileController", "Hard working") },
    { "block", QT_TRANSLATE_NOOP("ui::ProfileController", "DND"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd") },
    { "remove_circle", "DND", QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd alternative") },
    { "group", "DND", QT_TRANSLATE_NOOP("ui::ProfileController", "Meeting") },
    { "free_breakfast", QT_TRANSLATE_NOOP("ui::ProfileController", "Pause"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Coffee") },
    { "emoji_food_beverage", "Pause", QT_TRANSLATE_NOOP("ui::ProfileController", "Tea") },
    { "smoking_rooms", "Pause", QT_TRANSLATE_NOOP("ui::ProfileController", "Smoking") },
    { "dinner_dining", "Pause", QT_TRANSLATE_NOOP("ui::ProfileController", "Dining") },
    { "pause_circle", "Pause", "Pause" },
    { "restaurant", "Pause", QT_TRANSLATE_NOOP("ui::ProfileController", "Lunch") },
    { "event", QT_TRANSLATE_NOOP("ui::ProfileController", "Appointments"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Calendar") },
    { "query_builder", "Appointments", QT_TRANSLATE_NOOP("ui::ProfileController", "Clock") },
    { "shopping_cart", "Appointments", QT_TRANSLATE_NOOP("ui::ProfileController", "Shopping") },
    { "beach_access", QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Beach") },
    { "terrain", "Vacation / Non-Work", QT_TRANSLATE_NOOP("ui::ProfileController", "Nature") },
    { "bedtime", "Vacation / Non-Work", QT_TRANSLATE_NOOP("ui::ProfileController", "Moon") },
    { "child_friendly", "Vacation / Non-Work", QT_TRANSLATE_NOOP("ui::ProfileController", "Stroller") },
    { "sick", "Vacation / Non-Work", QT_TRANSLATE_NOOP("ui::ProfileController", "Sick") },
    { "commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Commute"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Commute") },
    { "directions_walk", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Walking") },
    { "directions_car", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Car") },
    { "directions_bus", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Bus") },
    { "directions_train", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Train") },
    { "two_wheeler", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Motorbike") },
    { "directions_bike", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Bike") },
    { "flight", "Commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Plane") },
    { "task_alt", QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols"),
        QT_TRANSLATE_NOOP("ui::ProfileController", "Checkmark") },
    { "help_outline", "Symbols", QT_TRANSLATE_NOOP("ui::ProfileController", "Help") },
    { "highlight_off", "Symbols", QT_TRANSLATE_NOOP("ui::ProfileController", "Cross") },
    { "error_outline", "Symbols", QT_TRANSLATE_NOOP("ui::ProfileController", "Exclamationmark") },
    { "where_to_vote", "Symbols", QT_TRANSLATE_NOOP("ui::ProfileController", "Pin") },
    { "anchor", "Symbols", QT_TRANSLATE_NOOP("ui::ProfileController", "Anchor") },
};
static_assert(std::size(statusIcons) == StatusIconCatalog::lastStatusIcon);

// By value, from 1.
const char* const colorCaptions[] = {
    QT_TRANSLATE_NOOP("ui::ProfileController", "Green"),
    QT_TRANSLATE_NOOP("ui::ProfileController", "Red"),
    QT_TRANSLATE_NOOP("ui::ProfileController", "Yellow"),
    QT_TRANSLATE_NOOP("ui::ProfileController", "Blue"),
    QT_TRANSLATE_NOOP("ui::ProfileController", "Purple"),
};
static_assert(std::size(colorCaptions) == StatusIconCatalog::lastStatusColor);

struct ActionRow
{
    const char* icon;
    const char* name;
};

// By value, from 0.
const ActionRow actionIcons[] = {
    { "open_in_new", QT_TRANSLATE_NOOP("ui::ActionsController", "General") },
    { "account_circle", QT_TRANSLATE_NOOP("ui::ActionsController", "Account circle") },
    { "email", QT_TRANSLATE_NOOP("ui::ActionsController", "Email") },
    { "alternate_email", QT_TRANSLATE_NOOP("ui::ActionsController", "Alternate email") },
    { "archive", QT_TRANSLATE_NOOP("ui::ActionsController", "Archive modern") },
    { "folder_open", QT_TRANSLATE_NOOP("ui::ActionsController", "Folder open") },
    { "bar_chart", QT_TRANSLATE_NOOP("ui::ActionsController", "Bar chart") },
    { "stacked_line_chart", QT_TRANSLATE_NOOP("ui::ActionsController", "Stacked line chart") },
    { "link", QT_TRANSLATE_NOOP("ui::ActionsController", "Link") },
    { "send_to_mobile", QT_TRANSLATE_NOOP("ui::ActionsController", "Send to mobile") },
    { "storage", QT_TRANSLATE_NOOP("ui::ActionsController", "Database") },
    { "keyboard_double_arrow_right", QT_TRANSLATE_NOOP("ui::ActionsController", "Send 1") },
    { "send", QT_TRANSLATE_NOOP("ui::ActionsController", "Send 2") },
    { "home", QT_TRANSLATE_NOOP("ui::ActionsController", "Home modern") },
    { "web", QT_TRANSLATE_NOOP("ui::ActionsController", "Web") },
    { "webhook", QT_TRANSLATE_NOOP("ui::ActionsController", "Webhook") },
    { "bookmarks", QT_TRANSLATE_NOOP("ui::ActionsController", "Bookmarks") },
    { "edit_note", QT_TRANSLATE_NOOP("ui::ActionsController", "Edit square") },
    { "calendar_month", QT_TRANSLATE_NOOP("ui::ActionsController", "Calendar month") },
    { "comment", QT_TRANSLATE_NOOP("ui::ActionsController", "Comment") },
    { "not_interested", QT_TRANSLATE_NOOP("ui::ActionsController", "Not interested") },
};
static_assert(std::size(actionIcons) == StatusIconCatalog::lastActionIcon + 1);

const IconRow& statusIconRow(int icon)
{
    const bool known
        = icon >= StatusIconCatalog::firstStatusIcon && icon <= StatusIconCatalog::lastStatusIcon;
    return statusIcons[known ? icon - 1 : 0];
}

const ActionRow& actionRow(int icon)
{
    const bool known
        = icon >= StatusIconCatalog::firstActionIcon && icon <= StatusIconCatalog::lastActionIcon;
    return actionIcons[known ? icon : 0];
}

} // namespace

QString StatusIconCatalog::getIcon(int icon)
{
    return QLatin1String(statusIconRow(icon).icon);
}

QString StatusIconCatalog::getIconName(int icon)
{
    return QCoreApplication::translate(profileContext, statusIconRow(icon).name);
}

QString StatusIconCatalog::getIconSection(int icon)
{
    return QCoreApplication::translate(profileContext, statusIconRow(icon).section);
}

QColor StatusIconCatalog::getColor(int color, const QuveraTheme* theme)
{
    switch (color) {
    case 2:
        return QuveraTheme::HIGHLIGHT_RED;
    case 3:
        return QuveraTheme::HIGHLIGHT_YELLOW;
    case 4:
        return QuveraTheme::HIGHLIGHT_BLUE2;
    case 5:
        return theme ? theme->highlightPurple() : QuveraTheme::LIGHT_HIGHLIGHT_PURPLE;
    default:
        return QuveraTheme::HIGHLIGHT_GREEN;
    }
}

QString StatusIconCatalog::getColorCaption(int color)
{
    const bool known = color >= firstStatusColor && color <= lastStatusColor;
    return QCoreApplication::translate(profileContext, colorCaptions[known ? color - 1 : 0]);
}

QString StatusIconCatalog::getActionIcon(int icon)
{
    return QLatin1String(actionRow(icon).icon);
}

QString StatusIconCatalog::getActionIconName(int icon)
{
    return QCoreApplication::translate(actionsContext, actionRow(icon).name);
}

void StatusIconCatalog::fillStatusColors(data::profile::StatusColorList* list, const QuveraTheme* theme)
{
    for (int color = firstStatusColor; color <= lastStatusColor; ++color)
        list->addItem({ getColorCaption(color), getColor(color, theme), color });
}

void StatusIconCatalog::fillStatusIcons(data::profile::StatusIconList* list)
{
    for (int icon = firstStatusIcon; icon <= lastStatusIcon; ++icon)
        list->addItem({ getIcon(icon), icon, getIconSection(icon), getIconName(icon) });
}

void StatusIconCatalog::fillActionIcons(data::action::ActionIconList* list)
{
    for (int icon = firstActionIcon; icon <= lastActionIcon; ++icon)
        list->addItem({ getActionIcon(icon), icon, getActionIconName(icon) });
}

} // namespace ui
