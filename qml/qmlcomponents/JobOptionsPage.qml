import QtQuick
import QtQuick.Layouts

// The Options page of the customization window: what happens when the job ends (kept by the job
// controller for later runs once saved), and the serial and Ethernet ports for network-boot
// flashing. Every change of a port list's current entry reaches the job controller.
OptionsPage {
    id: page

    ColumnLayout {
        width: parent.width - 14
        // Clear of the scroll bar, which sits on the left in a right-to-left language.
        x: Qt.application.layoutDirection === Qt.RightToLeft ? 14 : 0
        spacing: 0

        ImCheckBox {
            id: chkBeep
            objectName: "chkBeep"
            text: qsTr("Play sound when finished")
        }
        ImCheckBox {
            id: chkEject
            objectName: "chkEject"
            text: qsTr("Eject media when finished")
        }
        GridLayout {
            columns: 3
            columnSpacing: 10
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 10

            Text {
                text: qsTr("Serial Port ") + ":"
                font.family: "Noto Sans"
                Accessible.ignored: true
            }
            ImComboBox {
                id: serialPortCombo
                objectName: "serialPortCombo"
                Layout.fillWidth: true
                Accessible.name: qsTr("Serial Port ")
                onCurrentTextChanged: jobController.setSerialPort(currentText)
            }
            ImButton {
                objectName: "serialReloadButton"
                normalColor: "#e4e7f2"
                text: "\u27f2"
                Accessible.name: qsTr("Reload the serial ports")
                Layout.preferredWidth: 48
                onClicked: page.reloadSerialPorts()
            }
            Text {
                text: qsTr("Ethernet ") + ":"
                font.family: "Noto Sans"
                Accessible.ignored: true
            }
            ImComboBox {
                id: ethPortCombo
                objectName: "ethPortCombo"
                Layout.fillWidth: true
                Accessible.name: qsTr("Ethernet ")
                onCurrentTextChanged: jobController.setEthPort(currentText)
            }
            Item {
                Layout.preferredWidth: 48
            }
        }
    }

    function initialize() {
        chkBeep.checked = jobController.playSound
        chkEject.checked = jobController.ejectMedia
        reloadSerialPorts()
        ethPortCombo.model = boardEnvironment.ethernetPortNames()
    }

    function save() {
        jobController.playSound = chkBeep.checked
        jobController.ejectMedia = chkEject.checked
    }

    function reloadSerialPorts() {
        serialPortCombo.model = boardEnvironment.serialPortNames()
        // A list whose first entry stays the same keeps its current text: pass it on anyway.
        jobController.setSerialPort(serialPortCombo.currentText)
    }
}
