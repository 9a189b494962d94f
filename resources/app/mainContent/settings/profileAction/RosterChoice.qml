import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// One team or group of the user for a team or group action, or all of them (an empty name).
ColumnLayout {
    id: chooser

    property ProfileNamedTargetAction action: null
    property string title: ""
    property string allText: ""
    // {name, fullName} of each team or group.
    property var choices: []
    readonly property var rows: {
        const list = [{ name: "", fullName: allText }];
        for (let i = 0; i < choices.length; ++i)
            list.push(choices[i]);
        return list;
    }

    spacing: 4

    Label {
        text: chooser.title // qml-text: literal (the caption the page gives)
        color: QuveraTheme.text2
    }
    PlainComboBox {
        id: box

        objectName: "rosterChoice"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        model: chooser.rows
        textRole: "fullName"
        valueRole: "name"
        // A team or group the roster no longer has keeps its name: shown as it is.
        displayText: currentIndex >= 0 ? currentText : (chooser.action ? chooser.action.name : "")
        // Looked up again once the rows are there.
        currentIndex: chooser.action && box.count > 0 ? box.indexOfValue(chooser.action.name) : -1
        onActivated: chooser.action.name = currentValue
        contentItem: Label {
            leftPadding: 10
            text: box.displayText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: QuveraTheme.text1
        }
    }
}
