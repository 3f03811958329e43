import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qmlcomponents"

// The board chooser: "[ All ]" until the repository list names its boards, each with its
// icon, name, description and tool tip.
ImListPopup {
    id: popup
    title: qsTr("Board")

    readonly property alias list: hwlist
    // A row chosen by a click, Space, Enter or Return.
    signal chosen(int row)

    ListModel {
        id: hwmodel
        ListElement {
            name: "[ All ]"
            tags: "[]"
            icon: ""
            description: ""
            tooltip: ""
            matching_type: "exclusive"
            emmc: false
            isDefault: false
        }
    }

    ImListView {
        id: hwlist
        objectName: "hwlist"
        anchors.fill: parent
        model: hwmodel
        currentIndex: -1
        Accessible.name: qsTr("Board")
        delegate: hwdelegate
        Keys.onSpacePressed: popup.chosen(currentIndex)
        Keys.onEnterPressed: popup.chosen(currentIndex)
        Keys.onReturnPressed: popup.chosen(currentIndex)
    }

    Component {
        id: hwdelegate

        Item {
            id: hwrow
            width: ListView.view.width
            height: Math.max(80, hwtexts.implicitHeight + 20)
            Accessible.role: Accessible.ListItem
            Accessible.name: name + (description ? ". " + description : "")
            Accessible.onPressAction: popup.chosen(index)

            Rectangle {
                anchors.fill: parent
                color: hwmouse.containsMouse && !hwrow.ListView.isCurrentItem ? "#f5f5f5" : "transparent"
                RowSeparator {}
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 25
                anchors.rightMargin: 25
                spacing: 15

                Image {
                    source: icon
                    visible: icon.length > 0
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    sourceSize.width: 64
                    sourceSize.height: 64
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    id: hwtexts
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: name
                        font.family: "Noto Sans"
                        font.bold: true
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                    }
                    Text {
                        text: description
                        visible: description.length > 0
                        color: "#1a1a1a"
                        font.family: "Noto Sans"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                }
            }

            MouseArea {
                id: hwmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    hwlist.currentIndex = index
                    popup.chosen(index)
                }
            }
            ToolTip.visible: tooltip.length > 0 && hwmouse.containsMouse
            ToolTip.delay: 1000
            ToolTip.text: tooltip
        }
    }

    function board(row) {
        return hwmodel.get(row)
    }

    function boardCount() {
        return hwmodel.count
    }

    // The repository list's boards, with the last one marked "default" highlighted.
    function fill(devices) {
        hwmodel.clear()
        var highlighted = -1
        for (var i = 0; i < devices.length; i++) {
            var d = devices[i]
            hwmodel.append({
                name: String(d.name || ""),
                tags: JSON.stringify(d.tags || []),
                icon: String(d.icon || ""),
                description: String(d.description || ""),
                tooltip: String(d.tooltip || ""),
                matching_type: String(d.matching_type || "exclusive"),
                emmc: d.emmc === true,
                isDefault: d["default"] === true
            })
            if (d["default"] === true)
                highlighted = i
        }
        hwlist.currentIndex = highlighted
    }

    function focusList() {
        hwlist.focusWithRow()
    }
}
