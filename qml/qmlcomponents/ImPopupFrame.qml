import QtQuick
import QtQuick.Controls

// The frame every popup of the window shares: a grey title bar with the title centred and a
// close mark on the right, a line under it, and the content below. Escape closes it.
Popup {
    id: popup

    property string title
    default property alias content: body.data
    // The close mark was used; the popup closes afterwards.
    signal closeClicked

    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape

    // Drawn plainly, so that every scene-graph backend (software rendering on a board's
    // framebuffer too) shows it.
    background: Rectangle {
        color: "#ffffff"
        radius: 2
        border.width: 1
        border.color: "#afafaf"
    }

    contentItem: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.title
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            height: 35
            color: "#f5f5f5"

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 10
                width: parent.width - 100
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: popup.title
                font.family: "Noto Sans"
                font.bold: true
                Accessible.ignored: true
            }

            Text {
                id: closeMark
                anchors.right: parent.right
                anchors.rightMargin: 25
                anchors.top: parent.top
                anchors.topMargin: 10
                text: "X"
                font.family: "Noto Sans"
                font.bold: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: popup.closeByMark()

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.closeByMark()
                }
            }
        }

        Rectangle {
            id: titleLine
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: "#afafaf"
        }

        Item {
            id: body
            anchors.top: titleLine.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    function closeByMark() {
        closeClicked()
        close()
    }
}
