import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The window's plain button: Noto Sans in capitals, a lighter background while it has the
// keyboard focus; Enter, Return and the accessibility press action click it.
Button {
    id: control

    property color normalColor: "#ffffff"
    property color focusColor: "#d1dcfb"
    property color textColor: "#18224f"

    font.family: "Noto Sans"
    font.capitalization: Font.AllUppercase
    Material.foreground: textColor
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onReturnPressed: clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.textColor
        opacity: control.enabled ? 1 : 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: 2
        color: control.activeFocus ? control.focusColor : control.normalColor
        opacity: control.enabled ? (control.down ? 0.8 : 1) : 0.55
        border.width: control.activeFocus ? 2 : 0
        border.color: "#32a0d7"
    }
}
