import QtQuick

// Stands in for the customization settings the window is given as "customizationSettings".
Recorder {
    property var saved: ({})
    readonly property bool hasSaved: Object.keys(saved).length > 0
    property var timezones: ["Africa/Abidjan", "Asia/Tokyo", "Europe/Istanbul", "Europe/London", ""]
    property var countries: ["DE", "GB", "TR", "US", ""]
    property var keymapLayouts: ["de", "fr", "us"]
    property string defaultPublicKey: ""
    property bool hasPublicKey: false
    property bool canGenerateKey: true
    property string generatedPublicKey: "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGenerated0000000000000000000000000000000 alice@desk"
    property string currentUser: "alice"
    property string wifiSsid: ""
    property string wifiPsk: ""
    property string timezone: "Asia/Tokyo"

    function reset() {
        calls = []
        saved = {}
        defaultPublicKey = ""
        hasPublicKey = false
        canGenerateKey = true
        currentUser = "alice"
        wifiSsid = ""
        wifiPsk = ""
        timezone = "Asia/Tokyo"
    }

    function save(choices) { record("save", arguments) }
    function clearSaved() { record("clearSaved", arguments) }
    function generatePublicKey() {
        record("generatePublicKey", arguments)
        hasPublicKey = true
        defaultPublicKey = generatedPublicKey
    }
    // Password forms that a test can predict; the real ones are tested with the real object.
    function crypt(password) { return "$5$doublesalt$" + Qt.md5(password) }
    function crypt6(password) { return "$6$doublesalt6digit$" + Qt.md5(password) + Qt.md5(password + password) }
    function pbkdf2(passphrase, ssid) { return Qt.md5(passphrase + ssid) + Qt.md5(ssid + passphrase) }
    function encrypt_vnc_password(password) { return Qt.md5(password).substring(0, 16) }
}
