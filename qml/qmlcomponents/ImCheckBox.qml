import QtQuick
import QtQuick.Controls

// A check box that Enter and Return toggle as Space does.
CheckBox {
    id: control
    font.family: "Noto Sans"
    Accessible.name: text
    Keys.onEnterPressed: toggleByKey()
    Keys.onReturnPressed: toggleByKey()

    FocusFrame {}

    function toggleByKey() {
        toggle()
        toggled()
    }
}
