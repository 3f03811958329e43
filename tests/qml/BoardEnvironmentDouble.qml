import QtQuick

// Stands in for the board environment the window is given as "boardEnvironment".
Recorder {
    property bool embeddedMode: false
    property bool hasMouse: true
    property bool online: true
    property string networkStatus: ""
    property var serialPorts: ["/dev/ttyUSB0", "/dev/ttyS0"]
    property var ethernetPorts: ["eth0", "enp3s0"]

    function reset() {
        calls = []
        embeddedMode = false
        hasMouse = true
        online = true
        networkStatus = ""
        serialPorts = ["/dev/ttyUSB0", "/dev/ttyS0"]
        ethernetPorts = ["eth0", "enp3s0"]
    }

    function serialPortNames() { return serialPorts }
    function ethernetPortNames() { return ethernetPorts }
}
