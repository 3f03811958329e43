import QtQuick
import QtQuick.Layouts

// An editable list of the customization window: an entry of the list or any text its validator
// accepts; marked red while its value is refused, the mark cleared by editing.
ImComboBox {
    id: control
    property bool indicateError: false
    property string caption

    editable: true
    Layout.fillWidth: true
    Accessible.name: caption

    Connections {
        target: control.contentItem
        ignoreUnknownSignals: true
        function onTextEdited() {
            control.indicateError = false
        }
    }

    // Selects the entry that reads `value`, or shows `value` as typed text when there is none.
    function choose(value) {
        var index = find(value)
        if (index >= 0) {
            currentIndex = index
        } else {
            currentIndex = -1
            editText = value
        }
    }
}
