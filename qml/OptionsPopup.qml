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
    // The SSID a prefilled 64-digit Wi-Fi key belongs to; another SSID needs the passphrase.
    property string wifiKeySsid: ""
    property bool wifiPassphraseRequired: false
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
                    generalPage.contentY = 0
                    if (chkSetUser.checked && fieldUserPassword.text.length === 0)
                        fieldUserPassword.forceActiveFocus()
                }
            }
            OptionsTabButton {
                objectName: "servicesTab"
                text: qsTr("Services")
                onClicked: servicesPage.contentY = 0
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

            // ---- General ----
            OptionsPage {
                id: generalPage
                objectName: "generalPage"

                ColumnLayout {
                    width: parent.width - 14
                    // Clear of the scroll bar, which sits on the left in a right-to-left language.
                    x: Qt.application.layoutDirection === Qt.RightToLeft ? 14 : 0
                    spacing: 0

                    RowLayout {
                        ImCheckBox {
                            id: chkHostname
                            objectName: "chkHostname"
                            text: qsTr("Set hostname:")
                        }
                        ImTextField {
                            id: fieldHostname
                            objectName: "fieldHostname"
                            caption: chkHostname.text
                            enabled: chkHostname.checked
                            text: "orlith"
                            maximumLength: 253
                            validator: RegularExpressionValidator { regularExpression: /[0-9A-Za-z][0-9A-Za-z-]{0,62}/ }
                            Layout.minimumWidth: 120
                        }
                        Text {
                            objectName: "hostnameSuffix"
                            // Left to right inside a right-to-left line, so that the dot leads.
                            text: "\u202a.local\u202c"
                            font.family: "Noto Sans"
                            color: chkHostname.checked ? "black" : "grey"
                            Accessible.ignored: true
                        }
                    }

                    ImCheckBox {
                        id: chkSetUser
                        objectName: "chkSetUser"
                        text: qsTr("Set username and password")
                        visible: false
                    }
                    RowLayout {
                        visible: false
                        FieldCaption {
                            text: qsTr("Username:")
                            field: fieldUserName
                        }
                        ImTextField {
                            id: fieldUserName
                            objectName: "fieldUserName"
                            caption: qsTr("Username:")
                            enabled: chkSetUser.checked
                            text: "orlith"
                            maximumLength: 31
                            validator: RegularExpressionValidator { regularExpression: /^[a-z][a-z0-9-]{0,30}$/ }
                        }
                    }

                    Text {
                        id: passwordRequired
                        objectName: "passwordRequired"
                        text: qsTr("Password is required!")
                        color: "red"
                        font.family: "Noto Sans"
                        visible: false
                        Layout.leftMargin: 10
                    }
                    RowLayout {
                        Layout.leftMargin: 10
                        FieldCaption {
                            text: qsTr("Password:")
                            field: fieldUserPassword
                        }
                        PasswordField {
                            id: fieldUserPassword
                            objectName: "fieldUserPassword"
                            caption: qsTr("Password:")
                            enabled: chkSetUser.checked
                            property bool alreadyCrypted: false
                            // A saved crypted password goes on the first key that edits it.
                            Keys.onPressed: function (event) {
                                if (alreadyCrypted && popup.isEditingKey(event)) {
                                    text = ""
                                    alreadyCrypted = false
                                }
                            }
                            onTextEdited: {
                                if (text.length > 0)
                                    passwordRequired.visible = false
                            }
                        }
                    }

                    ImCheckBox {
                        id: chkWifi
                        objectName: "chkWifi"
                        text: qsTr("Configure wireless LAN")
                        // Once the fields are enabled, the first empty one takes the focus.
                        onToggled: {
                            if (checked)
                                Qt.callLater(popup.focusFirstEmptyWifiField)
                        }
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: 10
                        rowSpacing: 0
                        Layout.leftMargin: 40
                        Layout.rightMargin: 10
                        enabled: chkWifi.checked

                        FieldCaption {
                            text: qsTr("SSID:")
                            field: fieldWifiSSID
                        }
                        ImTextField {
                            id: fieldWifiSSID
                            objectName: "fieldWifiSSID"
                            caption: qsTr("SSID:")
                            onTextChanged: {
                                ssidInvalid.visible = false
                                if (popup.wifiKeySsid.length > 0 && text !== popup.wifiKeySsid)
                                    popup.forgetWifiKey()
                            }
                        }
                        Text {
                            id: ssidInvalid
                            objectName: "ssidInvalid"
                            text: qsTr("The SSID must be 1 to 32 bytes long, without line breaks or other control characters.")
                            color: "red"
                            font.family: "Noto Sans"
                            wrapMode: Text.Wrap
                            visible: false
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }
                        FieldCaption {
                            text: qsTr("Password:")
                            field: fieldWifiPassword
                        }
                        PasswordField {
                            id: fieldWifiPassword
                            objectName: "fieldWifiPassword"
                            caption: qsTr("Wireless LAN password")
                            echoMode: chkShowPassword.checked ? TextInput.Normal : TextInput.Password
                            onTextEdited: {
                                popup.wifiKeySsid = ""
                                popup.wifiPassphraseRequired = false
                            }
                        }
                        Text {
                            objectName: "wifiPassphraseRequired"
                            text: qsTr("The saved key belongs to the previous SSID: enter the password again.")
                            color: "red"
                            font.family: "Noto Sans"
                            wrapMode: Text.Wrap
                            visible: popup.wifiPassphraseRequired
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }
                        Flow {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            ImCheckBox {
                                id: chkShowPassword
                                objectName: "chkShowPassword"
                                text: qsTr("Show password")
                                checked: true
                            }
                            ImCheckBox {
                                id: chkWifiSSIDHidden
                                objectName: "chkWifiSSIDHidden"
                                text: qsTr("Hidden SSID")
                            }
                        }
                        FieldCaption {
                            text: qsTr("Wireless LAN country:")
                            field: fieldWifiCountry
                        }
                        OptionsComboBox {
                            id: fieldWifiCountry
                            objectName: "fieldWifiCountry"
                            caption: qsTr("Wireless LAN country:")
                            validator: RegularExpressionValidator { regularExpression: /[A-Za-z]{2}/ }
                        }
                    }

                    ImCheckBox {
                        id: chkLocale
                        objectName: "chkLocale"
                        text: qsTr("Set locale settings")
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: 10
                        rowSpacing: 0
                        Layout.leftMargin: 40
                        Layout.rightMargin: 10
                        enabled: chkLocale.checked

                        FieldCaption {
                            text: qsTr("Time zone:")
                            field: fieldTimezone
                        }
                        OptionsComboBox {
                            id: fieldTimezone
                            objectName: "fieldTimezone"
                            caption: qsTr("Time zone:")
                            validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9_+\-]+(\/[A-Za-z0-9_+\-]+)*\/?/ }
                        }
                        FieldCaption {
                            text: qsTr("Keyboard layout:")
                            field: fieldKeyboardLayout
                        }
                        OptionsComboBox {
                            id: fieldKeyboardLayout
                            objectName: "fieldKeyboardLayout"
                            caption: qsTr("Keyboard layout:")
                            validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9_\-]+/ }
                        }
                    }

                    ImCheckBox {
                        id: chkDiskEncrypt
                        objectName: "chkDiskEncrypt"
                        text: qsTr("Set Disk Encryption (Cryptsetup)")
                    }
                    RowLayout {
                        Layout.leftMargin: 40
                        Layout.rightMargin: 10
                        FieldCaption {
                            text: qsTr("Disk Password:")
                            field: fieldDiskPassword
                        }
                        PasswordField {
                            id: fieldDiskPassword
                            objectName: "fieldDiskPassword"
                            caption: qsTr("Disk Password:")
                            enabled: chkDiskEncrypt.checked
                        }
                    }

                    ImCheckBox {
                        id: chkSdToEmmc
                        objectName: "chkSdToEmmc"
                        text: qsTr("Write sdcard's image to eMMC on first boot")
                        Layout.bottomMargin: 10
                    }
                }
            }

            // ---- Services ----
            OptionsPage {
                id: servicesPage
                objectName: "servicesPage"

                ColumnLayout {
                    width: parent.width - 14
                    // Clear of the scroll bar, which sits on the left in a right-to-left language.
                    x: Qt.application.layoutDirection === Qt.RightToLeft ? 14 : 0
                    spacing: 0

                    ImCheckBox {
                        id: chkSSH
                        objectName: "chkSSH"
                        text: qsTr("Enable SSH")
                        onCheckedChanged: {
                            if (!checked)
                                return
                            if (!radioPasswordAuthentication.checked && !radioPubKeyAuthentication.checked)
                                radioPasswordAuthentication.checked = true
                            if (radioPasswordAuthentication.checked)
                                chkSetUser.checked = true
                        }
                    }
                    ColumnLayout {
                        Layout.leftMargin: 40
                        Layout.rightMargin: 10
                        spacing: 0
                        enabled: chkSSH.checked

                        ImRadioButton {
                            id: radioPasswordAuthentication
                            objectName: "radioPasswordAuthentication"
                            text: qsTr("Use password authentication")
                            onCheckedChanged: {
                                if (checked)
                                    chkSetUser.checked = true
                            }
                        }
                        ImRadioButton {
                            id: radioPubKeyAuthentication
                            objectName: "radioPubKeyAuthentication"
                            text: qsTr("Allow public-key authentication only")
                            onCheckedChanged: {
                                if (checked && fieldUserName.text === "pml" && fieldUserPassword.text.length === 0)
                                    chkSetUser.checked = false
                            }
                        }
                        Text {
                            text: qsTr("Set authorized_keys for '%1':").arg(fieldUserName.text)
                            font.family: "Noto Sans"
                            horizontalAlignment: Text.AlignLeft
                            color: radioPubKeyAuthentication.checked && chkSSH.checked ? "black" : "grey"
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                            Layout.topMargin: 5
                        }
                        ColumnLayout {
                            objectName: "publicKeyRows"
                            spacing: 12
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            Repeater {
                                id: publicKeyRows
                                objectName: "publicKeyRepeater"
                                model: ListModel { id: publicKeyModel }
                                delegate: RowLayout {
                                    required property int index
                                    required property string publicKey
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 50
                                    enabled: radioPubKeyAuthentication.checked
                                    ImTextField {
                                        objectName: "publicKeyField" + index
                                        caption: qsTr("SSH public key %1").arg(index + 1)
                                        text: publicKey
                                        wrapMode: TextInput.NoWrap
                                        validator: RegularExpressionValidator {
                                            regularExpression: /^ssh-(ed25519|rsa|dss|ecdsa) AAAA(?:[A-Za-z0-9+\/]{4})*(?:[A-Za-z0-9+\/]{2}==|[A-Za-z0-9+\/]{3}=|[A-Za-z0-9+\/]{4})( [A-Za-z0-9-\\\/]+@[A-Za-z0-9-\\\/]+)?/
                                        }
                                        onTextEdited: publicKeyModel.setProperty(index, "publicKey", text)
                                    }
                                    ImButton {
                                        objectName: "deleteKeyButton" + index
                                        normalColor: "#e4e7f2"
                                        text: qsTr("Delete Key")
                                        Accessible.name: qsTr("Delete Key %1").arg(index + 1)
                                        onClicked: publicKeyModel.remove(index)
                                    }
                                }
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            spacing: 10
                            ImButton {
                                objectName: "addSshKeyButton"
                                normalColor: "#e4e7f2"
                                text: qsTr("Add SSH Key")
                                enabled: radioPubKeyAuthentication.checked
                                onClicked: popup.addPublicKeyRow("")
                            }
                            ImButton {
                                id: sshKeygenButton
                                objectName: "sshKeygenButton"
                                normalColor: "#e4e7f2"
                                text: qsTr("RUN SSH-KEYGEN")
                                enabled: false
                                onClicked: {
                                    enabled = false
                                    customizationSettings.generatePublicKey()
                                    popup.addPublicKeyRow(customizationSettings.defaultPublicKey)
                                }
                            }
                        }
                    }

                    ImCheckBox {
                        id: chkVnc
                        objectName: "chkVnc"
                        text: qsTr("Enable VNC")
                        visible: popup.vncAvailable
                    }
                    Text {
                        id: vncRequired
                        objectName: "vncRequired"
                        text: qsTr("VNC Password is required!")
                        color: "red"
                        font.family: "Noto Sans"
                        visible: false
                        Layout.leftMargin: 40
                    }
                    RowLayout {
                        visible: popup.vncAvailable
                        Layout.leftMargin: 40
                        Layout.rightMargin: 10
                        FieldCaption {
                            text: qsTr("VNC Password:")
                            field: fieldVncPassword
                        }
                        PasswordField {
                            id: fieldVncPassword
                            objectName: "fieldVncPassword"
                            caption: qsTr("VNC Password:")
                            enabled: chkVnc.checked
                            maximumLength: 8
                        }
                    }

                    Text {
                        text: qsTr("Gadgets")
                        font.family: "Noto Sans"
                        font.bold: true
                        Layout.topMargin: 10
                        Layout.leftMargin: 10
                    }
                    ImCheckBox {
                        id: chkStorageGadget
                        objectName: "chkStorageGadget"
                        text: qsTr("Enable Storage Gadget")
                    }
                    ImCheckBox {
                        id: chkEthernetGadget
                        objectName: "chkEthernetGadget"
                        text: qsTr("Enable Ethernet Gadget")
                    }
                    ImCheckBox {
                        id: chkSerialGadgets
                        objectName: "chkSerialGadgets"
                        text: qsTr("Enable Serial Gadgets")
                        Layout.bottomMargin: 10
                    }
                }
            }

            // ---- Options ----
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
            vncRequired.visible = false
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
        chkSetUser.checked = true
        chkVnc.checked = true
        chkStorageGadget.checked = true
        chkEthernetGadget.checked = true
        chkSerialGadgets.checked = true
        var settings = customizationSettings.saved
        fieldTimezone.model = customizationSettings.timezones
        fieldWifiCountry.model = customizationSettings.countries
        fieldKeyboardLayout.model = customizationSettings.keymapLayouts
        hasSavedSettings = Object.keys(settings).length > 0

        if ("hostname" in settings) {
            fieldHostname.text = settings.hostname
            chkHostname.checked = true
        }
        if ("sshUserPassword" in settings) {
            fieldUserPassword.text = settings.sshUserPassword
            fieldUserPassword.alreadyCrypted = true
            chkSetUser.checked = true
            savedPasswordCrypt6 = settings.sshUserPasswordCrypt6 || ""
            if (!("sshEnabled" in settings) || truthy(settings.sshEnabled)) {
                chkSSH.checked = true
                radioPasswordAuthentication.checked = true
            }
        }
        if ("vncPassword" in settings)
            fieldVncPassword.text = settings.vncPassword
        if ("sshAuthorizedKeys" in settings) {
            var keys = String(settings.sshAuthorizedKeys).split("\n")
            for (var i = 0; i < keys.length; i++) {
                var key = keys[i].trim()
                if (key.length > 0)
                    addPublicKeyRow(key)
            }
            radioPubKeyAuthentication.checked = true
            chkSSH.checked = true
        }
        var defaultKey = customizationSettings.defaultPublicKey
        if (publicKeyTexts().indexOf(defaultKey) < 0)
            addPublicKeyRow(defaultKey)
        // A name the field would not accept (an odd login name) leaves the field's own.
        var userName = "sshUserName" in settings ? settings.sshUserName : customizationSettings.currentUser
        if ("sshUserName" in settings)
            chkSetUser.checked = true
        if (Customization.USERNAME_PATTERN.test(userName))
            fieldUserName.text = userName

        if ("wifiSSID" in settings) {
            fieldWifiSSID.text = settings.wifiSSID
            chkWifiSSIDHidden.checked = truthy(settings.wifiSSIDHidden)
            chkShowPassword.checked = false
            fieldWifiPassword.text = settings.wifiPassword || ""
            rememberWifiKeySsid()
            fieldWifiCountry.choose(settings.wifiCountry || "")
            chkWifi.checked = true
        } else {
            fieldWifiCountry.choose("TR")
            fieldWifiSSID.text = customizationSettings.wifiSsid
            if (fieldWifiSSID.text.length > 0) {
                fieldWifiPassword.text = customizationSettings.wifiPsk
                rememberWifiKeySsid()
                if (fieldWifiPassword.text.length > 0)
                    chkShowPassword.checked = false
            }
        }

        var timezone = customizationSettings.timezone
        if ("timezone" in settings) {
            timezone = settings.timezone
            chkLocale.checked = true
        }
        fieldTimezone.choose(timezone)
        if ("keyboardLayout" in settings)
            fieldKeyboardLayout.choose(settings.keyboardLayout)
        else if (embedded)
            fieldKeyboardLayout.choose(language.keyboardLayout)
        else if (timezone === "Europe/Istanbul")
            fieldKeyboardLayout.choose("tr")
        else if (timezone === "Europe/London")
            fieldKeyboardLayout.choose("gb")
        else
            fieldKeyboardLayout.choose("us")

        if (embedded) {
            var masked = [fieldUserPassword, fieldWifiPassword, fieldDiskPassword, fieldVncPassword]
            for (var m = 0; m < masked.length; m++)
                masked[m].bulletMask = true
        }

        var switches = [["vncEnabled", chkVnc], ["storageGadgetEnabled", chkStorageGadget],
                        ["ethernetGadgetEnabled", chkEthernetGadget],
                        ["serialGadgetsEnabled", chkSerialGadgets],
                        ["diskEncryptEnabled", chkDiskEncrypt], ["sdToEmmcEnabled", chkSdToEmmc]]
        for (var s = 0; s < switches.length; s++) {
            if (switches[s][0] in settings)
                switches[s][1].checked = truthy(settings[switches[s][0]])
        }

        sshKeygenButton.enabled = customizationSettings.canGenerateKey && !customizationSettings.hasPublicKey
        optionsPage.initialize()
    }

    // A ready key is derived from the passphrase and the SSID: it holds for that SSID only.
    function rememberWifiKeySsid() {
        if (Customization.HEX_KEY_PATTERN.test(fieldWifiPassword.text))
            wifiKeySsid = fieldWifiSSID.text
    }

    function forgetWifiKey() {
        wifiKeySsid = ""
        fieldWifiPassword.text = ""
        chkShowPassword.checked = true
        wifiPassphraseRequired = true
    }

    function isEditingKey(event) {
        if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete)
            return true
        if (event.matches(StandardKey.Paste) || event.matches(StandardKey.Cut))
            return true
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false
        return event.text.length > 0 && !/[\x00-\x1f\x7f]/.test(event.text)
    }

    function focusFirstEmptyWifiField() {
        if (fieldWifiSSID.text.length === 0)
            fieldWifiSSID.forceActiveFocus()
        else if (fieldWifiPassword.text.length === 0)
            fieldWifiPassword.forceActiveFocus()
    }

    function addPublicKeyRow(key) {
        publicKeyModel.append({publicKey: key})
    }

    function publicKeyTexts() {
        var texts = []
        for (var i = 0; i < publicKeyModel.count; i++)
            texts.push(publicKeyModel.get(i).publicKey)
        return texts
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
        if (chkSetUser.checked && fieldUserPassword.text.length === 0) {
            passwordRequired.visible = true
            refuse(fieldUserPassword, 0)
            return
        }
        passwordRequired.visible = false
        if (chkSetUser.checked && !Customization.USERNAME_PATTERN.test(fieldUserName.text)) {
            // Hidden, and filled only with acceptable names: refused when empty.
            refuse(fieldUserName, 0)
            return
        }
        if (chkHostname.checked && fieldHostname.text.length > 0
                && !Customization.HOSTNAME_PATTERN.test(fieldHostname.text)) {
            refuse(fieldHostname, 0)
            return
        }
        if (vncAvailable && chkVnc.checked && fieldVncPassword.text.length === 0) {
            vncRequired.visible = true
            refuse(fieldVncPassword, 1)
            return
        }
        fieldVncPassword.indicateError = false
        vncRequired.visible = false
        if (chkWifi.checked) {
            fieldWifiPassword.indicateError = !Customization.wifiPasswordAcceptable(fieldWifiPassword.text)
                    || (wifiPassphraseRequired && fieldWifiPassword.text.length === 0)
            fieldWifiSSID.indicateError = !Customization.ssidAcceptable(fieldWifiSSID.text)
            ssidInvalid.visible = fieldWifiSSID.indicateError && fieldWifiSSID.text.length > 0
            fieldWifiCountry.indicateError = !Customization.COUNTRY_PATTERN.test(fieldWifiCountry.editText)
            var wrong = [fieldWifiSSID, fieldWifiPassword, fieldWifiCountry].filter(function (f) {
                return f.indicateError
            })
            if (wrong.length > 0) {
                refuse(wrong[0], 0)
                return
            }
        }
        if (chkLocale.checked) {
            fieldTimezone.indicateError = !Customization.TIMEZONE_PATTERN.test(fieldTimezone.editText)
            fieldKeyboardLayout.indicateError = !Customization.KEYBOARD_PATTERN.test(fieldKeyboardLayout.editText)
            if (fieldTimezone.indicateError || fieldKeyboardLayout.indicateError) {
                refuse(fieldTimezone.indicateError ? fieldTimezone : fieldKeyboardLayout, 0)
                return
            }
        }
        applySettings()
        saveSettings()
        optionsPage.save()
        close()
    }

    // The choices as the composition reads them.
    function choices() {
        return {
            hostname: chkHostname.checked ? fieldHostname.text : "",
            userSet: chkSetUser.checked,
            userName: fieldUserName.text,
            password: fieldUserPassword.text,
            passwordIsCrypted: fieldUserPassword.alreadyCrypted,
            savedPasswordCrypt6: savedPasswordCrypt6,
            sshEnabled: chkSSH.checked,
            sshPublicKeyOnly: radioPubKeyAuthentication.checked,
            sshKeys: publicKeyTexts(),
            wifi: chkWifi.checked ? {ssid: fieldWifiSSID.text, password: fieldWifiPassword.text,
                                     hidden: chkWifiSSIDHidden.checked,
                                     country: fieldWifiCountry.editText} : null,
            locale: chkLocale.checked ? {timezone: fieldTimezone.editText,
                                         keyboard: fieldKeyboardLayout.editText} : null,
            diskEncrypt: chkDiskEncrypt.checked,
            diskPassword: fieldDiskPassword.text,
            sdToEmmc: chkSdToEmmc.checked,
            vnc: vncAvailable && chkVnc.checked,
            vncPassword: fieldVncPassword.text,
            storageGadget: chkStorageGadget.checked,
            ethernetGadget: chkEthernetGadget.checked,
            serialGadgets: chkSerialGadgets.checked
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
        if (chkHostname.checked && fieldHostname.text.length > 0)
            settings.hostname = fieldHostname.text
        if (chkSetUser.checked) {
            settings.sshUserName = fieldUserName.text
            if (fieldUserPassword.alreadyCrypted) {
                settings.sshUserPassword = fieldUserPassword.text
                settings.sshUserPasswordCrypt6 = savedPasswordCrypt6
            } else {
                settings.sshUserPassword = customizationSettings.crypt(fieldUserPassword.text)
                savedPasswordCrypt6 = customizationSettings.crypt6(fieldUserPassword.text)
                settings.sshUserPasswordCrypt6 = savedPasswordCrypt6
            }
        }
        if (fieldVncPassword.text.length > 0)
            settings.vncPassword = fieldVncPassword.text
        settings.sshEnabled = chkSSH.checked
        if (chkSSH.checked && radioPubKeyAuthentication.checked) {
            var keys = ""
            var rows = publicKeyTexts()
            for (var i = 0; i < rows.length; i++) {
                if (rows[i].trim().length > 0)
                    keys += rows[i].trim() + "\n"
            }
            settings.sshAuthorizedKeys = keys
        }
        if (chkWifi.checked) {
            settings.wifiSSID = fieldWifiSSID.text
            if (chkWifiSSIDHidden.checked)
                settings.wifiSSIDHidden = true
            settings.wifiCountry = fieldWifiCountry.editText
            settings.wifiPassword = Customization.wifiKey({ssid: fieldWifiSSID.text,
                                                          password: fieldWifiPassword.text},
                                                         customizationSettings)
        }
        if (chkLocale.checked) {
            settings.timezone = fieldTimezone.editText
            settings.keyboardLayout = fieldKeyboardLayout.editText
        }
        settings.vncEnabled = chkVnc.checked
        settings.storageGadgetEnabled = chkStorageGadget.checked
        settings.ethernetGadgetEnabled = chkEthernetGadget.checked
        settings.serialGadgetsEnabled = chkSerialGadgets.checked
        settings.diskEncryptEnabled = chkDiskEncrypt.checked
        settings.sdToEmmcEnabled = chkSdToEmmc.checked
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
