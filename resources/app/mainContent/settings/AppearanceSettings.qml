import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import net.quvera.shell

// The theme: follow the system's appearance, or a fixed light or dark scheme.
ColumnLayout {
    spacing: 10

    Label {
        text: qsTr("Theme")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RadioButton {
        objectName: "systemTheme"
        text: CurrentAccount.environment.systemThemeAvailable ? qsTr("Like the system")
                                                       : qsTr("Like the system (not available)")
        enabled: CurrentAccount.environment.systemThemeAvailable
        checked: QuveraTheme.useSystemTheme
        onClicked: QuveraTheme.useSystemTheme = true
    }
    RadioButton {
        objectName: "lightTheme"
        text: qsTr("Light")
        checked: !QuveraTheme.useSystemTheme && QuveraTheme.theme === Quvera.Light
        onClicked: QuveraTheme.theme = Quvera.Light
    }
    RadioButton {
        objectName: "darkTheme"
        text: qsTr("Dark")
        checked: !QuveraTheme.useSystemTheme && QuveraTheme.theme === Quvera.Dark
        onClicked: QuveraTheme.theme = Quvera.Dark
    }
}
