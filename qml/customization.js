.pragma library

// Composition of the first-boot payloads from the customization dialog's choices: the firstrun
// script, the cloud-init user data and network configuration, the kernel command-line addition
// and the maker's key=value file. Pure functions over a plain description of the choices; the
// password forms come from the customization settings given as `forms` (crypt, crypt6, pbkdf2,
// encrypt_vnc_password).
//
// Host name, user name, country, time zone and keyboard layout must match their patterns (the
// dialog's fields accept nothing else; compose refuses other values). Every other value a user
// can type (SSID, passwords, keys) reaches a shell word, a here-document, a YAML scalar or a
// wpa_supplicant string only in a form that keeps it one value: ordinary values come out exactly
// as typed, odd ones (quotes, backslashes, dollars, newlines) quoted or escaped for their place.

var IMAGER_CUSTOM = "/usr/lib/pomelo-sys-mods/imager_custom"
var SSH_KEY_PATTERN = /^ssh-(ed25519|rsa|dss|ecdsa) AAAA(?:[A-Za-z0-9+\/]{4})*(?:[A-Za-z0-9+\/]{2}==|[A-Za-z0-9+\/]{3}=|[A-Za-z0-9+\/]{4})( [A-Za-z0-9-\\\/]+@[A-Za-z0-9-\\\/]+)?$/
var HOSTNAME_PATTERN = /^[0-9A-Za-z][0-9A-Za-z-]{0,62}$/
var USERNAME_PATTERN = /^[a-z][a-z0-9-]{0,30}$/
var COUNTRY_PATTERN = /^[A-Za-z]{2}$/
var TIMEZONE_PATTERN = /^[A-Za-z0-9_+\-]+(\/[A-Za-z0-9_+\-]+)*$/
var KEYBOARD_PATTERN = /^[A-Za-z0-9_\-]+$/
var HEX_KEY_PATTERN = /^[0-9A-Fa-f]{64}$/

// A shell word in single quotes; a single quote inside closes, adds a double-quoted quote and
// reopens.
function quoted(x) {
    return "'" + String(x).replace(/'/g, "'\"'\"'") + "'"
}

// A YAML scalar: plain when it reads back as the same string, else double-quoted with escapes.
function yamlScalar(x) {
    var s = String(x)
    var plainSafe = /^[A-Za-z0-9$][A-Za-z0-9 ._\/+=@$-]*$/.test(s) && !/ $/.test(s)
    var reservedWord = /^(y|yes|n|no|true|false|on|off|null|~)$/i.test(s)
    var numberLike = /^[-+]?(\.?[0-9]|\.inf|\.nan)/i.test(s) && /^[-+0-9._:eExXoObBa-fA-F]*$/.test(s)
    if (plainSafe && !reservedWord && !numberLike)
        return s
    return yamlQuoted(s)
}

// A YAML double-quoted scalar: a JSON string, with the characters YAML reads as line breaks or
// refuses as unprintable escaped too.
function yamlQuoted(x) {
    return JSON.stringify(String(x)).replace(/[\u007f-\u009f\u2028\u2029\ufeff]/g, function (c) {
        return "\\u" + ("000" + c.charCodeAt(0).toString(16)).slice(-4)
    })
}

// A wpa_supplicant string value: in double quotes when that holds it on one line, else as the
// hexadecimal form of its UTF-8 bytes.
function wpaString(x) {
    var s = String(x)
    if (!/["\x00-\x1f\x7f\u2028\u2029]/.test(s))
        return "\"" + s + "\""
    var utf8 = unescape(encodeURIComponent(s))
    var hex = ""
    for (var i = 0; i < utf8.length; i++)
        hex += ("0" + utf8.charCodeAt(i).toString(16)).slice(-2)
    return hex
}

// An SSID is at most 32 bytes (as UTF-8) and carries no control character: a line break would
// split the key=value line a first-boot reader takes it from.
var SSID_MAX_BYTES = 32

function utf8Length(s) {
    try {
        return unescape(encodeURIComponent(String(s))).length
    } catch (e) {
        // A lone surrogate has no UTF-8 form.
        return -1
    }
}

function ssidAcceptable(ssid) {
    var bytes = utf8Length(ssid)
    return bytes > 0 && bytes <= SSID_MAX_BYTES && !/[\x00-\x1f\x7f-\x9f\u2028\u2029]/.test(ssid)
}

// The Wi-Fi password is a passphrase (8 to 63 characters), a ready 64-digit key, or empty for an
// open network.
function isPassphrase(password) {
    return password.length >= 8 && password.length <= 63
}

// What SAVE accepts as a Wi-Fi password.
function wifiPasswordAcceptable(password) {
    return password.length === 0 || isPassphrase(password) || HEX_KEY_PATTERN.test(password)
}

function wifiKey(wifi, forms) {
    return isPassphrase(wifi.password) ? forms.pbkdf2(wifi.password, wifi.ssid) : wifi.password
}

// Builds the payloads. `o` describes the choices:
//   hostname ("" when not set), userSet, userName, password, passwordIsCrypted,
//   savedPasswordCrypt6, sshEnabled, sshPublicKeyOnly, sshKeys (array of row texts),
//   wifi (null or {ssid, password, hidden, country}), locale (null or {timezone, keyboard}),
//   diskEncrypt, diskPassword, sdToEmmc, vnc, vncPassword, storageGadget, ethernetGadget,
//   serialGadgets.
// Returns {config, cmdline, firstrun, cloudinit, cloudinitnetwork, orlinit,
// savedPasswordCrypt6}.
function compose(o, forms) {
    checkPatterns(o)
    var out = {config: "", cmdline: "", firstrun: "", cloudinit: "", cloudinitnetwork: "",
               orlinit: "", savedPasswordCrypt6: o.savedPasswordCrypt6 || ""}
    function firstrun(indent, line) { out.firstrun += " ".repeat(indent) + line + "\n" }
    function cloudinit(line) { out.cloudinit += line + "\n" }
    function orlinit(line) { out.orlinit += line + "\n" }
    function cmdline(text) { out.cmdline += " " + text }

    orlinit("firstboot=1")
    if (o.hostname)
        addHostname(o.hostname, firstrun, cloudinit, orlinit)
    if (o.sshEnabled || o.userSet)
        addUserAndSsh(o, forms, out, firstrun, cloudinit, orlinit)
    if (o.wifi)
        addWifi(o.wifi, forms, out, firstrun, orlinit, cmdline)
    if (o.locale)
        addLocale(o.locale, firstrun, cloudinit, orlinit)
    addSwitches(o, forms, orlinit)
    if (out.firstrun.length > 0) {
        out.firstrun = "#!/bin/bash\n\nset +e\n\n" + out.firstrun
        firstrun(0, "rm -f /boot/firstrun.sh")
        firstrun(0, "sed -i 's| systemd.run.*||g' /boot/cmdline.txt")
        firstrun(0, "exit 0")
    }
    return out
}

function checkPatterns(o) {
    function check(what, value, pattern) {
        if (!pattern.test(value))
            throw new Error("unacceptable " + what + ": " + JSON.stringify(value))
    }
    if (o.hostname)
        check("host name", o.hostname, HOSTNAME_PATTERN)
    if (o.sshEnabled || o.userSet)
        check("user name", o.userName, USERNAME_PATTERN)
    if (o.wifi) {
        check("Wi-Fi country", o.wifi.country, COUNTRY_PATTERN)
        if (!ssidAcceptable(o.wifi.ssid))
            throw new Error("unacceptable SSID: " + JSON.stringify(o.wifi.ssid))
    }
    if (o.locale) {
        check("time zone", o.locale.timezone, TIMEZONE_PATTERN)
        check("keyboard layout", o.locale.keyboard, KEYBOARD_PATTERN)
    }
}

function addHostname(host, firstrun, cloudinit, orlinit) {
    firstrun(0, "CURRENT_HOSTNAME=`cat /etc/hostname | tr -d \" \\t\\n\\r\"`")
    firstrun(0, "if [ -f " + IMAGER_CUSTOM + " ]; then")
    firstrun(3, IMAGER_CUSTOM + " set_hostname " + host)
    firstrun(0, "else")
    firstrun(3, "echo " + host + " >/etc/hostname")
    firstrun(3, "sed -i \"s/127.0.1.1.*$CURRENT_HOSTNAME/127.0.1.1\\t" + host + "/g\" /etc/hosts")
    firstrun(0, "fi")

    cloudinit("hostname: " + yamlScalar(host))
    cloudinit("manage_etc_hosts: true")
    cloudinit("packages:")
    cloudinit("- avahi-daemon")
    cloudinit("apt:")
    cloudinit("  conf: |")
    cloudinit("    Acquire {")
    cloudinit("      Check-Date \"false\";")
    cloudinit("    };")
    cloudinit("")

    orlinit("hostname=" + host)
}

function addUserAndSsh(o, forms, out, firstrun, cloudinit, orlinit) {
    var user = o.userName
    firstrun(0, "FIRSTUSER=`getent passwd 1000 | cut -d: -f1`")
    firstrun(0, "FIRSTUSERHOME=`getent passwd 1000 | cut -d: -f6`")

    cloudinit("users:")
    cloudinit("- name: " + yamlScalar(user))
    cloudinit("  groups: users,adm,dialout,audio,netdev,video,plugdev,cdrom,games,input,gpio,spi,i2c,render,sudo")
    cloudinit("  shell: /bin/bash")

    var pw = ""
    if (o.userSet) {
        if (o.passwordIsCrypted) {
            pw = o.password
        } else {
            pw = forms.crypt(o.password)
            out.savedPasswordCrypt6 = forms.crypt6(o.password)
        }
        cloudinit("  lock_passwd: false")
        cloudinit("  passwd: " + yamlScalar(pw))
        orlinit("userpasswd=" + quoted(out.savedPasswordCrypt6))
    }

    if (o.sshEnabled && o.sshPublicKeyOnly) {
        var keysArgs = ""
        var rows = o.sshKeys || []
        for (var i = 0; i < rows.length; i++) {
            if (rows[i].length > 0)
                keysArgs += " " + quoted(rows[i])
        }
        firstrun(0, "if [ -f " + IMAGER_CUSTOM + " ]; then")
        firstrun(3, IMAGER_CUSTOM + " enable_ssh -k" + keysArgs)
        firstrun(0, "else")
        firstrun(3, "install -o \"$FIRSTUSER\" -m 700 -d \"$FIRSTUSERHOME/.ssh\"")
        firstrun(3, "install -o \"$FIRSTUSER\" -m 600 <(printf '%s\\n'" + keysArgs
                 + ") \"$FIRSTUSERHOME/.ssh/authorized_keys\"")
        firstrun(3, "echo 'PasswordAuthentication no' >>/etc/ssh/sshd_config")
        firstrun(3, "systemctl enable ssh")
        firstrun(0, "fi")
        if (!o.userSet)
            cloudinit("  lock_passwd: true")
        cloudinit("  ssh_authorized_keys:")
        for (var j = 0; j < rows.length; j++) {
            var key = rows[j].trim()
            if (key.length > 0)
                cloudinit("    - " + yamlScalar(key))
        }
        cloudinit("  sudo: ALL=(ALL) NOPASSWD:ALL")
    }
    cloudinit("")

    if (o.sshEnabled)
        addSshKeys(o, orlinit)

    if (o.sshEnabled && !o.sshPublicKeyOnly) {
        cloudinit("ssh_pwauth: true")
        firstrun(0, "if [ -f " + IMAGER_CUSTOM + " ]; then")
        firstrun(3, IMAGER_CUSTOM + " enable_ssh")
        firstrun(0, "else")
        firstrun(3, "systemctl enable ssh")
        firstrun(0, "fi")
    }

    if (o.userSet) {
        firstrun(0, "if [ -f /usr/lib/userconf-pml/userconf ]; then")
        firstrun(3, "/usr/lib/userconf-pml/userconf " + quoted(user) + " " + quoted(pw))
        firstrun(0, "else")
        firstrun(3, "echo \"$FIRSTUSER:\"" + quoted(pw) + " | chpasswd -e")
        firstrun(3, "if [ \"$FIRSTUSER\" != \"" + user + "\" ]; then")
        firstrun(6, "usermod -l \"" + user + "\" \"$FIRSTUSER\"")
        firstrun(6, "usermod -m -d \"/home/" + user + "\" \"" + user + "\"")
        firstrun(6, "groupmod -n \"" + user + "\" \"$FIRSTUSER\"")
        firstrun(6, "if grep -q \"^autologin-user=\" /etc/lightdm/lightdm.conf ; then")
        firstrun(9, "sed /etc/lightdm/lightdm.conf -i -e \"s/^autologin-user=.*/autologin-user="
                 + user + "/\"")
        firstrun(6, "fi")
        firstrun(6, "if [ -f /etc/systemd/system/user@example.com.d/autologin.conf ]; then")
        firstrun(9, "sed /etc/systemd/system/user@example.com.d/autologin.conf -i -e \"s/$FIRSTUSER/"
                 + user + "/\"")
        firstrun(6, "fi")
        firstrun(6, "if [ -f /etc/sudoers.d/010_pml-nopasswd ]; then")
        firstrun(9, "sed -i \"s/^$FIRSTUSER /" + user + " /\" /etc/sudoers.d/010_pml-nopasswd")
        firstrun(6, "fi")
        firstrun(3, "fi")
        firstrun(0, "fi")
        cloudinit("")
    }
}

// The key=value file: "ssh=1", whether a password may log in, and each public key as a key of
// its own (a row may hold several keys, one a line), so that a reader going line by line sees
// each whole.
function addSshKeys(o, orlinit) {
    orlinit("ssh=1")
    orlinit("sshpasswordauth=" + (o.sshPublicKeyOnly ? 0 : 1))
    if (!o.sshPublicKeyOnly)
        return
    var lines = (o.sshKeys || []).join("\n").split(/[\r\n\u0085\u2028\u2029]+/)
    var count = 0
    for (var i = 0; i < lines.length; i++) {
        var key = lines[i].trim()
        if (key.length > 0)
            orlinit("sshkey" + (++count) + "=" + quoted(key))
    }
}

function addWifi(wifi, forms, out, firstrun, orlinit, cmdline) {
    var psk = wifiKey(wifi, forms)
    var open = wifi.password.length === 0
    var wpa = "country=" + wifi.country + "\n"
        + "ctrl_interface=DIR=/var/run/wpa_supplicant GROUP=netdev\n"
        + "ap_scan=1\n"
        + "\n"
        + "update_config=1\n"
        + "network={\n"
        + (wifi.hidden ? "\tscan_ssid=1\n" : "")
        + "\tssid=" + wpaString(wifi.ssid) + "\n"
        + (open ? "\tkey_mgmt=NONE\n" : "\tpsk=" + psk + "\n")
        + "}\n"

    firstrun(0, "if [ -f " + IMAGER_CUSTOM + " ]; then")
    firstrun(3, IMAGER_CUSTOM + " set_wlan " + (wifi.hidden ? " -h " : "") + quoted(wifi.ssid)
             + " " + quoted(psk) + " " + quoted(wifi.country))
    firstrun(0, "else")
    firstrun(0, "cat >/etc/wpa_supplicant/wpa_supplicant.conf <<'WPAEOF'")
    firstrun(0, wpa)
    firstrun(0, "WPAEOF")
    firstrun(3, "chmod 600 /etc/wpa_supplicant/wpa_supplicant.conf")
    firstrun(3, "rfkill unblock wifi")
    firstrun(3, "for filename in /var/lib/systemd/rfkill/*:wlan ; do")
    firstrun(7, "echo 0 > $filename")
    firstrun(3, "done")
    firstrun(0, "fi")

    orlinit("wifiname=" + quoted(wifi.ssid))
    orlinit("wifipasswd=" + quoted(isPassphrase(wifi.password) ? wifi.password : psk))
    orlinit("wificountry=" + quoted(wifi.country))

    out.cloudinitnetwork = "version: 2\n"
        + "wifis:\n"
        + "  renderer: networkd\n"
        + "  wlan0:\n"
        + "    dhcp4: true\n"
        + "    optional: true\n"
        + "    access-points:\n"
        + "      " + yamlQuoted(wifi.ssid) + ":\n"
        + (open ? "" : "        password: " + yamlQuoted(psk) + "\n")
        + (wifi.hidden ? "        hidden: true\n" : "")

    cmdline("cfg80211.ieee80211_regdom=" + wifi.country)
}

function addLocale(locale, firstrun, cloudinit, orlinit) {
    var kbd = "XKBMODEL=\"pc105\"\n"
        + "XKBLAYOUT=\"" + locale.keyboard + "\"\n"
        + "XKBVARIANT=\"\"\n"
        + "XKBOPTIONS=\"\"\n"
    firstrun(0, "if [ -f " + IMAGER_CUSTOM + " ]; then")
    firstrun(3, IMAGER_CUSTOM + " set_keymap " + quoted(locale.keyboard))
    firstrun(3, IMAGER_CUSTOM + " set_timezone " + quoted(locale.timezone))
    firstrun(0, "else")
    firstrun(3, "rm -f /etc/localtime")
    firstrun(3, "echo \"" + locale.timezone + "\" >/etc/timezone")
    firstrun(3, "dpkg-reconfigure -f noninteractive tzdata")
    firstrun(0, "cat >/etc/default/keyboard <<'KBEOF'")
    firstrun(0, kbd)
    firstrun(0, "KBEOF")
    firstrun(3, "dpkg-reconfigure -f noninteractive keyboard-configuration")
    firstrun(0, "fi")

    orlinit("timezone=" + quoted(locale.timezone))
    orlinit("keyboardlayout=" + quoted(locale.keyboard))

    cloudinit("timezone: " + yamlScalar(locale.timezone))
    cloudinit("keyboard:")
    cloudinit("  model: pc105")
    cloudinit("  layout: " + yamlQuoted(locale.keyboard))
}

function addSwitches(o, forms, orlinit) {
    var vnc = o.vnc === true
    orlinit("cryptsetup=" + (o.diskEncrypt ? 1 : 0))
    if (o.diskEncrypt)
        orlinit("diskpasswd=" + quoted(o.diskPassword))
    orlinit("writeimagetommc=" + (o.sdToEmmc ? 1 : 0))
    orlinit("vnc=" + (vnc ? 1 : 0))
    if (vnc)
        orlinit("vncpassword=" + quoted(forms.encrypt_vnc_password(o.vncPassword)))
    orlinit("storagegadget=" + (o.storageGadget ? 1 : 0))
    orlinit("ethernetgadget=" + (o.ethernetGadget ? 1 : 0))
    orlinit("serialgadgets=" + (o.serialGadgets ? 1 : 0))
}
