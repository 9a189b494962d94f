#include "ui/shortcut/ShortcutController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/platform/PlatformService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QKeySequence>
#include <QLoggingCategory>
#include <QMetaProperty>

Q_LOGGING_CATEGORY(lcShortcutController, "controller.ShortcutController")

namespace ui {

const QString ShortcutController::DISABLED = QStringLiteral("disabled");
const QString ShortcutController::CLICK_TO_DIAL_DEFAULT = QStringLiteral("Ctrl+Shift+D");
const QString ShortcutController::APP_MINI_DEFAULT = QStringLiteral("Ctrl+1");
const QString ShortcutController::APP_NORMAL_DEFAULT = QStringLiteral("Ctrl+2");
const QString ShortcutController::APP_EXPANDED_DEFAULT = QStringLiteral("Ctrl+3");
const QString ShortcutController::DIAL_DEFAULT = QStringLiteral("Ctrl+D");
const QString ShortcutController::CLOSE_CURRENT_CONVERSATION_DEFAULT = QStringLiteral("Ctrl+W");
const QString ShortcutController::OPEN_ROSTER_DEFAULT = QStringLiteral("Alt+H");
const QString ShortcutController::OPEN_JOURNAL_DEFAULT = QStringLiteral("Alt+J");
const QString ShortcutController::OPEN_PHONEBOOK_DEFAULT = QStringLiteral("Alt+T");
const QString ShortcutController::OPEN_START_DEFAULT = QStringLiteral("Ctrl+F");
const QString ShortcutController::OPEN_SETTINGS_DEFAULT = QStringLiteral("Alt+S");
const QString ShortcutController::SMART_OFFHOOK_DEFAULT = QStringLiteral("Ctrl+Alt+P");
const QString ShortcutController::SHOW_WINDOW_DEFAULT = QStringLiteral("Ctrl+Alt+S");

namespace {

struct ActionInfo
{
    const char* name; // the property and the platform service's action name
    const QString* defaultSequence;
    bool systemWide;
};

// In the order of ShortcutController::Action.
const ActionInfo ACTIONS[ShortcutController::ActionCount] = {
    { "clickToDial", &ShortcutController::CLICK_TO_DIAL_DEFAULT, true },
    { "appMini", &ShortcutController::APP_MINI_DEFAULT, false },
    { "appNormal", &ShortcutController::APP_NORMAL_DEFAULT, false },
    { "appExpanded", &ShortcutController::APP_EXPANDED_DEFAULT, false },
    { "dial", &ShortcutController::DIAL_DEFAULT, false },
    { "closeCurrentConversation", &ShortcutController::CLOSE_CURRENT_CONVERSATION_DEFAULT, false },
    { "openRoster", &ShortcutController::OPEN_ROSTER_DEFAULT, false },
    { "openJournal", &ShortcutController::OPEN_JOURNAL_DEFAULT, false },
    { "openPhonebook", &ShortcutController::OPEN_PHONEBOOK_DEFAULT, false },
    { "openStart", &ShortcutController::OPEN_START_DEFAULT, false },
    { "openSettings", &ShortcutController::OPEN_SETTINGS_DEFAULT, false },
    { "smartOffhook", &ShortcutController::SMART_OFFHOOK_DEFAULT, true },
    { "showWindow", &ShortcutController::SHOW_WINDOW_DEFAULT, true },
};

QString keyOf(ShortcutController::Action action)
{
    return QStringLiteral("shortcuts~") + QLatin1String(ACTIONS[action].name);
}

// The labels of the conflict message, in the order the check walks them.
QList<QPair<QString, ShortcutController::Action>> conflictOrder()
{
    return {
        { ShortcutController::tr("Smart off-hook"), ShortcutController::SmartOffhook },
        { ShortcutController::tr("Click to dial"), ShortcutController::ClickToDial },
        { ShortcutController::tr("Show window"), ShortcutController::ShowWindow },
        { ShortcutController::tr("Switch to mini mode"), ShortcutController::AppMini },
        { ShortcutController::tr("Switch to normal mode"), ShortcutController::AppNormal },
        { ShortcutController::tr("Switch to expanded mode"), ShortcutController::AppExpanded },
        { ShortcutController::tr("Dial"), ShortcutController::Dial },
        { ShortcutController::tr("Close current conversation"),
            ShortcutController::CloseCurrentConversation },
        { ShortcutController::tr("Open contacts"), ShortcutController::OpenRoster },
        { ShortcutController::tr("Open history"), ShortcutController::OpenJournal },
        { ShortcutController::tr("Open phonebook"), ShortcutController::OpenPhonebook },
        { ShortcutController::tr("Open start page"), ShortcutController::OpenStart },
        { ShortcutController::tr("Open settings"), ShortcutController::OpenSettings },
    };
}

} // namespace

ShortcutController::ShortcutController(QObject* parent)
    : AbstractController(parent)
{ }

ShortcutController::~ShortcutController() = default;

void ShortcutController::initController()
{
    m_settings = getRegistry()->get<service::SettingsStore>();
    m_platform = getRegistry()->get<service::PlatformService>();
    m_toastService = getRegistry()->get<service::ToastService>();
    account()->environment()->setShortcutControllerAvailable(true);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState().value() == data::Account::ConnectionConnecting)
            onConnecting();
    });
}

void ShortcutController::onConnecting()
{
    for (int i = 0; i < ActionCount; ++i) {
        const auto action = Action(i);
        m_sequences[action] = m_settings->getValueAsString(keyOf(action), *ACTIONS[action].defaultSequence);
        registerSystemWide(action);
        notify(action);
    }
}

void ShortcutController::setSequence(Action action, const QString& sequence)
{
    m_sequences[action] = sequence;
    if (sequence.isEmpty())
        m_settings->deleteAny(keyOf(action));
    else
        m_settings->setString(keyOf(action), sequence);
    registerSystemWide(action);
    checkConflicts();
    notify(action);
}

void ShortcutController::registerSystemWide(Action action)
{
    if (!ACTIONS[action].systemWide)
        return;
    const QString name = QLatin1String(ACTIONS[action].name);
    if (m_sequences[action] == DISABLED)
        m_platform->unregisterGlobalShortcut(name);
    else
        m_platform->registerGlobalShortcut(name, m_sequences[action]);
}

void ShortcutController::checkConflicts()
{
    const QList<QPair<QString, Action>> order = conflictOrder();
    for (const auto& [labelA, actionA] : order) {
        const QString& sequenceA = m_sequences[actionA];
        for (const auto& [labelB, actionB] : order) {
            const QString& sequenceB = m_sequences[actionB];
            if (sequenceA == DISABLED && sequenceB == DISABLED)
                continue;
            if (labelA != labelB && sequenceA == sequenceB && !sequenceA.isEmpty()) {
                Q_EMIT m_toastService->warning(lcShortcutController(),
                    tr("Shortcut \"%1\" conflicts with \"%2\"").arg(labelA, labelB), QString(), 5000);
                return;
            }
        }
    }
}

void ShortcutController::notify(Action action)
{
    // The property's own change signal.
    const QMetaObject* meta = metaObject();
    meta->property(meta->indexOfProperty(ACTIONS[action].name))
        .notifySignal()
        .invoke(this, Qt::DirectConnection);
}

QString ShortcutController::sequenceToNative(const QString& sequence) const
{
    return QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

QString ShortcutController::sequenceFromKey(int key, int modifiers) const
{
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return QString();
    default:
        break;
    }
    const auto mask = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers held = Qt::KeyboardModifiers(modifiers) & mask;
    // A backtab is the tab key pressed with shift.
    const auto pressed = key == Qt::Key_Backtab ? Qt::Key_Tab : Qt::Key(key);
    return QKeySequence(QKeyCombination(held, pressed)).toString(QKeySequence::PortableText);
}

void ShortcutController::resetAll()
{
    m_settings->deleteAny(QStringLiteral("shortcuts~"));
    onConnecting();
    Q_EMIT m_toastService->success(
        lcShortcutController(), tr("Shortcuts have been reset to default"), QString(), 5000);
}

} // namespace ui
