import QtQuick
import QtQuick.Controls

// A tab of the customization window: the current one underlined in red, a blue frame while it
// has the keyboard focus; Enter and Return choose it as a click does.
TabButton {
    id: control
    font.family: "Noto Sans"
    font.capitalization: Font.AllUppercase
    Accessible.name: text
    Keys.onEnterPressed: clicked()
    Keys.onReturnPressed: clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.checked ? "#ad152a" : "#18224f"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 40
        color: control.visualFocus ? "#d1dcfb" : control.hovered ? "#f5f5f5" : "#ffffff"
        border.width: control.visualFocus ? 2 : 0
        border.color: "#32a0d7"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: control.checked ? 3 : 1
            color: control.checked ? "#ad152a" : "#afafaf"
        }
    }
}
