import QtQuick

// A tooltip (a PlainToolTip, its text plain text) made when it is first shown instead of with the
// item it belongs to, and kept for later. Declared inside that item, e.g.
//     HoverToolTip { shown: button.hovered; text: qsTr("Choose from all locations") }
Loader {
    id: loader

    property bool shown: false
    property string text: ""

    visible: false
    active: shown || !!item

    function attach(tip: PlainToolTip) {
        tip.parent = loader.parent;
        tip.text = Qt.binding(() => loader.text);
        tip.visible = Qt.binding(() => loader.shown);
    }

    sourceComponent: PlainToolTip { }
    onLoaded: attach(item as PlainToolTip)
}
