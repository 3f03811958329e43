import QtQuick

// Stands in for the job controller the window is given as "imageWriter": the same invokables,
// with answers a test sets and a record of every call the window makes.
Recorder {
    property string cachedHash: ""
    property bool checkVersion: true
    property bool networkDownload: false
    property string src: ""
    property string dst: ""

    function reset() {
        calls = []
        cachedHash = ""
        checkVersion = true
        networkDownload = false
        src = ""
        dst = ""
    }

    function srcFileName() {
        var name = String(src)
        return name.length > 0 ? decodeURIComponent(name.substring(name.lastIndexOf("/") + 1)) : ""
    }
    function startDriveListPolling() { record("startDriveListPolling", arguments) }
    function stopDriveListPolling() { record("stopDriveListPolling", arguments) }
    function cancelWrite() { record("cancelWrite", arguments) }
    function setVerifyEnabled(verify) { record("setVerifyEnabled", arguments) }
    function readyToWrite() { return String(src).length > 0 && dst.length > 0 }
    function isCached(url, sha256) { return sha256.length > 0 && sha256 === cachedHash }
    function startDfu() { record("startDfu", arguments) }
    function startWrite() { record("startWrite", arguments) }
    function isNetworkDownload() { return networkDownload }
    function setDst(device, size) {
        dst = device
        record("setDst", arguments)
    }
    function setSrc(url) {
        src = String(url)
        record("setSrc", arguments)
    }
    function setBootloaderHashes(tiboot3, tispl, uboot) { record("setBootloaderHashes", arguments) }
    function getBoolSetting(key) { return key === "check_version" ? checkVersion : false }
    function setSerialPort(port) { record("setSerialPort", arguments) }
    function setEthPort(port) { record("setEthPort", arguments) }
    function setImageCustomization(config, cmdline, firstrun, cloudinit, cloudinitNetwork, orlinit) {
        record("setImageCustomization", arguments)
    }
}
