import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A text field of the customization window: marked red while its value is refused, the mark
// cleared by editing; its accessible name is the caption it belongs to.
TextField {
    id: control
    property bool indicateError: false
    property string caption

    font.family: "Noto Sans"
    selectByMouse: true
    Layout.fillWidth: true
    Material.accent: indicateError ? Material.Red : Material.Indigo
    Accessible.name: caption
    onTextEdited: indicateError = false
}
