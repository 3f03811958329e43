import QtQuick
import QtQuick.Layouts

// One of the fixed destinations above the drives: reachable by Tab, chosen by a click,
// Space, Enter or Return.
FocusScope {
    id: fixed
    property string title
    property string description
    property url iconSource
    signal chosen

    Layout.fillWidth: true
    Layout.preferredHeight: visible ? 60 : 0
    activeFocusOnTab: visible
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ". " + description
    Accessible.onPressAction: chosen()
    Keys.onSpacePressed: chosen()
    Keys.onEnterPressed: chosen()
    Keys.onReturnPressed: chosen()

    Rectangle {
        anchors.fill: parent
        radius: fixed.activeFocus ? 5 : 0
        color: fixed.activeFocus ? "lightsteelblue" : fixedMouse.containsMouse ? "#f5f5f5" : "transparent"
        RowSeparator {}
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 25
        spacing: 15
        Image {
            source: fixed.iconSource
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: fixed.title
                font.family: "Noto Sans"
                font.bold: true
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Text {
                text: fixed.description
                color: "#1a1a1a"
                font.family: "Noto Sans"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        id: fixedMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: fixed.chosen()
    }
}
