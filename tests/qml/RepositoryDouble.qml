import QtQuick

// Stands in for the repository the window is given as "repository".
Recorder {
    property url url: "http://127.0.0.1:1/list.json"
    property bool custom: false
    property string filteredList: '{"imager": {}, "os_list": []}'
    property bool newerVersion: false
    property bool usbMounted: false
    property string usbList: "[]"
    property bool checksForUpdates: true

    function reset() {
        calls = []
        checksForUpdates = true
        custom = false
        filteredList = '{"imager": {}, "os_list": []}'
        newerVersion = false
        usbMounted = false
        usbList = "[]"
    }

    function fetch() { record("fetch", arguments) }
    function setBoardFilter(json, inclusive) { record("setBoardFilter", arguments) }
    function isVersionNewer(version) {
        record("isVersionNewer", arguments)
        return newerVersion
    }
    function mountUsbSourceMedia() {
        record("mountUsbSourceMedia", arguments)
        return usbMounted
    }
    function usbSourceOsList() { return usbList }
}
