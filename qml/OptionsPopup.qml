import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "qmlcomponents"
import "customization.js" as Customization

// The customization window: what the written image configures on its first boot. SAVE checks
// the fields, composes the payloads for the controller and hands the choices back through
// saveSettingsSignal.
ApplicationWindow {
    id: popup
    objectName: "optionspopup"
    width: 550
    height: 420
    minimumWidth: 550
    minimumHeight: 420
    title: qsTr("OS Customization")

    property bool initialized: false
    property bool vncAvailable: true
    property bool hasSavedSettings: false
    property string config: ""
    property string cmdline: ""
    property string firstrun: ""
    property string orlinit: ""
    property string cloudinit: ""
    property string cloudinitnetwork: ""
    property string savedPasswordCrypt6: ""
    readonly property bool embedded: boardEnvironment.embeddedMode

    signal saveSettingsSignal(var settings)

    font.family: "Noto Sans"

    Shortcut {
        sequence: "Esc"
        onActivated: popup.close()
    }

    // A focused control below or above the shown part of its page scrolls into view.
    onActiveFocusItemChanged: {
        var flick = pages.children[pages.currentIndex]
        if (activeFocusItem && flick && isInside(activeFocusItem, flick.contentItem))
            ensureVisible(flick, activeFocusItem)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        TabBar {
            id: bar
            objectName: "tabBar"
            Layout.fillWidth: true
            Accessible.name: popup.title

            OptionsTabButton {
                objectName: "generalTab"
                text: qsTr("General")
                onClicked: {
                    general.contentY = 0
                    if (general.chkSetUser.checked && general.fieldUserPassword.text.length === 0)
                        general.fieldUserPassword.forceActiveFocus()
                }
            }
            OptionsTabButton {
                objectName: "servicesTab"
                text: qsTr("Services")
                onClicked: services.contentY = 0
            }
            OptionsTabButton {
                objectName: "optionsTab"
                text: qsTr("Options")
                onClicked: optionsPage.contentY = 0
            }
        }

        StackLayout {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: bar.currentIndex

            GeneralOptionsPage {
                id: general
                objectName: "generalPage"
            }

            ServicesOptionsPage {
                id: services
                objectName: "servicesPage"
                generalPage: general
                vncAvailable: popup.vncAvailable
            }

            JobOptionsPage {
                id: optionsPage
                objectName: "optionsPage"
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#afafaf"
        }

        ImButtonRed {
            id: saveButton
            objectName: "saveButton"
            text: qsTr("SAVE")
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.preferredWidth: 150
            onClicked: popup.save()
        }
    }

    // ---- lifecycle ----

    function openPopup() {
        if (!initialized) {
            initialize()
            initialized = true
        }
        vncAvailable = !/^orlith-(minimal|kiosk|tablet)-/i.test(jobController.imageFileName)
        if (!vncAvailable)
            services.vncRequired.visible = false
        show()
        raise()
        requestActivate()
        // As by Tab, so that the focus shows.
        bar.currentItem.forceActiveFocus(Qt.TabFocusReason)
    }

    function truthy(value) {
        return value === true || value === "true"
    }

    function initialize() {
        general.chkSetUser.checked = true
        services.chkVnc.checked = true
        services.chkStorageGadget.checked = true
        services.chkEthernetGadget.checked = true
        services.chkSerialGadgets.checked = true
        var settings = customizationSettings.saved
        general.fieldTimezone.model = customizationSettings.timezones
        general.fieldWifiCountry.model = customizationSettings.countries
        general.fieldKeyboardLayout.model = customizationSettings.keymapLayouts
        hasSavedSettings = Object.keys(settings).length > 0

        if ("hostname" in settings) {
            general.fieldHostname.text = settings.hostname
            general.chkHostname.checked = true
        }
        if ("sshUserPassword" in settings) {
            general.fieldUserPassword.text = settings.sshUserPassword
            general.fieldUserPassword.alreadyCrypted = true
            general.chkSetUser.checked = true
            savedPasswordCrypt6 = settings.sshUserPasswordCrypt6 || ""
            if (!("sshEnabled" in settings) || truthy(settings.sshEnabled)) {
                services.chkSSH.checked = true
                services.radioPasswordAuthentication.checked = true
            }
        }
        if ("vncPassword" in settings)
            services.fieldVncPassword.text = settings.vncPassword
        if ("sshAuthorizedKeys" in settings) {
            var keys = String(settings.sshAuthorizedKeys).split("\n")
            for (var i = 0; i < keys.length; i++) {
                var key = keys[i].trim()
                if (key.length > 0)
                    addPublicKeyRow(key)
            }
            services.radioPubKeyAuthentication.checked = true
            services.chkSSH.checked = true
        }
        var defaultKey = customizationSettings.defaultPublicKey
        if (services.publicKeyTexts().indexOf(defaultKey) < 0)
            addPublicKeyRow(defaultKey)
        // A name the field would not accept (an odd login name) leaves the field's own.
        var userName = "sshUserName" in settings ? settings.sshUserName : customizationSettings.currentUser
        if ("sshUserName" in settings)
            general.chkSetUser.checked = true
        if (Customization.USERNAME_PATTERN.test(userName))
            general.fieldUserName.text = userName

        if ("wifiSSID" in settings) {
            general.fieldWifiSSID.text = settings.wifiSSID
            general.chkWifiSSIDHidden.checked = truthy(settings.wifiSSIDHidden)
            general.chkShowPassword.checked = false
            general.fieldWifiPassword.text = settings.wifiPassword || ""
            general.rememberWifiKeySsid()
            general.fieldWifiCountry.choose(settings.wifiCountry || "")
            general.chkWifi.checked = true
        } else {
            general.fieldWifiCountry.choose("TR")
            general.fieldWifiSSID.text = customizationSettings.wifiSsid
            if (general.fieldWifiSSID.text.length > 0) {
                general.fieldWifiPassword.text = customizationSettings.wifiPsk
                general.rememberWifiKeySsid()
                if (general.fieldWifiPassword.text.length > 0)
                    general.chkShowPassword.checked = false
            }
        }

        var timezone = customizationSettings.timezone
        if ("timezone" in settings) {
            timezone = settings.timezone
            general.chkLocale.checked = true
        }
        general.fieldTimezone.choose(timezone)
        if ("keyboardLayout" in settings)
            general.fieldKeyboardLayout.choose(settings.keyboardLayout)
        else if (embedded)
            general.fieldKeyboardLayout.choose(language.keyboardLayout)
        else if (timezone === "Europe/Istanbul")
            general.fieldKeyboardLayout.choose("tr")
        else if (timezone === "Europe/London")
            general.fieldKeyboardLayout.choose("gb")
        else
            general.fieldKeyboardLayout.choose("us")

        if (embedded) {
            var masked = [general.fieldUserPassword, general.fieldWifiPassword, general.fieldDiskPassword,
                          services.fieldVncPassword]
            for (var m = 0; m < masked.length; m++)
                masked[m].bulletMask = true
        }

        var switches = [["vncEnabled", services.chkVnc], ["storageGadgetEnabled", services.chkStorageGadget],
                        ["ethernetGadgetEnabled", services.chkEthernetGadget],
                        ["serialGadgetsEnabled", services.chkSerialGadgets],
                        ["diskEncryptEnabled", general.chkDiskEncrypt],
                        ["sdToEmmcEnabled", general.chkSdToEmmc]]
        for (var s = 0; s < switches.length; s++) {
            if (switches[s][0] in settings)
                switches[s][1].checked = truthy(settings[switches[s][0]])
        }

        services.sshKeygenButton.enabled = customizationSettings.canGenerateKey
                && !customizationSettings.hasPublicKey
        optionsPage.initialize()
    }

    function addPublicKeyRow(key) {
        services.addPublicKeyRow(key)
    }

    // ---- SAVE ----

    function refuse(field, page) {
        field.indicateError = true
        bar.currentIndex = page
        // From the top, so that a warning above the field shows too.
        pages.children[page].contentY = 0
        field.forceActiveFocus()
    }

    function save() {
        if (general.chkSetUser.checked && general.fieldUserPassword.text.length === 0) {
            general.passwordRequired.visible = true
            refuse(general.fieldUserPassword, 0)
            return
        }
        general.passwordRequired.visible = false
        if (general.chkSetUser.checked && !Customization.USERNAME_PATTERN.test(general.fieldUserName.text)) {
            // Hidden, and filled only with acceptable names: refused when empty.
            refuse(general.fieldUserName, 0)
            return
        }
        if (general.chkHostname.checked && general.fieldHostname.text.length > 0
                && !Customization.HOSTNAME_PATTERN.test(general.fieldHostname.text)) {
            refuse(general.fieldHostname, 0)
            return
        }
        if (vncAvailable && services.chkVnc.checked && services.fieldVncPassword.text.length === 0) {
            services.vncRequired.visible = true
            refuse(services.fieldVncPassword, 1)
            return
        }
        services.fieldVncPassword.indicateError = false
        services.vncRequired.visible = false
        var wrong = general.firstWrongWifiField() || general.firstWrongLocaleField()
        if (wrong) {
            refuse(wrong, 0)
            return
        }
        applySettings()
        saveSettings()
        optionsPage.save()
        close()
    }

    // The choices as the composition reads them.
    function choices() {
        return {
            hostname: general.chkHostname.checked ? general.fieldHostname.text : "",
            userSet: general.chkSetUser.checked,
            userName: general.fieldUserName.text,
            password: general.fieldUserPassword.text,
            passwordIsCrypted: general.fieldUserPassword.alreadyCrypted,
            savedPasswordCrypt6: savedPasswordCrypt6,
            sshEnabled: services.chkSSH.checked,
            sshPublicKeyOnly: services.radioPubKeyAuthentication.checked,
            sshKeys: services.publicKeyTexts(),
            wifi: general.chkWifi.checked ? {ssid: general.fieldWifiSSID.text,
                                             password: general.fieldWifiPassword.text,
                                             hidden: general.chkWifiSSIDHidden.checked,
                                             country: general.fieldWifiCountry.editText} : null,
            locale: general.chkLocale.checked ? {timezone: general.fieldTimezone.editText,
                                                 keyboard: general.fieldKeyboardLayout.editText} : null,
            diskEncrypt: general.chkDiskEncrypt.checked,
            diskPassword: general.fieldDiskPassword.text,
            sdToEmmc: general.chkSdToEmmc.checked,
            vnc: vncAvailable && services.chkVnc.checked,
            vncPassword: services.fieldVncPassword.text,
            storageGadget: services.chkStorageGadget.checked,
            ethernetGadget: services.chkEthernetGadget.checked,
            serialGadgets: services.chkSerialGadgets.checked
        }
    }

    function applySettings() {
        var payloads = Customization.compose(choices(), customizationSettings)
        config = payloads.config
        cmdline = payloads.cmdline
        firstrun = payloads.firstrun
        cloudinit = payloads.cloudinit
        cloudinitnetwork = payloads.cloudinitnetwork
        orlinit = payloads.orlinit
        savedPasswordCrypt6 = payloads.savedPasswordCrypt6
        jobController.setImageCustomization(config, cmdline, firstrun, cloudinit, cloudinitnetwork, orlinit)
    }

    function saveSettings() {
        var settings = {}
        if (general.chkHostname.checked && general.fieldHostname.text.length > 0)
            settings.hostname = general.fieldHostname.text
        if (general.chkSetUser.checked) {
            settings.sshUserName = general.fieldUserName.text
            if (general.fieldUserPassword.alreadyCrypted) {
                settings.sshUserPassword = general.fieldUserPassword.text
                settings.sshUserPasswordCrypt6 = savedPasswordCrypt6
            } else {
                settings.sshUserPassword = customizationSettings.crypt(general.fieldUserPassword.text)
                savedPasswordCrypt6 = customizationSettings.crypt6(general.fieldUserPassword.text)
                settings.sshUserPasswordCrypt6 = savedPasswordCrypt6
            }
        }
        if (services.fieldVncPassword.text.length > 0)
            settings.vncPassword = services.fieldVncPassword.text
        settings.sshEnabled = services.chkSSH.checked
        if (services.chkSSH.checked && services.radioPubKeyAuthentication.checked) {
            var keys = ""
            var rows = services.publicKeyTexts()
            for (var i = 0; i < rows.length; i++) {
                if (rows[i].trim().length > 0)
                    keys += rows[i].trim() + "\n"
            }
            settings.sshAuthorizedKeys = keys
        }
        if (general.chkWifi.checked) {
            settings.wifiSSID = general.fieldWifiSSID.text
            if (general.chkWifiSSIDHidden.checked)
                settings.wifiSSIDHidden = true
            settings.wifiCountry = general.fieldWifiCountry.editText
            settings.wifiPassword = Customization.wifiKey({ssid: general.fieldWifiSSID.text,
                                                          password: general.fieldWifiPassword.text},
                                                         customizationSettings)
        }
        if (general.chkLocale.checked) {
            settings.timezone = general.fieldTimezone.editText
            settings.keyboardLayout = general.fieldKeyboardLayout.editText
        }
        settings.vncEnabled = services.chkVnc.checked
        settings.storageGadgetEnabled = services.chkStorageGadget.checked
        settings.ethernetGadgetEnabled = services.chkEthernetGadget.checked
        settings.serialGadgetsEnabled = services.chkSerialGadgets.checked
        settings.diskEncryptEnabled = general.chkDiskEncrypt.checked
        settings.sdToEmmcEnabled = general.chkSdToEmmc.checked
        hasSavedSettings = true
        saveSettingsSignal(settings)
    }

    function isInside(item, ancestor) {
        for (var p = item.parent; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    function ensureVisible(flick, item) {
        var top = item.mapToItem(flick.contentItem, 0, 0).y
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 10)
        else if (top + item.height > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, top + item.height - flick.height + 10)
    }
}
