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
}
