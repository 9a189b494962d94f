import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// One preference list of audio devices: the present devices by caption; picking one makes it the
// list's first preference.
RowLayout {
    id: selector

    property string label
    property var list: null
    property var proxy: null
    property var current: null
    signal picked()

    spacing: 12

    Label {
        Layout.preferredWidth: 160
        wrapMode: Text.Wrap
        text: selector.label
        textFormat: Text.PlainText
    }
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
