import QtQuick
import QtQuick.Layouts

// A white bold caption over a choice button.
Text {
    color: "white"
    font.family: "Noto Sans"
    font.bold: true
    font.pixelSize: 12
    Layout.fillWidth: true
    Layout.bottomMargin: 4
    elide: Text.ElideRight
    Accessible.ignored: true
}
