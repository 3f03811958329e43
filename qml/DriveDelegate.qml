import QtQuick
import QtQuick.Layouts
import "qmlcomponents"

// One drive of the storage chooser: its icon, description and size, where it is mounted, and
// whether it is write-protected or a system drive. An unselectable drive is grey.
Item {
    id: dstrow
    // System drives may not be chosen.
    property bool excludeSystem: true
    width: ListView.view.width
    height: 60
    readonly property bool unselectable: isReadOnly || (isSystem && excludeSystem)
    readonly property string line: description + " - " + Qt.locale().formattedDataSize(size, 1, Locale.DataSizeSIFormat)
    readonly property string detail: driveDetail(mountpoints, isReadOnly, isSystem)
    Accessible.role: Accessible.ListItem
    Accessible.name: line + (detail ? ". " + detail : "")
    Accessible.onPressAction: dstrow.ListView.view.rowChosen(index)

    Rectangle {
        anchors.fill: parent
        color: dstmouse.containsMouse && !dstrow.ListView.isCurrentItem ? "#f5f5f5" : "transparent"
        RowSeparator {}
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 25
        spacing: 15
        Image {
            source: isUsb ? "icons/ic_usb_40px.svg" : isScsi ? "icons/ic_storage_40px.svg" : "icons/ic_sd_storage_40px.svg"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            sourceSize.width: 40
            sourceSize.height: 40
            opacity: dstrow.unselectable ? 0.4 : 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: dstrow.line
                font.family: "Noto Sans"
                font.bold: true
                color: dstrow.unselectable ? "grey" : "#1a1a1a"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            Text {
                text: dstrow.detail
                visible: text.length > 0
                font.family: "Noto Sans"
                color: dstrow.unselectable ? "grey" : "#646464"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        id: dstmouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: dstrow.unselectable ? Qt.ForbiddenCursor : Qt.PointingHandCursor
        onClicked: {
            if (dstrow.unselectable)
                return
            dstrow.ListView.view.currentIndex = index
            dstrow.ListView.view.rowChosen(index)
        }
    }

    function driveDetail(mountpoints, readOnly, system) {
        var text = mountpoints.length > 0 ? qsTr("Mounted as %1").arg(mountpoints.join(", ")) : ""
        if (readOnly)
            text += (text ? " " : "") + qsTr("[WRITE PROTECTED]")
        else if (system)
            text += (text ? " " : "") + "[" + qsTr("SYSTEM") + "]"
        return text
    }
}
