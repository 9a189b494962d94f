import QtQuick
import "ViewPaths.js" as ViewPaths
import QtQuick.Controls.Universal
import net.quvera.theme 1.0
import net.quvera.shell
import net.quvera.chat

// The main window: the top-level pane that the main window controller asks for (the main layout,
// the login pane and the panes of initialisation, synchronisation and a failed store), the four
// toast areas, the popups, the lock of the interface while blocking requests run and the
// keyboard shortcuts of the window.
ApplicationWindow {
    id: mainForm

    property bool geometryReady: false
    property var popupCallback: null
    // The window has drawn its first frame: what it does not show yet is made from then on.
    property bool firstFrameShown: false
    // The loader of the top-level pane shown; the other makes the next one in the background.
    property Loader shownLoader: layoutLoader
    readonly property Loader backgroundLoader: shownLoader === layoutLoader ? nextLayoutLoader : layoutLoader
    // The last view asked for while the main layout is made in the background, as the layout's
    // handler of that request ("" for none) and its arguments: the layout handles it once made.
    property string requestForNextLayout: ""
    property var requestArgsForNextLayout: []
    // The top-level pane, once made (the main layout tells by partsReady when its parts are made).
    readonly property QtObject layoutItem: (shownLoader as Loader).item
    // A blocking request is on its way to the server.
    property bool uiLocked: false

    objectName: "mainForm"
    title: "quvera"
    color: QuveraTheme.background1
    minimumWidth: QuveraTheme.appMiniWidth
    minimumHeight: QuveraTheme.minAppHeight
    visible: false
    font.family: "Source Sans Pro"
    // The standard controls draw in the light or dark scheme of the theme, so that their texts
    // stay readable on its backgrounds.
    Universal.theme: QuveraTheme.theme === Quvera.Dark ? Universal.Dark : Universal.Light
    Universal.accent: QuveraTheme.highlightBlue2

    // The stored geometry goes to the window before it is first shown; from then on every change
    // of the window goes to the controller, which stores it a second later.
    Component.onCompleted: {
        if (CurrentAccount.environment.hasWindowSupport) {
            x = MainFormController.xPosition;
            y = MainFormController.yPosition;
            width = MainFormController.width;
            height = MainFormController.height;
        } else {
            MainFormController.xPosition = x;
            MainFormController.yPosition = y;
            MainFormController.width = width;
            MainFormController.height = height;
        }
        geometryReady = true;
        checkStartWait();
        visible = Qt.binding(function () { return MainFormController.mainFormMinimized && mainForm.startWaitOver; });
        MainFormController.openMainLayout("");
    }
    // A start with a stored sign-in shows the window once the account is online (or the connection
    // stopped trying), for at most a short while: drawn at once, the window's first frame held back
    // the session's answer, and the account coming online had it drawn again.
    property bool startWaitOver: false
    function checkStartWait() {
        const state = CurrentAccount.connectionState;
        // Initial, connecting, handshake: the connection is on its way.
        if (state !== 0 && state !== 3 && state !== 8)
            startWaitOver = true;
    }
    Connections {
        target: CurrentAccount
        enabled: !mainForm.startWaitOver
        ignoreUnknownSignals: true
        function onConnectionStateChanged() { mainForm.checkStartWait() }
    }
    Timer {
        interval: 150
        running: !mainForm.startWaitOver
        onTriggered: mainForm.startWaitOver = true
    }
    onXChanged: if (geometryReady) MainFormController.xPosition = x
    onYChanged: if (geometryReady) MainFormController.yPosition = y
    onWidthChanged: if (geometryReady) MainFormController.width = width
    onHeightChanged: if (geometryReady) MainFormController.height = height
    onActiveChanged: MainFormController.mainFormActive = active
    onClosing: MainFormController.mainFormActive = false

    // The top-level pane, by the name the controller knows it by. Made in the background, it
    // replaces the pane shown once it is made; until then that pane stays.
    function loadLayout(name, file, properties, inBackground) {
        const next = backgroundLoader;
        if (next.status !== Loader.Null) {
            // A pane still being made in the background gives way to the one asked for now.
            if (next.layoutName === name && inBackground)
                return;
            next.source = "";
        }
        if (MainFormController.layout !== name || shownLoader.status !== Loader.Ready) {
            if (inBackground) {
                mainForm.requestForNextLayout = "";
                next.layoutName = name;
                next.asynchronous = true;
                next.setSource(Qt.resolvedUrl(file), properties || {});
            } else {
                shownLoader.asynchronous = false;
                shownLoader.layoutName = name;
                shownLoader.setSource(Qt.resolvedUrl(file), properties || {});
            }
        }
        MainFormController.layout = name;
    }

    function keepForNextLayout(handler: string, args) {
        if ((backgroundLoader as Loader).status === Loader.Loading) {
            requestForNextLayout = handler;
            requestArgsForNextLayout = args;
        }
    }

    component LayoutLoader: Loader {
        property string layoutName
        anchors.fill: parent
        anchors.bottomMargin: MainFormController.footerHeight
    }
    // The loader whose pane is complete shows it, with the request kept for it; the other one lets
    // its pane go.
    function layoutLoaded(paneLoader: Loader) {
        if (shownLoader === paneLoader)
            return;
        const shown = shownLoader as Loader;
        const request = requestForNextLayout;
        const args = requestArgsForNextLayout;
        requestForNextLayout = "";
        shownLoader = paneLoader;
        shown.source = "";
        // Only the main layout is asked for views.
        const layout = paneLoader.item as MainLayout;
        if (request !== "" && layout)
            layout.replayRequest(request, args);
    }
    LayoutLoader {
        id: layoutLoader
        objectName: "layoutLoader"
        visible: mainForm.shownLoader === layoutLoader
        onLoaded: mainForm.layoutLoaded(layoutLoader)
    }
    LayoutLoader {
        id: nextLayoutLoader
        objectName: "nextLayoutLoader"
        visible: mainForm.shownLoader === nextLayoutLoader
        onLoaded: mainForm.layoutLoaded(nextLayoutLoader)
    }

    Connections {
        target: MainFormController

        function onLoadLoginPane() { mainForm.loadLayout("LoginPane", "panes/LoginPane.qml") }
        function onLoadWrongCredentials() { mainForm.loadLayout("WrongCredentials", "panes/WrongCredentials.qml") }
        function onLoadClientInitializationPane() {
            mainForm.loadLayout("ClientInitializationPane", "panes/ClientInitializationPane.qml")
        }
        function onLoadClientSynchronizationPane() {
            mainForm.loadLayout("ClientSynchronizationPane", "panes/ClientSynchronizationPane.qml")
        }
        function onLoadStoreFailedPane() { mainForm.loadLayout("StoreFailedPane", "panes/StoreFailedPane.qml") }
        function onLoadMainLayout(force) {
            if (force)
                (mainForm.shownLoader as Loader).source = "";
            // Made after the window's first frame (the first sign-in), the layout is made in the
            // background, and shows before its parts, which are made in the background too.
            mainForm.loadLayout("MainLayout", "MainLayout.qml",
                                { "partsInBackground": mainForm.firstFrameShown },
                                mainForm.firstFrameShown && !force);
        }
        // The requests that show a view of the main layout, kept while it is made.
        function onOpenView(view, payload) { mainForm.keepForNextLayout("onOpenView", [view, payload]) }
        function onOpenStart(forceFocus: bool) { mainForm.keepForNextLayout("onOpenStart", [forceFocus]) }
        function onOpenSearch(text: string) { mainForm.keepForNextLayout("onOpenSearch", [text]) }
        function onOpenJournal() { mainForm.keepForNextLayout("onOpenJournal", []) }
        function onOpenJournalDetails(fromJournalDetails: bool) {
            mainForm.keepForNextLayout("onOpenJournalDetails", [fromJournalDetails])
        }
        function onOpenWhatsappDetails() { mainForm.keepForNextLayout("onOpenWhatsappDetails", []) }
        function onOpenPhonebook() { mainForm.keepForNextLayout("onOpenPhonebook", []) }
        function onOpenTeamView() { mainForm.keepForNextLayout("onOpenTeamView", []) }
        function onOpenSettings(section: string) { mainForm.keepForNextLayout("onOpenSettings", [section]) }
        function onOpenPopup(popupPath, options, callback) { mainForm.openPopupFile(popupPath, options, callback) }
        function onClosePopup() { mainForm.closeOpenPopup() }
        function onOpenSelectOutboundRule() { mainForm.openPopupFile("call/SelectOutboundRulePopup.qml", {}, null) }
        // The popup that the option "detailsPopupPath" names, with the toast and the other options
        // as its properties.
        function onOpenToastDetails(toast, options) {
            const properties = Object.assign({}, options || {});
            const path = properties.detailsPopupPath || "";
            delete properties.detailsPopupPath;
            properties.toast = toast;
            if (path !== "")
                mainForm.openPopupFile(path, properties, null);
        }
        function onShowMainForm() { }
    }

    // Popups: one at a time, loaded by their path under the views' root.
    Loader {
        id: popupLoader
        objectName: "popupLoader"
        z: Quvera.ZPopup
        anchors.fill: parent
        active: false
    }
    function openPopupFile(path, options, callback) {
        closeOpenPopup();
        popupCallback = callback;
        popupLoader.active = true;
        popupLoader.setSource(ViewPaths.viewUrl(path), options || {});
    }
    function closeOpenPopup() {
        popupLoader.active = false;
        popupLoader.source = "";
        popupCallback = null;
    }
    Connections {
        target: popupLoader.item
        ignoreUnknownSignals: true
        function onClosed() { mainForm.closeOpenPopup() }
    }
    onPopupCallbackChanged: if (popupLoader.item && popupCallback) popupLoader.item.callback = popupCallback

    // The toast areas: critical and error toasts at the top edge, the others at the bottom edge,
    // the ones that time out above those that stay. While a conversation is open its newest
    // messages and its input line are at the bottom: the others go to the top edge then, under the
    // critical and error toasts.
    Column {
        id: topToasts
        objectName: "toasts"
        z: Quvera.ZToast
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 6

        ToastArea { objectName: "criticalToasts"; width: parent.width; model: ToastController.criticalToastProxyModel }
        ToastArea { objectName: "errorToasts"; width: parent.width; model: ToastController.errorToastProxyModel }
    }
    Column {
        objectName: "bottomToasts"
        readonly property bool conversationOpen: ChatController.inputLineHeight > 0
        z: Quvera.ZToast
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the on-screen keyboard.
        y: conversationOpen ? topToasts.y + topToasts.height + (topToasts.height > 0 ? 6 : 0)
                            : parent.height - height - 12 - MainFormController.footerHeight
        width: Math.min(parent.width - 16, 520)
        spacing: 6

        ToastArea { objectName: "infoToasts"; width: parent.width; model: ToastController.infoToastProxyModel }
        ToastArea { objectName: "infiniteToasts"; width: parent.width; model: ToastController.infiniteToastProxyModel }
    }

    Connections {
        target: mainForm
        enabled: !mainForm.firstFrameShown
        function onFrameSwapped() { mainForm.firstFrameShown = true }
    }

    // The lock over the window: made in the background after the first frame, or at once by the
    // first request that locks the interface; it shows while a request locks it.
    Connections {
        target: UIRequestController
        ignoreUnknownSignals: true
        function onLockUi() { mainForm.uiLocked = true }
        function onUnlockUi() { mainForm.uiLocked = false }
    }
    Loader {
        id: lockPaneLoader
        objectName: "lockPaneLoader"
        visible: false
        active: mainForm.firstFrameShown || mainForm.uiLocked
        asynchronous: true
        sourceComponent: LockPane {}
    }
    Binding {
        target: lockPaneLoader.item
        property: "locked"
        value: mainForm.uiLocked
    }

    WindowShortcuts {
        window: mainForm
    }
}
