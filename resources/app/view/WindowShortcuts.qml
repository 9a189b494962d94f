import QtQuick
import net.quvera.account 1.0
import net.quvera.shell
import net.quvera.settings

// The keyboard shortcuts of the main window, with the sequences the user chose in the shortcut
// settings. A shortcut is active where the platform has shortcuts and its sequence is set. The
// three system-wide actions (smart off-hook, show window, click to dial) work here too while the
// window has the focus, through the same controller function as a system-wide press.
Item {
    id: shortcuts

    property Window window: null
    readonly property bool available: CurrentAccount.environment.shortcutControllerAvailable
    readonly property bool storeReady: CurrentAccount.storeState === StoreState.StoreReady

    function usable(sequence: string): bool {
        return available && sequence !== "" && sequence !== "disabled";
    }

    Shortcut {
        objectName: "shortcutAppMini"
        sequence: ShortcutController.appMini
        enabled: shortcuts.usable(ShortcutController.appMini) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.setWidth(QuveraTheme.appMiniWidth)
    }
    Shortcut {
        objectName: "shortcutAppNormal"
        sequence: ShortcutController.appNormal
        enabled: shortcuts.usable(ShortcutController.appNormal) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.setWidth(QuveraTheme.appExpandedWidth - 1)
    }
    Shortcut {
        objectName: "shortcutAppExpanded"
        sequence: ShortcutController.appExpanded
        enabled: shortcuts.usable(ShortcutController.appExpanded) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.setWidth(QuveraTheme.appExpandedWidth + 200)
    }
    Shortcut {
        objectName: "shortcutDial"
        sequence: ShortcutController.dial
        enabled: shortcuts.usable(ShortcutController.dial)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openCall()
    }
    Shortcut {
        objectName: "shortcutCloseCurrentConversation"
        sequence: ShortcutController.closeCurrentConversation
        enabled: shortcuts.usable(ShortcutController.closeCurrentConversation)
        context: Qt.ApplicationShortcut
        onActivated: {
            CurrentAccount.conversation.closeConversation();
            MainFormController.goBack();
        }
    }
    Shortcut {
        objectName: "shortcutOpenRoster"
        sequence: ShortcutController.openRoster
        enabled: shortcuts.usable(ShortcutController.openRoster)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openView("RosterView", "")
    }
    Shortcut {
        objectName: "shortcutOpenJournal"
        sequence: ShortcutController.openJournal
        enabled: shortcuts.usable(ShortcutController.openJournal)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openJournal()
    }
    Shortcut {
        objectName: "shortcutOpenPhonebook"
        sequence: ShortcutController.openPhonebook
        enabled: shortcuts.usable(ShortcutController.openPhonebook)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openPhonebook()
    }
    Shortcut {
        objectName: "shortcutOpenStart"
        sequence: ShortcutController.openStart
        enabled: shortcuts.usable(ShortcutController.openStart)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openStart(true)
    }
    Shortcut {
        objectName: "shortcutOpenSettings"
        sequence: ShortcutController.openSettings
        enabled: shortcuts.usable(ShortcutController.openSettings)
        context: Qt.ApplicationShortcut
        onActivated: {
            if (MainFormController.currentView === "SettingsView")
                MainFormController.closeSettings();
            else
                MainFormController.openSettings("");
        }
    }
    Shortcut {
        objectName: "shortcutSmartOffhook"
        sequence: ShortcutController.smartOffhook
        enabled: shortcuts.usable(ShortcutController.smartOffhook) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("smartOffhook")
    }
    Shortcut {
        objectName: "shortcutShowWindow"
        sequence: ShortcutController.showWindow
        enabled: shortcuts.usable(ShortcutController.showWindow)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("showWindow")
    }
    Shortcut {
        objectName: "shortcutClickToDial"
        sequence: ShortcutController.clickToDial
        enabled: shortcuts.usable(ShortcutController.clickToDial) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("clickToDial")
    }
}
