import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The number to redirect to, and when: always, or when the user can't be reached.
ColumnLayout {
    id: fields

    property ProfileSetRedirectNumberAction action: null

    spacing: 4

    Label {
        text: qsTr("Redirect to")
        color: QuveraTheme.text2
    }
    TextField {
        objectName: "redirectTarget"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        placeholderText: qsTr("Number")
        text: fields.action ? fields.action.target : ""
        onTextEdited: fields.action.target = text.trim()
    }
    Label {
        Layout.topMargin: 8
        text: qsTr("When")
        color: QuveraTheme.text2
    }
    ComboBox {
        objectName: "redirectType"
        Layout.preferredWidth: 260
        model: [qsTr("Always"), qsTr("When I can't be reached")]
        currentIndex: fields.action && fields.action.redirectType === 1 ? 1 : 0
        onActivated: fields.action.redirectType = currentIndex
    }
}
