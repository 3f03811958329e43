import QtQuick
import QtQuick.Layouts
import "qmlcomponents"

// The language and keyboard choice: the controller's translations and keyboard layouts.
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
            model: imageWriter.getTranslations()
            Accessible.name: qsTr("Language: ")
            Component.onCompleted: currentIndex = find(imageWriter.getCurrentLanguage())
            onActivated: imageWriter.changeLanguage(currentText)
        }
        Text {
            text: qsTr("Keyboard: ")
            font.family: "Noto Sans"
        }
        ImComboBox {
            objectName: "keyboardCombo"
            Layout.fillWidth: true
            enabled: bar.keyboardEnabled
            model: imageWriter.getKeymapLayoutList()
            Accessible.name: qsTr("Keyboard: ")
            Component.onCompleted: currentIndex = find(imageWriter.getCurrentKeyboard())
            onActivated: imageWriter.changeKeyboard(currentText)
        }
    }
}
