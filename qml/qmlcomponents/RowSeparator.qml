import QtQuick

// The 1-pixel line under a list row.
Rectangle {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 1
    color: "#dcdcdc"
}
