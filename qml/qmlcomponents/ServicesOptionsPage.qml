import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The Services page of the customization window: SSH with its authorized keys, VNC and the USB
// gadgets. The SSH choices set the user of the General page, given as `generalPage`.
OptionsPage {
    id: page

    required property GeneralOptionsPage generalPage
    property bool vncAvailable: true

    property alias chkSSH: chkSSH
    property alias radioPasswordAuthentication: radioPasswordAuthentication
    property alias radioPubKeyAuthentication: radioPubKeyAuthentication
    property alias sshKeygenButton: sshKeygenButton
    property alias chkVnc: chkVnc
    property alias vncRequired: vncRequired
    property alias fieldVncPassword: fieldVncPassword
    property alias chkStorageGadget: chkStorageGadget
    property alias chkEthernetGadget: chkEthernetGadget
    property alias chkSerialGadgets: chkSerialGadgets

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
                    generalPage.chkSetUser.checked = true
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
                        generalPage.chkSetUser.checked = true
                }
            }
            ImRadioButton {
                id: radioPubKeyAuthentication
                objectName: "radioPubKeyAuthentication"
                text: qsTr("Allow public-key authentication only")
                onCheckedChanged: {
                    if (checked && generalPage.fieldUserName.text === "pml" && generalPage.fieldUserPassword.text.length === 0)
                        generalPage.chkSetUser.checked = false
                }
            }
            Text {
                text: qsTr("Set authorized_keys for '%1':").arg(generalPage.fieldUserName.text)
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
                    onClicked: page.addPublicKeyRow("")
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
                        page.addPublicKeyRow(customizationSettings.defaultPublicKey)
                    }
                }
            }
        }

        ImCheckBox {
            id: chkVnc
            objectName: "chkVnc"
            text: qsTr("Enable VNC")
            visible: page.vncAvailable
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
            visible: page.vncAvailable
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

    function addPublicKeyRow(key) {
        publicKeyModel.append({publicKey: key})
    }

    function publicKeyTexts() {
        var texts = []
        for (var i = 0; i < publicKeyModel.count; i++)
            texts.push(publicKeyModel.get(i).publicKey)
        return texts
    }
}
