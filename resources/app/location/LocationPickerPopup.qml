import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts

// Every location the user may log into, filtered by what the user types; picking one asks the PBX
// to move the user there. The list is fetched anew each time the popup opens.
Popup {
    id: picker

    objectName: "locationPicker"

    // The list of locations, which says which row was clicked.
    component LocationListView: ListView {
        signal locationClicked(DynamicLocation location)
    }

    modal: true
    focus: true
    padding: 12
    width: Math.min(360, parent ? parent.width - 24 : 360)
    height: Math.min(420, parent ? parent.height - 24 : 420)

    function choose(location: DynamicLocation) {
        if (!location)
            return;
        CurrentAccount.locations.doLocationChange(location.name);
        picker.close();
    }

    onAboutToShow: {
        CurrentAccount.locations.allLocationsProxyModel.filter = "";
        filterField.text = "";
        CurrentAccount.locations.doRequestAllLocations();
        filterField.forceActiveFocus();
    }
    onClosed: CurrentAccount.locations.allLocationsProxyModel.filter = ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Choose a location")
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
        }
        TextField {
            id: filterField
            objectName: "locationFilter"
            Layout.fillWidth: true
            placeholderText: qsTr("Filter locations")
            placeholderTextColor: QuveraTheme.textPlaceholder
            onTextEdited: CurrentAccount.locations.allLocationsProxyModel.filter = text
            Keys.onReturnPressed: {
                const only = list.count === 1 ? list.itemAtIndex(0) : null;
                if (only)
                    picker.choose(only["item"]);
            }
        }
        LocationListView {
            id: list
            objectName: "locationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: CurrentAccount.locations.allLocationsProxyModel
            ScrollBar.vertical: ScrollBar {}
            onLocationClicked: (location) => picker.choose(location)

            delegate: ItemDelegate {
                id: row

                required property dynamicLocationProxy location
                required property string displayName
                readonly property DynamicLocation item: location.item

                function chooseOn(view: LocationListView) {
                    view.locationClicked(row.item);
                }

                width: ListView.view.width
                onClicked: chooseOn(ListView.view)
                contentItem: Text {
                    text: row.displayName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: QuveraTheme.text1
                    font: row.font
                }
            }
            Label {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No locations")
                color: QuveraTheme.text2
            }
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Cancel")
            onClicked: picker.close()
        }
    }
}
