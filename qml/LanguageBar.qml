import QtQuick
import QtQuick.Layouts
import "qmlcomponents"

// The language and keyboard choice: the translations and the keyboard layouts.
Rectangle {
    id: bar
    // The keyboard layout can be changed only on a board's own display.
    property bool keyboardEnabled: false

    implicitHeight: languageRow.implicitHeight + 10
    color: "#ffffe3"
    radius: 5

    RowLayout {
        id: languageRow
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Text {
            text: qsTr("Language: ")
            font.family: "Noto Sans"
        }
        ImComboBox {
            objectName: "languageCombo"
            Layout.fillWidth: true
            model: language.languages
            currentIndex: count > 0 ? find(language.currentLanguage) : -1
            Accessible.name: qsTr("Language: ")
            onActivated: language.changeLanguage(currentText)
        }
        Text {
            text: qsTr("Keyboard: ")
            font.family: "Noto Sans"
        }
        ImComboBox {
            objectName: "keyboardCombo"
            Layout.fillWidth: true
            enabled: bar.keyboardEnabled
            model: customizationSettings.keymapLayouts
            currentIndex: count > 0 ? find(language.keyboardLayout) : -1
            Accessible.name: qsTr("Keyboard: ")
            onActivated: language.changeKeyboard(currentText)
        }
    }
}
