import QtQuick

// A masked field of the customization window; the last typed character stays readable for two
// seconds. On a board's own display the mask is a bullet.
ImTextField {
    property bool bulletMask: false
    echoMode: TextInput.Password
    passwordMaskDelay: 2000
    onBulletMaskChanged: {
        if (bulletMask)
            passwordCharacter = "\u2022"
    }
}
