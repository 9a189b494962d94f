import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// One tone choice: the tones by name and a button that plays the chosen one (and stops it again).
ColumnLayout {
    id: selector

    property string label
    property int currentIndex: -1
    property bool testing: false
    property string testText: selector.testing ? qsTr("Stop") : qsTr("Test")
    signal chosen(int index)
    signal test()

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
            objectName: selector.objectName + "Combo"
            Layout.fillWidth: true
            model: DesktopAudioController.ringtones
            textRole: "shortDisplay"
            currentIndex: selector.currentIndex
            onActivated: index => selector.chosen(index)
        }
        Button {
            objectName: selector.objectName + "Test"
            text: selector.testText // qml-text: literal (Stop or Test)
            enabled: selector.currentIndex > 0
            onClicked: selector.test()
        }
    }
}
