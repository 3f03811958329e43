import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qmlcomponents"

// The storage chooser: the two board destinations (for boards with eMMC), then the drives of
// driveListModel, with system drives left out unless asked for.
ImListPopup {
    id: popup
    title: qsTr("Storage")

    // The chosen board has on-board eMMC: offer "DFU Mode (eMMC)" and "Network Boot".
    property bool showBoardDestinations: false
    signal dfuChosen
    signal uniflashChosen
    signal driveChosen(string device, string description, var size, bool readOnly)

    onClosed: driveListModel.stopPolling()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FixedDestination {
            objectName: "dfuEntry"
            visible: popup.showBoardDestinations
            title: qsTr("DFU Mode (eMMC)")
            description: qsTr("Program the device via USB DFU (Device Firmware Update)")
            iconSource: Qt.resolvedUrl("icons/ic_usb_40px.svg")
            onChosen: popup.dfuChosen()
        }
        FixedDestination {
            objectName: "uniflashEntry"
            visible: popup.showBoardDestinations
            title: qsTr("Network Boot")
            description: qsTr("Writes the image to the card's internal eMMC memory over the network")
            iconSource: Qt.resolvedUrl("icons/ti_logo.png")
            onChosen: popup.uniflashChosen()
        }

        ImListView {
            id: dstlist
            objectName: "dstlist"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: driveListModel
            currentIndex: -1
            Accessible.name: qsTr("Storage")
            delegate: DriveDelegate {
                excludeSystem: excludeSystemDrives.checked
            }
            onRowChosen: function (row) { popup.chooseRow(row) }
            Keys.onSpacePressed: popup.chooseRow(currentIndex)
            Keys.onEnterPressed: popup.chooseRow(currentIndex)
            Keys.onReturnPressed: popup.chooseRow(currentIndex)

            Text {
                objectName: "noDrivesText"
                anchors.centerIn: parent
                visible: dstlist.count === 0
                text: qsTr("No storage devices found")
                font.family: "Noto Sans"
                font.bold: true
            }
        }

        ImCheckBox {
            id: excludeSystemDrives
            objectName: "excludeSystemDrives"
            Layout.leftMargin: 20
            Layout.bottomMargin: 5
            checked: true
            text: qsTr("Exclude System Drives")
        }
    }

    function focusList() {
        dstlist.focusWithRow()
    }

    // A write-protected drive is still handed on, so that the window can say why it is refused.
    function chooseRow(row) {
        var item = dstlist.itemAtIndex(row)
        if (!item)
            return
        var drive = driveAt(row)
        if (item.unselectable && !drive.isReadOnly)
            return
        driveChosen(drive.device, drive.description, drive.size, drive.isReadOnly)
    }

    // The drive list's row by its roles (device, description, size, read-only).
    function driveAt(row) {
        var index = driveListModel.index(row, 0)
        return {
            device: driveListModel.data(index, 0x101),
            description: driveListModel.data(index, 0x102),
            size: driveListModel.data(index, 0x103),
            isReadOnly: driveListModel.data(index, 0x106) === true
        }
    }
}
