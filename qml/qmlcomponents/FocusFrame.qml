import QtQuick

// A blue frame around a control while it has the keyboard focus.
Rectangle {
    property Item control: parent
    anchors.fill: parent
    anchors.margins: -1
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: "#32a0d7"
    visible: control.visualFocus
}
