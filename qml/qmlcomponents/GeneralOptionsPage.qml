import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../customization.js" as Customization

// The General page of the customization window: host name, user and password, wireless LAN,
// locale, disk encryption and the copy to eMMC. The window reads and fills the controls through
// the aliases below.
OptionsPage {
    id: page

    // The SSID a prefilled 64-digit Wi-Fi key belongs to; another SSID needs the passphrase.
    property string wifiKeySsid: ""
    property bool wifiPassphraseRequired: false

    property alias chkHostname: chkHostname
    property alias fieldHostname: fieldHostname
    property alias chkSetUser: chkSetUser
    property alias fieldUserName: fieldUserName
    property alias passwordRequired: passwordRequired
    property alias fieldUserPassword: fieldUserPassword
    property alias chkWifi: chkWifi
    property alias fieldWifiSSID: fieldWifiSSID
    property alias ssidInvalid: ssidInvalid
    property alias fieldWifiPassword: fieldWifiPassword
    property alias chkShowPassword: chkShowPassword
    property alias chkWifiSSIDHidden: chkWifiSSIDHidden
    property alias fieldWifiCountry: fieldWifiCountry
    property alias chkLocale: chkLocale
    property alias fieldTimezone: fieldTimezone
    property alias fieldKeyboardLayout: fieldKeyboardLayout
    property alias chkDiskEncrypt: chkDiskEncrypt
    property alias fieldDiskPassword: fieldDiskPassword
    property alias chkSdToEmmc: chkSdToEmmc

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
                    if (alreadyCrypted && page.isEditingKey(event)) {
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
                    Qt.callLater(page.focusFirstEmptyWifiField)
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
                    if (page.wifiKeySsid.length > 0 && text !== page.wifiKeySsid)
                        page.forgetWifiKey()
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
                    page.wifiKeySsid = ""
                    page.wifiPassphraseRequired = false
                }
            }
            Text {
                objectName: "wifiPassphraseRequired"
                text: qsTr("The saved key belongs to the previous SSID: enter the password again.")
                color: "red"
                font.family: "Noto Sans"
                wrapMode: Text.Wrap
                visible: page.wifiPassphraseRequired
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

    // Marks the wireless LAN fields SAVE refuses; the first of them, or null.
    function firstWrongWifiField() {
        if (!chkWifi.checked)
            return null
        fieldWifiPassword.indicateError = !Customization.wifiPasswordAcceptable(fieldWifiPassword.text)
                || (wifiPassphraseRequired && fieldWifiPassword.text.length === 0)
        fieldWifiSSID.indicateError = !Customization.ssidAcceptable(fieldWifiSSID.text)
        ssidInvalid.visible = fieldWifiSSID.indicateError && fieldWifiSSID.text.length > 0
        fieldWifiCountry.indicateError = !Customization.COUNTRY_PATTERN.test(fieldWifiCountry.editText)
        var wrong = [fieldWifiSSID, fieldWifiPassword, fieldWifiCountry].filter(function (f) {
            return f.indicateError
        })
        return wrong.length > 0 ? wrong[0] : null
    }

    // Marks the locale fields SAVE refuses; the first of them, or null.
    function firstWrongLocaleField() {
        if (!chkLocale.checked)
            return null
        fieldTimezone.indicateError = !Customization.TIMEZONE_PATTERN.test(fieldTimezone.editText)
        fieldKeyboardLayout.indicateError = !Customization.KEYBOARD_PATTERN.test(fieldKeyboardLayout.editText)
        if (fieldTimezone.indicateError)
            return fieldTimezone
        return fieldKeyboardLayout.indicateError ? fieldKeyboardLayout : null
    }

    function focusFirstEmptyWifiField() {
        if (fieldWifiSSID.text.length === 0)
            fieldWifiSSID.forceActiveFocus()
        else if (fieldWifiPassword.text.length === 0)
            fieldWifiPassword.forceActiveFocus()
    }
}
