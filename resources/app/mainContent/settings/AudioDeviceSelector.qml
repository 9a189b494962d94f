import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents

// One preference list of audio devices: the present devices by caption; picking one makes it the
// list's first preference.
ColumnLayout {
    id: selector

    property string label
    property var list: null
    property var proxy: null
    property var current: null
    signal picked()

    spacing: 4

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: selector.label
        textFormat: Text.PlainText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        PlainComboBox {
            id: combo
            objectName: selector.objectName + "Combo"
            Layout.fillWidth: true
            model: selector.proxy
            textRole: "caption"
            displayText: selector.current ? selector.current.caption : qsTr("No device")
            onActivated: index => {
                selector.picked();
                selector.list.toTop(selector.proxy.getModelIndexFromProxy(index));
            }
        }
    }
}
