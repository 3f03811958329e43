import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A combo box in the window's font on a grey background; Enter, Return and the accessibility
// press action open it as a click does.
ComboBox {
    id: control
    font.family: "Noto Sans"
    Material.background: "#dddddd"
    Material.foreground: "#18224f"
    Accessible.onPressAction: popup.open()

    FocusFrame {}

    // Opened on the key's release: the combo box itself closes an open list on that release.
    Keys.onReleased: function (event) {
        if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && !popup.visible) {
            popup.open()
            event.accepted = true
        }
    }
}
