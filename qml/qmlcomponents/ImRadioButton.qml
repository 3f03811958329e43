import QtQuick
import QtQuick.Controls

// A radio button that Enter and Return select as Space does.
RadioButton {
    id: control
    font.family: "Noto Sans"
    Accessible.name: text
    Keys.onEnterPressed: selectByKey()
    Keys.onReturnPressed: selectByKey()

    FocusFrame {}

    function selectByKey() {
        if (!checked) {
            toggle()
            toggled()
        }
    }
}
