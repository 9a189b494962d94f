import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.settings

// The user's location: a combo box of the recently visited dynamic locations, "No location" first
// (which leaves the dynamic location), and a button that lists every location to pick from.
RowLayout {
    id: chooser

    objectName: "locationChooser"

    // In a header: the whole chooser only while there is a recent location to switch to.
    property bool compact: false
    readonly property LocationsController controller: LocationsController
    readonly property var recent: controller ? controller.recentLocations : null
    // The rows of the recent list; the combo box only helps with more than one.
    property int recentCount: recent ? recent.rowCount() : 0

    spacing: 4
    visible: !!controller && (!compact || recentCount > 1)

    Connections {
        target: chooser.controller

        function onLocationChanged() {
            chooser.recentCount = chooser.recent ? chooser.recent.rowCount() : 0;
            combo.currentIndex = chooser.controller.recentLocationIndex;
        }
    }

    MaterialIcon {
        icon: "location_on"
        size: 18
        color: QuveraTheme.text2
    }
    PlainComboBox {
        id: combo
        objectName: "recentLocations"
        Layout.fillWidth: true
        visible: chooser.recentCount > 1
        model: chooser.recent
        textRole: "display"
        currentIndex: chooser.controller ? chooser.controller.recentLocationIndex : -1
        onActivated: (index) => chooser.controller.recentLocationIndex = index
    }
    Button {
        id: allButton
        objectName: "allLocationsButton"
        Layout.fillWidth: !combo.visible
        text: combo.visible ? qsTr("All…") : qsTr("Choose location…")
        onClicked: picker.use(popup => popup.open())

        HoverToolTip {
            shown: allButton.hovered
            text: qsTr("Choose from all locations")
        }
    }
    // The list of all locations, made when it is first asked for.
    PopupLoader {
        id: picker
        sourceComponent: LocationPickerPopup {
            parent: T.Overlay.overlay
            x: parent ? (parent.width - width) / 2 : 0
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
}
