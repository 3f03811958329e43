import QtQuick

// Stands in for the controller the window is given as "imageWriter": the same invokables, with
// answers a test sets and a record of every call the window makes.
QtObject {
    id: controller

    property var calls: []
    property bool embeddedMode: false
    property bool online: true
    property bool mouse: true
    property bool custom: false
    property string filteredList: '{"imager": {}, "os_list": []}'
    property string cachedHash: ""
    property bool newerVersion: false
    property bool checkVersion: true
    property bool usbMounted: false
    property string usbList: "[]"
    property bool networkDownload: false
    property var translations: ["Deutsch", "English", "עברית"]
    property string currentLanguage: "English"
    property var keymaps: ["de", "fr", "us"]
    property string currentKeyboard: "us"
    property string src: ""
    property string dst: ""
    // What the customization dialog reads.
    property var savedSettings: ({})
    property var timezones: ["Africa/Abidjan", "Asia/Tokyo", "Europe/Istanbul", "Europe/London", ""]
    property var countries: ["DE", "GB", "TR", "US", ""]
    property string defaultPubKey: ""
    property string currentUser: "alice"
    property string ssid: ""
    property string psk: ""
    property string timezone: "Asia/Tokyo"
    property bool sshKeyGen: true
    property bool pubKey: false
    property string generatedPubKey: "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGenerated0000000000000000000000000000000 alice@desk"
    property var serialPorts: ["/dev/ttyUSB0", "/dev/ttyS0"]
    property var ethPorts: ["eth0", "enp3s0"]

    signal downloadProgress(var dlnow, var dltotal)

    function record(name, args) {
        var parts = []
        for (var i = 0; i < args.length; i++)
            parts.push(JSON.stringify(args[i]))
        calls.push(name + "(" + parts.join(", ") + ")")
    }

    function callsTo(name) {
        return calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
    }

    function lastCallTo(name) {
        var found = callsTo(name)
        return found.length > 0 ? found[found.length - 1] : ""
    }

    function reset() {
        calls = []
        src = ""
        dst = ""
        savedSettings = {}
        defaultPubKey = ""
        currentUser = "alice"
        ssid = ""
        psk = ""
        timezone = "Asia/Tokyo"
        sshKeyGen = true
        pubKey = false
        embeddedMode = false
        currentKeyboard = "us"
    }

    function isEmbeddedMode() { return embeddedMode }
    function constantVersion() { return "1.2.0" }
    function srcFileName() {
        var name = String(src)
        return name.length > 0 ? decodeURIComponent(name.substring(name.lastIndexOf("/") + 1)) : ""
    }
    function startDriveListPolling() { record("startDriveListPolling", arguments) }
    function stopDriveListPolling() { record("stopDriveListPolling", arguments) }
    function cancelWrite() { record("cancelWrite", arguments) }
    function setVerifyEnabled(verify) { record("setVerifyEnabled", arguments) }
    function readyToWrite() { return String(src).length > 0 && dst.length > 0 }
    function customRepo() { return custom }
    function constantOsListUrl() { return "http://127.0.0.1:1/list.json" }
    function hasMouse() { return mouse }
    function getTranslations() { return translations }
    function getCurrentLanguage() { return currentLanguage }
    function changeLanguage(name) { record("changeLanguage", arguments) }
    function getKeymapLayoutList() { return keymaps }
    function getCurrentKeyboard() { return currentKeyboard }
    function changeKeyboard(layout) { record("changeKeyboard", arguments) }
    function isOnline() { return online }
    function isCached(url, sha256) { return sha256.length > 0 && sha256 === cachedHash }
    function startDfu() { record("startDfu", arguments) }
    function startWrite() { record("startWrite", arguments) }
    function setSavedCustomizationSettings(map) { record("setSavedCustomizationSettings", arguments) }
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
    function getFilteredOSlist() { return filteredList }
    function getBoolSetting(key) { return key === "check_version" ? checkVersion : false }
    function isVersionNewer(version) {
        record("isVersionNewer", arguments)
        return newerVersion
    }
    function setHWFilterList(json, inclusive) { record("setHWFilterList", arguments) }
    function openFileDialog() { record("openFileDialog", arguments) }
    function mountUsbSourceMedia() {
        record("mountUsbSourceMedia", arguments)
        return usbMounted
    }
    function getUsbSourceOSlist() { return usbList }

    function getSavedCustomizationSettings() { return savedSettings }
    function getTimezoneList() { return timezones }
    function getCountryList() { return countries }
    function getDefaultPubKey() { return defaultPubKey }
    function getCurrentUser() { return currentUser }
    function getSSID() { return ssid }
    function getPSK() { return psk }
    function getTimezone() { return timezone }
    function hasSshKeyGen() { return sshKeyGen }
    function hasPubKey() { return pubKey }
    function generatePubKey() {
        record("generatePubKey", arguments)
        pubKey = true
        defaultPubKey = generatedPubKey
    }
    function getSerialPortList() { return serialPorts }
    function getEthPortList() { return ethPorts }
    function setSerialPort(port) { record("setSerialPort", arguments) }
    function setEthPort(port) { record("setEthPort", arguments) }
    // Password forms that a test can predict; the real ones are tested with the controller.
    function crypt(password) { return "$5$doublesalt$" + Qt.md5(password) }
    function crypt6(password) { return "$6$doublesalt6digit$" + Qt.md5(password) + Qt.md5(password + password) }
    function pbkdf2(passphrase, ssid) { return Qt.md5(passphrase + ssid) + Qt.md5(ssid + passphrase) }
    function encrypt_vnc_password(password) { return Qt.md5(password).substring(0, 16) }
    function setImageCustomization(config, cmdline, firstrun, cloudinit, cloudinitNetwork, orlinit) {
        record("setImageCustomization", arguments)
    }
}
