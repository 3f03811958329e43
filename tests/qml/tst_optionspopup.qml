import QtQuick
import QtQuick.Controls
import QtTest
import "../../qml"

// The customization window against doubles of the objects it is given: its defaults and saved
// settings, the checks of SAVE, the payloads it composes (compared byte for byte) and the
// settings it returns.
Item {
    id: root
    width: 100
    height: 100

    JobControllerDouble {
        id: jobController
    }
    BoardEnvironmentDouble {
        id: boardEnvironment
    }
    LanguageDouble {
        id: language
    }
    CustomizationSettingsDouble {
        id: customizationSettings
    }
    readonly property var doubles: [jobController, boardEnvironment, language, customizationSettings]

    // Texts of the composition, line by line, each line ended by a line feed.
    function lines(list) {
        return list.map(function (l) { return l + "\n" }).join("")
    }

    readonly property string header: lines(["#!/bin/bash", "", "set +e", ""])
    readonly property string footer: lines(["rm -f /boot/firstrun.sh",
                                            "sed -i 's| systemd.run.*||g' /boot/cmdline.txt",
                                            "exit 0"])
    readonly property string custom: "/usr/lib/pomelo-sys-mods/imager_custom"
    readonly property string groups: "  groups: users,adm,dialout,audio,netdev,video,plugdev,cdrom,games,input,gpio,spi,i2c,render,sudo"
    readonly property string hexKey: "0123456789abcdef0123456789ABCDEF0123456789abcdef0123456789abcdef"
    readonly property string keyA: "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKeyA0000000000000000000000000000000000 bob@desk"
    // The user's own key file may carry any comment; this one has a quote and a dollar.
    readonly property string keyB: "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it's $HOME"

    function userLines(user, pw) {
        return lines([
            "if [ -f /usr/lib/userconf-pml/userconf ]; then",
            "   /usr/lib/userconf-pml/userconf '" + user + "' '" + pw + "'",
            "else",
            "   echo \"$FIRSTUSER:\"'" + pw + "' | chpasswd -e",
            "   if [ \"$FIRSTUSER\" != \"" + user + "\" ]; then",
            "      usermod -l \"" + user + "\" \"$FIRSTUSER\"",
            "      usermod -m -d \"/home/" + user + "\" \"" + user + "\"",
            "      groupmod -n \"" + user + "\" \"$FIRSTUSER\"",
            "      if grep -q \"^autologin-user=\" /etc/lightdm/lightdm.conf ; then",
            "         sed /etc/lightdm/lightdm.conf -i -e \"s/^autologin-user=.*/autologin-user=" + user + "/\"",
            "      fi",
            "      if [ -f /etc/systemd/system/user@example.com.d/autologin.conf ]; then",
            "         sed /etc/systemd/system/user@example.com.d/autologin.conf -i -e \"s/$FIRSTUSER/" + user + "/\"",
            "      fi",
            "      if [ -f /etc/sudoers.d/010_pml-nopasswd ]; then",
            "         sed -i \"s/^$FIRSTUSER /" + user + " /\" /etc/sudoers.d/010_pml-nopasswd",
            "      fi",
            "   fi",
            "fi"])
    }

    function switches(values) {
        return lines(["cryptsetup=0", "writeimagetommc=0", "vnc=0", "storagegadget=" + values[0],
                      "ethernetgadget=" + values[1], "serialgadgets=" + values[2]])
    }

    function wifiScript(setWlan, wpa) {
        return lines(["if [ -f " + custom + " ]; then", "   " + custom + " set_wlan " + setWlan,
                      "else", "cat >/etc/wpa_supplicant/wpa_supplicant.conf <<'WPAEOF'"])
            + wpa + "\n"
            + lines(["WPAEOF",
                     "   chmod 600 /etc/wpa_supplicant/wpa_supplicant.conf",
                     "   rfkill unblock wifi",
                     "   for filename in /var/lib/systemd/rfkill/*:wlan ; do",
                     "       echo 0 > $filename",
                     "   done",
                     "fi"])
    }

    function wpaText(country, networkLines) {
        return lines(["country=" + country, "ctrl_interface=DIR=/var/run/wpa_supplicant GROUP=netdev",
                      "ap_scan=1", "", "update_config=1", "network={"].concat(networkLines).concat(["}"]))
    }

    function networkConfig(ssidLine, tail) {
        return lines(["version: 2", "wifis:", "  renderer: networkd", "  wlan0:", "    dhcp4: true",
                      "    optional: true", "    access-points:", "      " + ssidLine + ":"].concat(tail))
    }

    // Fields that leave only what a case sets: no user, no VNC, gadgets as they start.
    readonly property var bare: [["chkSetUser", false], ["chkVnc", false]]

    TestCase {
        id: test
        name: "OptionsPopup"
        when: windowShown

        property var popup: null

        function openPopup(settings) {
            for (var i = 0; i < root.doubles.length; i++)
                root.doubles[i].reset()
            for (var key in settings || {})
                doubleWith(key)[key] = settings[key]
            var component = Qt.createComponent(Qt.resolvedUrl("../../qml/OptionsPopup.qml"))
            verify(component.status === Component.Ready, component.errorString())
            popup = component.createObject(null)
            verify(popup !== null)
            popup.openPopup()
            tryVerify(function () { return popup.active }, 5000, "the window becomes active")
            return popup
        }

        // The double that has the property a test sets.
        function doubleWith(key) {
            for (var i = 0; i < root.doubles.length; i++) {
                if (root.doubles[i].hasOwnProperty(key))
                    return root.doubles[i]
            }
            fail("no double has " + key)
        }

        function cleanup() {
            if (popup) {
                popup.destroy()
                popup = null
            }
            wait(0)
        }

        function item(name) {
            var found = findChild(popup, name)
            // The key rows are made by a repeater, outside the window's object tree.
            var rows = findChild(popup, "publicKeyRepeater")
            for (var i = 0; !found && i < rows.count; i++)
                found = findChild(rows.itemAt(i), name)
            verify(found, name)
            return found
        }

        function exists(name) {
            var rows = findChild(popup, "publicKeyRepeater")
            for (var i = 0; i < rows.count; i++) {
                if (findChild(rows.itemAt(i), name))
                    return true
            }
            return findChild(popup, name) !== null
        }

        // Sets fields in order: check boxes and radio buttons by state, lists by their text,
        // key rows by appending, text fields by their text.
        function apply(fields) {
            for (var i = 0; i < fields.length; i++) {
                var name = fields[i][0], value = fields[i][1]
                if (name === "keyRow") {
                    popup.addPublicKeyRow(value)
                    continue
                }
                var control = item(name)
                if (name.indexOf("chk") === 0 || name.indexOf("radio") === 0)
                    control.checked = value
                else if (typeof control.choose === "function")
                    control.choose(value)
                else
                    control.text = value
            }
        }

        // Presses SAVE and returns the settings map the window hands back.
        function saveAndCatchSettings() {
            var caught = []
            popup.saveSettingsSignal.connect(function (settings) { caught.push(settings) })
            mouseClick(item("saveButton"))
            compare(caught.length, 1, "saveSettingsSignal")
            return caught[0]
        }

        function composed() {
            var found = jobController.callsTo("setImageCustomization")
            compare(found.length, 1, "one composition")
            return JSON.parse("[" + found[0].substring("setImageCustomization(".length, found[0].length - 1) + "]")
        }

        // ---- defaults and saved settings ----

        function test_defaultsRefuseSaveWithoutPassword() {
            openPopup()
            mouseClick(item("saveButton"))
            verify(popup.visible)
            verify(item("passwordRequired").visible)
            verify(item("fieldUserPassword").indicateError)
            verify(item("fieldUserPassword").activeFocus)
            compare(item("tabBar").currentIndex, 0)
            compare(jobController.callsTo("setImageCustomization").length, 0)
            compare(customizationSettings.callsTo("save").length, 0)
            // Typing clears the mark and the warning.
            keyClick(Qt.Key_A)
            verify(!item("fieldUserPassword").indicateError)
            verify(!item("passwordRequired").visible)
        }

        function test_defaultsFromTheComputer_data() {
            return [
                {tag: "Tokyo", timezone: "Asia/Tokyo", embedded: false, keyboard: "us"},
                {tag: "Istanbul", timezone: "Europe/Istanbul", embedded: false, keyboard: "tr"},
                {tag: "London", timezone: "Europe/London", embedded: false, keyboard: "gb"},
                {tag: "typed zone", timezone: "Europe/Berlin", embedded: false, keyboard: "us"},
                {tag: "embedded", timezone: "Europe/London", embedded: true, keyboard: "fr"}
            ]
        }

        function test_defaultsFromTheComputer(data) {
            openPopup({timezone: data.timezone, embeddedMode: data.embedded, keyboardLayout: "fr",
                       wifiSsid: "Cafe", wifiPsk: "latte-macchiato", defaultPublicKey: root.keyA,
                       currentUser: "carol"})
            for (var name of ["chkSetUser", "chkVnc", "chkStorageGadget", "chkEthernetGadget",
                              "chkSerialGadgets", "chkBeep", "chkEject"])
                verify(item(name).checked, name)
            for (name of ["chkHostname", "chkSSH", "chkWifi", "chkLocale", "chkDiskEncrypt",
                          "chkSdToEmmc", "chkWifiSSIDHidden"])
                verify(!item(name).checked, name)
            compare(item("fieldHostname").text, "orlith")
            compare(item("fieldUserName").text, "carol")
            compare(item("fieldWifiSSID").text, "Cafe")
            compare(item("fieldWifiPassword").text, "latte-macchiato")
            verify(!item("chkShowPassword").checked, "a known password is not shown")
            compare(item("fieldWifiCountry").editText, "TR")
            compare(item("fieldWifiCountry").currentIndex, 2)
            compare(item("fieldTimezone").editText, data.timezone)
            compare(item("fieldKeyboardLayout").editText, data.keyboard)
            compare(item("fieldUserPassword").passwordCharacter === "\u2022", data.embedded)
            compare(item("publicKeyField0").text, root.keyA)
            verify(!exists("publicKeyField1"), "one row for the default key")
            verify(!popup.hasSavedSettings)
            item("chkSSH").checked = true
            verify(item("sshKeygenButton").enabled, "ssh-keygen is there and no key yet")
        }

        function test_noWifiConnectionLeavesThePasswordShown() {
            openPopup({wifiSsid: "", wifiPsk: "never asked"})
            compare(item("fieldWifiSSID").text, "")
            compare(item("fieldWifiPassword").text, "")
            verify(item("chkShowPassword").checked)
            compare(item("publicKeyField0").text, "", "an empty default key adds an empty row")
        }

        function test_savedSettingsFillTheFields() {
            openPopup({saved: {
                hostname: "saved-host", sshUserName: "dave", sshUserPassword: "$5$savedsalt0$hash",
                sshUserPasswordCrypt6: "$6$savedsalt6$hash6", sshEnabled: "true",
                sshAuthorizedKeys: root.keyA + "\n\n  " + root.keyB + "  \n", vncPassword: "vnc1",
                wifiSSID: "Saved Net", wifiSSIDHidden: "true", wifiPassword: root.hexKey,
                wifiCountry: "XK", timezone: "Europe/London", keyboardLayout: "dvorak",
                vncEnabled: "false", storageGadgetEnabled: false, ethernetGadgetEnabled: "true",
                serialGadgetsEnabled: "false", diskEncryptEnabled: "true", sdToEmmcEnabled: true},
                defaultPublicKey: root.keyA})
            verify(popup.hasSavedSettings)
            verify(item("chkHostname").checked)
            compare(item("fieldHostname").text, "saved-host")
            compare(item("fieldUserName").text, "dave")
            compare(item("fieldUserPassword").text, "$5$savedsalt0$hash")
            compare(popup.savedPasswordCrypt6, "$6$savedsalt6$hash6")
            verify(item("chkSSH").checked)
            verify(item("radioPubKeyAuthentication").checked, "saved keys select public keys")
            compare(item("publicKeyField0").text, root.keyA)
            compare(item("publicKeyField1").text, root.keyB)
            verify(!exists("publicKeyField2"), "the default key is there already")
            compare(item("fieldVncPassword").text, "vnc1")
            verify(item("chkWifi").checked && item("chkWifiSSIDHidden").checked)
            verify(!item("chkShowPassword").checked)
            compare(item("fieldWifiSSID").text, "Saved Net")
            compare(item("fieldWifiPassword").text, root.hexKey)
            compare(item("fieldWifiCountry").editText, "XK", "a code not in the list is typed")
            verify(item("chkLocale").checked)
            compare(item("fieldTimezone").editText, "Europe/London")
            compare(item("fieldKeyboardLayout").editText, "dvorak")
            verify(!item("chkVnc").checked && !item("chkStorageGadget").checked)
            verify(item("chkEthernetGadget").checked && !item("chkSerialGadgets").checked)
            verify(item("chkDiskEncrypt").checked && item("chkSdToEmmc").checked)
        }

        function test_savedPasswordGoesOnTheFirstKey() {
            openPopup({saved: {sshUserPassword: "$5$savedsalt0$hash"}})
            item("fieldUserPassword").forceActiveFocus()
            keyClick(Qt.Key_X)
            compare(item("fieldUserPassword").text, "x")
            // Now typed: SAVE crypts it afresh.
            item("chkVnc").checked = false
            var saved = saveAndCatchSettings()
            compare(saved.sshUserPassword, customizationSettings.crypt("x"))
            compare(saved.sshUserPasswordCrypt6, customizationSettings.crypt6("x"))
        }

        function test_onlyAnEditingKeyClearsTheSavedPassword_data() {
            return [
                {tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, text: "$5$savedsalt0$hash"},
                {tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, text: "$5$savedsalt0$hash"},
                {tag: "Left", key: Qt.Key_Left, modifiers: Qt.NoModifier, text: "$5$savedsalt0$hash"},
                {tag: "Home", key: Qt.Key_Home, modifiers: Qt.NoModifier, text: "$5$savedsalt0$hash"},
                {tag: "Shift", key: Qt.Key_Shift, modifiers: Qt.ShiftModifier, text: "$5$savedsalt0$hash"},
                {tag: "Ctrl+C", key: Qt.Key_C, modifiers: Qt.ControlModifier, text: "$5$savedsalt0$hash"},
                {tag: "x", key: Qt.Key_X, modifiers: Qt.NoModifier, text: "x"},
                {tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier, text: ""},
                {tag: "Delete", key: Qt.Key_Delete, modifiers: Qt.NoModifier, text: ""}
            ]
        }

        function test_onlyAnEditingKeyClearsTheSavedPassword(data) {
            openPopup({saved: {sshUserPassword: "$5$savedsalt0$hash", sshUserPasswordCrypt6: "$6$savedsalt6$hash6"}})
            var field = item("fieldUserPassword")
            field.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            compare(field.text, data.text)
            compare(field.alreadyCrypted, data.text === "$5$savedsalt0$hash")
            if (!field.alreadyCrypted)
                return
            item("chkVnc").checked = false
            var saved = saveAndCatchSettings()
            compare(saved.sshUserPassword, "$5$savedsalt0$hash")
            compare(saved.sshUserPasswordCrypt6, "$6$savedsalt6$hash6")
        }

        function test_anotherSsidAsksForThePassphrase_data() {
            return [
                {tag: "saved key", settings: {saved: {wifiSSID: "Old Net", wifiPassword: root.hexKey,
                                                      wifiCountry: "DE"}}, cleared: true},
                {tag: "key of the computer's network", settings: {wifiSsid: "Old Net", wifiPsk: root.hexKey},
                 cleared: true},
                {tag: "passphrase of the computer's network", settings: {wifiSsid: "Old Net", wifiPsk: "a passphrase"},
                 cleared: false},
                {tag: "saved open network", settings: {saved: {wifiSSID: "Old Net", wifiPassword: "", wifiCountry: "DE"}},
                 cleared: false}
            ]
        }

        function test_anotherSsidAsksForThePassphrase(data) {
            openPopup(data.settings)
            apply(bare.concat([["chkWifi", true]]))
            var password = item("fieldWifiPassword").text
            var ssid = item("fieldWifiSSID")
            ssid.forceActiveFocus()
            ssid.selectAll()
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_W)
            compare(ssid.text, "new")
            compare(item("fieldWifiPassword").text, data.cleared ? "" : password)
            compare(item("wifiPassphraseRequired").visible, data.cleared)
            if (!data.cleared)
                return
            verify(item("chkShowPassword").checked, "the new passphrase shows as typed")
            // An empty field here is no open network: SAVE asks for the passphrase.
            mouseClick(item("saveButton"))
            verify(popup.visible)
            verify(item("fieldWifiPassword").indicateError)
            compare(jobController.callsTo("setImageCustomization").length, 0)
            item("fieldWifiPassword").forceActiveFocus()
            keyClick(Qt.Key_P)
            verify(!item("wifiPassphraseRequired").visible)
            item("fieldWifiPassword").text = "passphrase"
            var saved = saveAndCatchSettings()
            compare(saved.wifiSSID, "new")
            compare(saved.wifiPassword, customizationSettings.pbkdf2("passphrase", "new"))
            compare(composed()[5].indexOf(root.hexKey), -1, "the old key is gone")
        }

        function test_sameSsidKeepsTheSavedKey() {
            openPopup({saved: {wifiSSID: "Old Net", wifiPassword: root.hexKey, wifiCountry: "DE"}})
            apply(bare)
            var saved = saveAndCatchSettings()
            compare(saved.wifiPassword, root.hexKey)
            verify(composed()[5].indexOf("wifipasswd='" + root.hexKey + "'") >= 0)
        }

        function test_ssidLength_data() {
            return [
                {tag: "32 bytes", ssid: "x".repeat(32), accepted: true},
                {tag: "32 bytes of UTF-8", ssid: "\u65e5".repeat(10) + "ab", accepted: true},
                {tag: "33 bytes", ssid: "x".repeat(33), accepted: false},
                {tag: "33 bytes in 11 characters", ssid: "\u65e5".repeat(11), accepted: false},
                {tag: "line feed", ssid: "Net\ncryptsetup=1", accepted: false},
                {tag: "carriage return", ssid: "Net\r", accepted: false},
                {tag: "tab", ssid: "Net\tX", accepted: false},
                {tag: "C1 next line", ssid: "Net\u0085X", accepted: false},
                {tag: "line separator", ssid: "Net\u2028X", accepted: false}
            ]
        }

        function test_ssidLength(data) {
            openPopup()
            apply(bare.concat([["chkWifi", true], ["fieldWifiSSID", data.ssid], ["fieldWifiPassword", "12345678"]]))
            verify(!item("ssidInvalid").visible)
            mouseClick(item("saveButton"))
            compare(popup.visible, !data.accepted)
            compare(item("ssidInvalid").visible, !data.accepted)
            compare(item("fieldWifiSSID").indicateError, !data.accepted)
            compare(jobController.callsTo("setImageCustomization").length, data.accepted ? 1 : 0)
            if (data.accepted)
                verify(composed()[5].indexOf("wifiname='" + data.ssid + "'") >= 0)
        }

        function test_initializeRunsOnce() {
            openPopup({wifiSsid: "First"})
            item("fieldWifiSSID").text = "Edited"
            popup.close()
            customizationSettings.wifiSsid = "Second"
            popup.openPopup()
            compare(item("fieldWifiSSID").text, "Edited")
        }

        // ---- what the controls do ----

        function test_sshChoicesTickTheUser() {
            openPopup({currentUser: "pml"})
            item("chkSetUser").checked = false
            item("chkSSH").checked = true
            verify(item("radioPasswordAuthentication").checked, "password authentication by default")
            verify(item("chkSetUser").checked)
            item("radioPubKeyAuthentication").checked = true
            verify(!item("chkSetUser").checked, "pml without a password needs no user")
            item("radioPasswordAuthentication").checked = true
            verify(item("chkSetUser").checked)
        }

        function test_keyRows() {
            openPopup({defaultPublicKey: root.keyA})
            item("chkSSH").checked = true
            item("radioPubKeyAuthentication").checked = true
            item("tabBar").currentIndex = 1
            mouseClick(item("addSshKeyButton"))
            compare(item("publicKeyField1").text, "")
            verify(item("publicKeyField1").height > 0)
            mouseClick(item("deleteKeyButton0"))
            compare(item("publicKeyField0").text, "")
            verify(!exists("publicKeyField1"))
            mouseClick(item("sshKeygenButton"))
            compare(customizationSettings.callsTo("generatePublicKey").length, 1)
            verify(!item("sshKeygenButton").enabled)
            compare(item("publicKeyField1").text, customizationSettings.generatedPublicKey)
        }

        function test_keygenOnlyWithoutAKey() {
            openPopup({hasPublicKey: true})
            item("chkSSH").checked = true
            verify(!item("sshKeygenButton").enabled)
        }

        function test_portsReachTheController() {
            openPopup()
            compare(jobController.lastCallTo("setSerialPort"), 'setSerialPort("/dev/ttyUSB0")')
            compare(jobController.lastCallTo("setEthPort"), 'setEthPort("eth0")')
            item("ethPortCombo").currentIndex = 1
            compare(jobController.lastCallTo("setEthPort"), 'setEthPort("enp3s0")')
            boardEnvironment.serialPorts = ["/dev/ttyACM0"]
            item("tabBar").currentIndex = 2
            mouseClick(item("serialReloadButton"))
            compare(jobController.lastCallTo("setSerialPort"), 'setSerialPort("/dev/ttyACM0")')
            jobController.calls = []
            mouseClick(item("serialReloadButton"))
            compare(jobController.lastCallTo("setSerialPort"), 'setSerialPort("/dev/ttyACM0")',
                    "a reload passes the entry on even when it stays the same")
        }

        // "Play sound" and "Eject media" show the controller's saved choices; only SAVE hands
        // changed ones back.
        function test_endOfJobChoices_data() {
            return [
                {tag: "both off", sound: false, eject: false},
                {tag: "sound only", sound: true, eject: false},
                {tag: "eject only", sound: false, eject: true}
            ]
        }

        function test_endOfJobChoices(data) {
            openPopup({playSound: data.sound, ejectMedia: data.eject})
            compare(item("chkBeep").checked, data.sound)
            compare(item("chkEject").checked, data.eject)
            item("chkBeep").checked = !data.sound
            item("chkEject").checked = !data.eject
            compare(jobController.playSound, data.sound, "nothing changes before SAVE")
            apply([["fieldUserPassword", "pw"], ["chkVnc", false]])
            mouseClick(item("saveButton"))
            verify(!popup.visible)
            compare(jobController.playSound, !data.sound)
            compare(jobController.ejectMedia, !data.eject)
        }

        function test_generalTabFocusesAnEmptyPassword() {
            openPopup()
            mouseClick(item("servicesTab"))
            compare(item("tabBar").currentIndex, 1)
            mouseClick(item("generalTab"))
            compare(item("tabBar").currentIndex, 0)
            verify(item("fieldUserPassword").activeFocus)
        }

        function test_wifiTickFocusesTheFirstEmptyField() {
            openPopup({wifiSsid: "Cafe"})
            mouseClick(item("chkWifi"))
            tryVerify(function () { return item("fieldWifiPassword").activeFocus })
        }

        function test_focusShowsWhenTheWindowOpens() {
            openPopup()
            var tab = item("tabBar").currentItem
            verify(tab.activeFocus)
            verify(tab.visualFocus, "the focus frame shows without a Tab first")
        }

        function test_escapeCloses() {
            openPopup()
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !popup.visible })
            compare(jobController.callsTo("setImageCustomization").length, 0)
        }

        function test_everyControlIsReachableByTab_data() {
            return [
                {tag: "General", page: 0, controls: [
                    "generalTab", "servicesTab", "optionsTab", "chkHostname", "fieldHostname",
                    "fieldUserPassword", "chkWifi", "fieldWifiSSID", "fieldWifiPassword",
                    "chkShowPassword", "chkWifiSSIDHidden", "fieldWifiCountry", "chkLocale",
                    "fieldTimezone", "fieldKeyboardLayout", "chkDiskEncrypt", "fieldDiskPassword",
                    "chkSdToEmmc", "saveButton"]},
                {tag: "Services", page: 1, controls: [
                    "chkSSH", "radioPasswordAuthentication", "radioPubKeyAuthentication",
                    "publicKeyField0", "deleteKeyButton0", "addSshKeyButton", "sshKeygenButton",
                    "chkVnc", "fieldVncPassword", "chkStorageGadget", "chkEthernetGadget",
                    "chkSerialGadgets", "saveButton"]},
                {tag: "Options", page: 2, controls: [
                    "chkBeep", "chkEject", "serialPortCombo", "serialReloadButton", "ethPortCombo",
                    "saveButton"]}
            ]
        }

        function test_everyControlIsReachableByTab(data) {
            openPopup()
            apply([["chkHostname", true], ["chkWifi", true], ["chkLocale", true], ["chkDiskEncrypt", true],
                   ["radioPubKeyAuthentication", true], ["chkSSH", true]])
            item("tabBar").currentIndex = data.page
            item("tabBar").currentItem.forceActiveFocus()
            var seen = {}
            for (var i = 0; i < 2 * data.controls.length + 6; i++) {
                keyClick(Qt.Key_Tab)
                for (var f = popup.activeFocusItem; f; f = f.parent) {
                    if (f.objectName) {
                        seen[f.objectName] = true
                        break
                    }
                }
            }
            for (var c = 0; c < data.controls.length; c++)
                verify(seen[data.controls[c]], data.controls[c] + " is reached by Tab")
        }

        // ---- SAVE refuses ----

        function test_saveRefuses_data() {
            var wifi = [["chkWifi", true], ["fieldWifiSSID", "Net"]]
            return [
                {tag: "VNC without password", fields: [["fieldUserPassword", "pw"]],
                 field: "fieldVncPassword", page: 1, warning: "vncRequired"},
                {tag: "empty user name", fields: [["fieldUserPassword", "pw"], ["fieldUserName", ""]],
                 field: "fieldUserName", page: 0},
                {tag: "Wi-Fi password of 7", fields: bare.concat(wifi).concat([["fieldWifiPassword", "1234567"]]),
                 field: "fieldWifiPassword", page: 0},
                {tag: "Wi-Fi password of 65", fields: bare.concat(wifi).concat([["fieldWifiPassword", hexKey + "0"]]),
                 field: "fieldWifiPassword", page: 0},
                {tag: "64 characters that are no key", fields: bare.concat(wifi).concat([["fieldWifiPassword", hexKey.replace("0", "g")]]),
                 field: "fieldWifiPassword", page: 0},
                {tag: "empty SSID", fields: bare.concat([["chkWifi", true], ["fieldWifiPassword", "12345678"]]),
                 field: "fieldWifiSSID", page: 0},
                {tag: "country with a quote", fields: bare.concat(wifi).concat([["fieldWifiCountry", "D'"]]),
                 field: "fieldWifiCountry", page: 0},
                {tag: "time zone with a dollar", fields: bare.concat([["chkLocale", true], ["fieldTimezone", "$(reboot)"]]),
                 field: "fieldTimezone", page: 0},
                {tag: "keyboard with a newline", fields: bare.concat([["chkLocale", true], ["fieldKeyboardLayout", "us\""]]),
                 field: "fieldKeyboardLayout", page: 0}
            ]
        }

        function test_saveRefuses(data) {
            openPopup()
            item("tabBar").currentIndex = 2
            apply(data.fields)
            mouseClick(item("saveButton"))
            verify(popup.visible)
            verify(item(data.field).indicateError, data.field + " is marked")
            compare(item("tabBar").currentIndex, data.page)
            if (item(data.field).visible)
                tryVerify(function () { return item(data.field).activeFocus }, 1000, "focused")
            if (data.warning)
                verify(item(data.warning).visible)
            compare(jobController.callsTo("setImageCustomization").length, 0)
            compare(customizationSettings.callsTo("save").length, 0)
        }

        function test_typedTextThatBreaksAPatternIsRefused() {
            openPopup()
            item("chkHostname").checked = true
            item("fieldHostname").text = ""
            item("fieldHostname").forceActiveFocus()
            keyClick(Qt.Key_Minus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Dollar)
            keyClick(Qt.Key_B)
            compare(item("fieldHostname").text, "ab")
        }

        // ---- composition, byte for byte ----

        function test_composition_data() {
            var pw = customizationSettings.crypt("s3cret pass")
            var pw6 = customizationSettings.crypt6("s3cret pass")
            var psk = customizationSettings.pbkdf2("correct horse", "Home Net")
            // As odd as an SSID gets: 32 bytes at most and no line break.
            var crafted = "it's \"$(id)\" `x` \\ $HOME"
            var craftedPass = "pa'ss\"$(id)`x`\\"
            var craftedPsk = customizationSettings.pbkdf2(craftedPass, crafted)
            return [
                {tag: "host name only", fields: bare.concat([["chkHostname", true], ["fieldHostname", "board7"]]),
                 firstrun: header + lines([
                     "CURRENT_HOSTNAME=`cat /etc/hostname | tr -d \" \\t\\n\\r\"`",
                     "if [ -f " + custom + " ]; then",
                     "   " + custom + " set_hostname board7",
                     "else",
                     "   echo board7 >/etc/hostname",
                     "   sed -i \"s/127.0.1.1.*$CURRENT_HOSTNAME/127.0.1.1\\tboard7/g\" /etc/hosts",
                     "fi"]) + footer,
                 cloudinit: lines(["hostname: board7", "manage_etc_hosts: true", "packages:",
                                   "- avahi-daemon", "apt:", "  conf: |", "    Acquire {",
                                   "      Check-Date \"false\";", "    };", ""]),
                 network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "hostname=board7"]) + switches([1, 1, 1])},

                {tag: "user with password", fields: [["chkVnc", false], ["fieldUserPassword", "s3cret pass"]],
                 firstrun: header + lines(["FIRSTUSER=`getent passwd 1000 | cut -d: -f1`",
                                           "FIRSTUSERHOME=`getent passwd 1000 | cut -d: -f6`"])
                     + userLines("alice", pw) + footer,
                 cloudinit: lines(["users:", "- name: alice", groups, "  shell: /bin/bash",
                                   "  lock_passwd: false", "  passwd: " + pw, "", ""]),
                 network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "userpasswd='" + pw6 + "'"]) + switches([1, 1, 1])},

                {tag: "SSH with public keys", fields: bare.concat([["radioPubKeyAuthentication", true], ["chkSSH", true],
                                                                   ["keyRow", keyA], ["keyRow", ""], ["keyRow", keyB]]),
                 firstrun: header + lines([
                     "FIRSTUSER=`getent passwd 1000 | cut -d: -f1`",
                     "FIRSTUSERHOME=`getent passwd 1000 | cut -d: -f6`",
                     "if [ -f " + custom + " ]; then",
                     "   " + custom + " enable_ssh -k '" + keyA + "' 'ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it'\"'\"'s $HOME'",
                     "else",
                     "   install -o \"$FIRSTUSER\" -m 700 -d \"$FIRSTUSERHOME/.ssh\"",
                     "   install -o \"$FIRSTUSER\" -m 600 <(printf '%s\\n' '" + keyA + "' 'ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it'\"'\"'s $HOME') \"$FIRSTUSERHOME/.ssh/authorized_keys\"",
                     "   echo 'PasswordAuthentication no' >>/etc/ssh/sshd_config",
                     "   systemctl enable ssh",
                     "fi"]) + footer,
                 cloudinit: lines(["users:", "- name: alice", groups, "  shell: /bin/bash",
                                   "  lock_passwd: true", "  ssh_authorized_keys:", "    - " + keyA,
                                   "    - \"ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it's $HOME\"",
                                   "  sudo: ALL=(ALL) NOPASSWD:ALL", ""]),
                 network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "ssh=1", "sshpasswordauth=0", "sshkey1='" + keyA + "'",
                                 "sshkey2='ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it'\"'\"'s $HOME'"])
                     + switches([1, 1, 1])},

                {tag: "SSH with password", fields: [["chkVnc", false], ["fieldUserPassword", "s3cret pass"], ["chkSSH", true]],
                 firstrun: header + lines(["FIRSTUSER=`getent passwd 1000 | cut -d: -f1`",
                                           "FIRSTUSERHOME=`getent passwd 1000 | cut -d: -f6`",
                                           "if [ -f " + custom + " ]; then",
                                           "   " + custom + " enable_ssh",
                                           "else",
                                           "   systemctl enable ssh",
                                           "fi"])
                     + userLines("alice", pw) + footer,
                 cloudinit: lines(["users:", "- name: alice", groups, "  shell: /bin/bash",
                                   "  lock_passwd: false", "  passwd: " + pw, "", "ssh_pwauth: true", ""]),
                 network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "userpasswd='" + pw6 + "'", "ssh=1", "sshpasswordauth=1"])
                     + switches([1, 1, 1])},

                {tag: "Wi-Fi with a passphrase", fields: bare.concat([["chkWifi", true], ["fieldWifiSSID", "Home Net"],
                                                                      ["fieldWifiPassword", "correct horse"],
                                                                      ["fieldWifiCountry", "DE"]]),
                 firstrun: header + wifiScript("'Home Net' '" + psk + "' 'DE'",
                                               wpaText("DE", ["\tssid=\"Home Net\"", "\tpsk=" + psk])) + footer,
                 cloudinit: "",
                 network: networkConfig("\"Home Net\"", ["        password: \"" + psk + "\""]),
                 cmdline: " cfg80211.ieee80211_regdom=DE",
                 orlinit: lines(["firstboot=1", "wifiname='Home Net'", "wifipasswd='correct horse'",
                                 "wificountry='DE'"]) + switches([1, 1, 1])},

                {tag: "hidden Wi-Fi with a 64-digit key", fields: bare.concat([["chkWifi", true], ["fieldWifiSSID", "Attic"],
                                                                               ["fieldWifiPassword", hexKey], ["chkWifiSSIDHidden", true],
                                                                               ["fieldWifiCountry", "GB"]]),
                 firstrun: header + wifiScript(" -h 'Attic' '" + hexKey + "' 'GB'",
                                               wpaText("GB", ["\tscan_ssid=1", "\tssid=\"Attic\"", "\tpsk=" + hexKey])) + footer,
                 cloudinit: "",
                 network: networkConfig("\"Attic\"", ["        password: \"" + hexKey + "\"", "        hidden: true"]),
                 cmdline: " cfg80211.ieee80211_regdom=GB",
                 orlinit: lines(["firstboot=1", "wifiname='Attic'", "wifipasswd='" + hexKey + "'",
                                 "wificountry='GB'"]) + switches([1, 1, 1])},

                {tag: "open Wi-Fi", fields: bare.concat([["chkWifi", true], ["fieldWifiSSID", "Guest"], ["fieldWifiPassword", ""],
                                                         ["fieldWifiCountry", "US"]]),
                 firstrun: header + wifiScript("'Guest' '' 'US'",
                                               wpaText("US", ["\tssid=\"Guest\"", "\tkey_mgmt=NONE"])) + footer,
                 cloudinit: "", network: networkConfig("\"Guest\"", []),
                 cmdline: " cfg80211.ieee80211_regdom=US",
                 orlinit: lines(["firstboot=1", "wifiname='Guest'", "wifipasswd=''", "wificountry='US'"]) + switches([1, 1, 1])},

                {tag: "crafted SSID and passphrase", fields: bare.concat([["chkWifi", true], ["fieldWifiSSID", crafted],
                                                                          ["fieldWifiPassword", craftedPass], ["fieldWifiCountry", "TR"]]),
                 firstrun: header + wifiScript("'it'\"'\"'s \"$(id)\" `x` \\ $HOME' '" + craftedPsk + "' 'TR'",
                                               wpaText("TR", ["\tssid=69742773202224286964292220607860205c2024484f4d45",
                                                              "\tpsk=" + craftedPsk])) + footer,
                 cloudinit: "",
                 network: networkConfig("\"it's \\\"$(id)\\\" `x` \\\\ $HOME\"",
                                        ["        password: \"" + craftedPsk + "\""]),
                 cmdline: " cfg80211.ieee80211_regdom=TR",
                 orlinit: lines(["firstboot=1", "wifiname='it'\"'\"'s \"$(id)\" `x` \\ $HOME'",
                                 "wifipasswd='pa'\"'\"'ss\"$(id)`x`\\'", "wificountry='TR'"]) + switches([1, 1, 1])},

                {tag: "locale and keyboard", fields: bare.concat([["chkLocale", true], ["fieldTimezone", "America/Argentina/Buenos_Aires"],
                                                                  ["fieldKeyboardLayout", "latam"]]),
                 firstrun: header + lines([
                     "if [ -f " + custom + " ]; then",
                     "   " + custom + " set_keymap 'latam'",
                     "   " + custom + " set_timezone 'America/Argentina/Buenos_Aires'",
                     "else",
                     "   rm -f /etc/localtime",
                     "   echo \"America/Argentina/Buenos_Aires\" >/etc/timezone",
                     "   dpkg-reconfigure -f noninteractive tzdata",
                     "cat >/etc/default/keyboard <<'KBEOF'",
                     "XKBMODEL=\"pc105\"", "XKBLAYOUT=\"latam\"", "XKBVARIANT=\"\"", "XKBOPTIONS=\"\"", "",
                     "KBEOF",
                     "   dpkg-reconfigure -f noninteractive keyboard-configuration",
                     "fi"]) + footer,
                 cloudinit: lines(["timezone: America/Argentina/Buenos_Aires", "keyboard:", "  model: pc105",
                                   "  layout: \"latam\""]),
                 network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "timezone='America/Argentina/Buenos_Aires'", "keyboardlayout='latam'"])
                     + switches([1, 1, 1])},

                {tag: "switches only", fields: [["chkSetUser", false], ["chkDiskEncrypt", true], ["fieldDiskPassword", "disk pw'1"],
                                                ["chkSdToEmmc", true], ["fieldVncPassword", "vncpw"], ["chkStorageGadget", false],
                                                ["chkEthernetGadget", false], ["chkSerialGadgets", false]],
                 firstrun: "", cloudinit: "", network: "", cmdline: "",
                 orlinit: lines(["firstboot=1", "cryptsetup=1", "diskpasswd='disk pw'\"'\"'1'", "writeimagetommc=1",
                                 "vnc=1", "vncpassword='" + customizationSettings.encrypt_vnc_password("vncpw") + "'",
                                 "storagegadget=0", "ethernetgadget=0", "serialgadgets=0"])},

                {tag: "image without VNC, named in capitals", src: "file:///images/ORLITH-KIOSK-2026.img",
                 fields: [["chkSetUser", false]],
                 firstrun: "", cloudinit: "", network: "", cmdline: "",
                 orlinit: lines(["firstboot=1"]) + switches([1, 1, 1])}
            ]
        }

        function test_composition(data) {
            openPopup({imageUrl: data.src || ""})
            apply(data.fields)
            mouseClick(item("saveButton"))
            verify(!popup.visible, "SAVE closes the window")
            var payloads = composed()
            compare(payloads[0], "", "config")
            compare(payloads[1], data.cmdline, "cmdline")
            compare(payloads[2], data.firstrun, "firstrun")
            compare(payloads[3], data.cloudinit, "cloudinit")
            compare(payloads[4], data.network, "network-config")
            compare(payloads[5], data.orlinit, "orlinit")
            compare(popup.firstrun, data.firstrun)
            compare(popup.orlinit, data.orlinit)
        }

        // A key file with two keys makes one row; each key becomes a line of its own, and every
        // line of the key=value file stays one key and its value.
        function test_sshKeysReachTheKeyValueFileOneALine() {
            openPopup({defaultPublicKey: keyA + "\n" + keyB})
            apply(bare.concat([["radioPubKeyAuthentication", true], ["chkSSH", true], ["chkSetUser", false]]))
            mouseClick(item("saveButton"))
            var orlinit = composed()[5]
            verify(orlinit.indexOf("\nssh=1\nsshpasswordauth=0\nsshkey1='" + keyA + "'\nsshkey2='ssh-rsa ") > 0, orlinit)
            var keyLines = orlinit.split("\n").filter(function (l) { return l.length > 0 })
            for (var i = 0; i < keyLines.length; i++)
                verify(/^[a-z0-9]+=/.test(keyLines[i]), keyLines[i])
            verify(orlinit.indexOf("sshkey3") < 0)
        }

        function test_savedSettingsMap() {
            openPopup()
            apply([["chkHostname", true], ["fieldHostname", "host1"], ["fieldUserPassword", "pw"],
                   ["fieldVncPassword", "vncpw"], ["chkSSH", true], ["radioPubKeyAuthentication", true],
                   ["keyRow", "  " + keyA + " "], ["keyRow", ""], ["chkWifi", true], ["fieldWifiSSID", "Home Net"],
                   ["fieldWifiPassword", "correct horse"], ["chkWifiSSIDHidden", true], ["fieldWifiCountry", "DE"],
                   ["chkLocale", true], ["fieldTimezone", "Asia/Tokyo"], ["fieldKeyboardLayout", "jp"],
                   ["chkSerialGadgets", false]])
            var saved = saveAndCatchSettings()
            compare(saved, {
                hostname: "host1", sshUserName: "alice", sshUserPassword: customizationSettings.crypt("pw"),
                sshUserPasswordCrypt6: customizationSettings.crypt6("pw"), vncPassword: "vncpw", sshEnabled: true,
                sshAuthorizedKeys: keyA + "\n", wifiSSID: "Home Net", wifiSSIDHidden: true,
                wifiCountry: "DE", wifiPassword: customizationSettings.pbkdf2("correct horse", "Home Net"),
                timezone: "Asia/Tokyo", keyboardLayout: "jp", vncEnabled: true,
                storageGadgetEnabled: true, ethernetGadgetEnabled: true, serialGadgetsEnabled: false,
                diskEncryptEnabled: false, sdToEmmcEnabled: false})
            verify(popup.hasSavedSettings)
            compare(popup.savedPasswordCrypt6, customizationSettings.crypt6("pw"))
        }

        function test_composeRefusesValuesThatBreakTheirPattern_data() {
            return [
                {tag: "host name", fields: [["chkHostname", true], ["fieldHostname", "a;reboot"]]},
                {tag: "SSID with a line feed", fields: [["chkWifi", true], ["fieldWifiSSID", "a\ncryptsetup=1"]]},
                {tag: "SSID of 33 bytes", fields: [["chkWifi", true], ["fieldWifiSSID", "x".repeat(33)]]}
            ]
        }

        function test_composeRefusesValuesThatBreakTheirPattern(data) {
            openPopup()
            apply([["chkSetUser", false], ["chkVnc", false]].concat(data.fields))
            var threw = false
            try {
                popup.applySettings()
            } catch (e) {
                threw = true
            }
            verify(threw)
            compare(jobController.callsTo("setImageCustomization").length, 0)
        }
    }
}
