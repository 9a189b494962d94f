import QtQuick
import net.quvera.account 1.0
import net.quvera.shell
import net.quvera.settings

// The keyboard shortcuts of the main window, with the sequences the user chose in the shortcut
// settings. A shortcut is active when the shortcut controller exists and its sequence is set. The
// three system-wide actions (smart off-hook, show window, click to dial) work here too while the
// window has the focus, through the same controller function as a system-wide press.
// A controller that was not published (a view test) is its type alone, without an object's properties.
Item {
    id: shortcuts

    property var window: null
    readonly property bool available: ShortcutController.objectName !== undefined
                                      && CurrentAccount.environment.shortcutControllerAvailable
    readonly property bool storeReady: CurrentAccount.storeState === StoreState.StoreReady

    function usable(sequence) {
        return available && sequence !== "" && sequence !== "disabled";
    }
    function sequenceOf(name) {
        return ShortcutController.objectName !== undefined ? ShortcutController[name] : "";
    }

    Shortcut {
        objectName: "shortcutAppMini"
        sequence: shortcuts.sequenceOf("appMini")
        enabled: shortcuts.usable(sequence) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.width = QuveraTheme.appMiniWidth
    }
    Shortcut {
        objectName: "shortcutAppNormal"
        sequence: shortcuts.sequenceOf("appNormal")
        enabled: shortcuts.usable(sequence) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.width = QuveraTheme.appExpandedWidth - 1
    }
    Shortcut {
        objectName: "shortcutAppExpanded"
        sequence: shortcuts.sequenceOf("appExpanded")
        enabled: shortcuts.usable(sequence) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: shortcuts.window.width = QuveraTheme.appExpandedWidth + 200
    }
    Shortcut {
        objectName: "shortcutDial"
        sequence: shortcuts.sequenceOf("dial")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openCall()
    }
    Shortcut {
        objectName: "shortcutCloseCurrentConversation"
        sequence: shortcuts.sequenceOf("closeCurrentConversation")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: {
            CurrentAccount.conversation.closeConversation();
            MainFormController.goBack();
        }
    }
    Shortcut {
        objectName: "shortcutOpenRoster"
        sequence: shortcuts.sequenceOf("openRoster")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openView("RosterView", "")
    }
    Shortcut {
        objectName: "shortcutOpenJournal"
        sequence: shortcuts.sequenceOf("openJournal")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openJournal()
    }
    Shortcut {
        objectName: "shortcutOpenPhonebook"
        sequence: shortcuts.sequenceOf("openPhonebook")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openPhonebook()
    }
    Shortcut {
        objectName: "shortcutOpenStart"
        sequence: shortcuts.sequenceOf("openStart")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.openStart(true)
    }
    Shortcut {
        objectName: "shortcutOpenSettings"
        sequence: shortcuts.sequenceOf("openSettings")
        enabled: shortcuts.usable(sequence)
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
        sequence: shortcuts.sequenceOf("smartOffhook")
        enabled: shortcuts.usable(sequence) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("smartOffhook")
    }
    Shortcut {
        objectName: "shortcutShowWindow"
        sequence: shortcuts.sequenceOf("showWindow")
        enabled: shortcuts.usable(sequence)
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("showWindow")
    }
    Shortcut {
        objectName: "shortcutClickToDial"
        sequence: shortcuts.sequenceOf("clickToDial")
        enabled: shortcuts.usable(sequence) && shortcuts.storeReady
        context: Qt.ApplicationShortcut
        onActivated: MainFormController.runShortcutAction("clickToDial")
    }
}
