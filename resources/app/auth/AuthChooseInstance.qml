import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The account reaches several telephone systems: the user picks one.
AuthView {
    id: view

    readonly property Environment environment: CurrentAccount.environment
    property string selected: environment.loginDetailsInstanceName

    objectName: "AuthChooseInstance"
    message: qsTr("Your account has access to several telephone systems. Choose the one to sign in to.")

    TextField {
        objectName: "filterField"
        Layout.fillWidth: true
        placeholderText: qsTr("Search")
        visible: view.environment.instancesCount > 5
        onTextChanged: view.environment.accessTokenInstances.filter = text
    }
    // The systems, the one picked highlighted; a row reaches the list as its view.
    component InstanceList: ListView {
        property string selected
        signal picked(string name)
    }
    InstanceList {
        id: list
        objectName: "instanceList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 240)
        clip: true
        model: view.environment.accessTokenInstances
        selected: view.selected
        onPicked: name => view.selected = name
        delegate: ItemDelegate {
            id: instance
            required property string instanceName
            // The list (a cast to its inline type yields null at run time).
            readonly property var instances: ListView.view
            width: ListView.view.width
            text: instanceName
            contentItem: Text {
                text: instance.text
                textFormat: Text.PlainText
                font: instance.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: instance.Universal.foreground
                opacity: instance.enabled ? 1.0 : 0.2
            }
            highlighted: instanceName === instances.selected
            onClicked: instances.picked(instanceName)
        }
    }

    buttons: [
        Button {
            objectName: "continueButton"
            text: qsTr("Continue")
            highlighted: true
            enabled: view.selected !== ""
            onClicked: {
                view.environment.loginDetailsInstanceName = view.selected;
                LoginController.onNextState();
            }
        },
        Button {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            flat: true
            onClicked: LoginController.onCancel()
        }
    ]
}
