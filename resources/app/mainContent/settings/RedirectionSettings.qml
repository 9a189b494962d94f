import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.calls
import net.quvera.shell

// Call redirection: every call, or only the calls that cannot reach the user, go to another
// number. The recently used targets are offered again; picking one redirects at once.
ColumnLayout {
    id: page

    readonly property bool typed: CurrentAccount.environment.featureFlagEnhanceRedirectionSettings
    property string message: ""
    // What the last apply sent, for its answer.
    property string appliedTarget: ""
    property int appliedType: 0

    function refresh() {
        if (typed) {
            RedirectionController.fetchRedirectionState(fetchCallback);
            return;
        }
        // Without typed redirections the phone state carries the one "always" target.
        // (Read through the property, not a local: Qt 6.4's compiler misreads an object held in
        // a local variable once it was tested.)
        const target = CurrentAccount.phoneState.item ? CurrentAccount.phoneState.item.redirection : "";
        redirectSwitch.checked = target !== "";
        targetBox.editText = target;
        RedirectionController.setRedirectionState(target, 0);
    }

    function apply(target: string, type: int, enabled: bool) {
        if (enabled && target === "")
            return;
        message = "";
        page.appliedTarget = target;
        page.appliedType = type;
        CurrentAccount.doRedirect(target, type, enabled, applyCallback);
    }

    objectName: "redirectionSettings"
    spacing: 14
    Component.onCompleted: {
        refresh();
        OutboundRuleController.dropDownOpened();
    }

    Callback {
        id: fetchCallback
        objectName: "fetchCallback"
        // The signals' arguments are optional in C++, and the tools know only their clones without
        // arguments: the handlers read them from their arguments.
        onSuccess: function () {
            const additionalData = arguments[0];
            redirectSwitch.checked = additionalData.enabled;
            typeBox.currentIndex = additionalData.redirectType === 1 ? 1 : 0;
            targetBox.editText = additionalData.target;
            RedirectionController.setRedirectionState(additionalData.target, additionalData.redirectType);
        }
        onFailure: function () {
            const reason = arguments[0];
            page.message = reason !== "" ? reason : qsTr("Failed to load redirection settings");
        }
    }
    Callback {
        id: applyCallback
        onSuccess: {
            if (page.appliedTarget !== "")
                RedirectionController.addNumberInHistory(page.appliedTarget, page.appliedType);
            RedirectionController.setRedirectionState(redirectSwitch.checked ? page.appliedTarget : "",
                                                      page.appliedType);
        }
        onFailure: function () {
            const reason = arguments[0];
            page.message = reason !== "" ? reason : qsTr("Failed to update redirection settings");
        }
    }

    Label {
        text: qsTr("Call redirection")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Switch {
        id: redirectSwitch
        objectName: "redirectSwitch"
        text: qsTr("Redirect my calls")
    }
    ComboBox {
        id: typeBox
        objectName: "redirectType"
        Layout.fillWidth: true
        visible: page.typed
        enabled: redirectSwitch.checked
        model: [qsTr("Always"), qsTr("When I can't be reached")]
    }
    Label {
        text: qsTr("Redirect to")
        color: QuveraTheme.text2
    }
    ComboBox {
        id: targetBox
        objectName: "redirectTarget"
        Layout.fillWidth: true
        editable: true
        enabled: redirectSwitch.checked
        model: RedirectionController.redirectionHistory
        textRole: "target"
        currentIndex: RedirectionController.recentRedirectionIndex
        inputMethodHints: Qt.ImhDialableCharactersOnly
        delegate: ItemDelegate {
            id: historyEntry
            required property string target
            required property int redirectType
            width: ListView.view ? ListView.view.width : implicitWidth
            contentItem: Label {
                text: historyEntry.redirectType === 1 ? qsTr("%1 (when I can't be reached)").arg(historyEntry.target)
                                                      : historyEntry.target
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        onActivated: index => {
            typeBox.currentIndex = RedirectionController.redirectTypeForHistory(index);
            page.apply(RedirectionController.targetForHistory(index), RedirectionController.redirectTypeForHistory(index),
                       true);
        }
    }
    RowLayout {
        Button {
            objectName: "applyRedirection"
            text: qsTr("Apply")
            highlighted: true
            enabled: !redirectSwitch.checked || targetBox.editText.trim() !== ""
            onClicked: page.apply(targetBox.editText.trim(), page.typed ? typeBox.currentIndex : 0, redirectSwitch.checked)
        }
        Label {
            objectName: "redirectionMessage"
            Layout.fillWidth: true
            text: page.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.highlightRed
        }
    }
}
