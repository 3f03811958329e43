import QtQuick
import QtQuick.Layouts
import "qmlcomponents"

// The job's buttons beside its progress, bound to the job controller (jobController): CANCEL
// WRITE while the image is written, CANCEL VERIFY while it is read back, Next while no job runs.
ColumnLayout {
    id: buttons
    spacing: 0

    readonly property bool busy: jobController.busy
    // Next is there and a write can start.
    readonly property bool canStart: writebutton.visible && writebutton.enabled

    signal next

    ImButton {
        id: cancelwritebutton
        objectName: "cancelwritebutton"
        text: qsTr("CANCEL WRITE")
        visible: buttons.busy && !jobController.verificationStarted
        enabled: jobController.canCancel
        Layout.preferredWidth: 200
        Layout.alignment: Qt.AlignRight
        onClicked: jobController.cancel()
    }
    ImButton {
        id: cancelverifybutton
        objectName: "cancelverifybutton"
        text: qsTr("CANCEL VERIFY")
        visible: buttons.busy && jobController.verificationStarted
        enabled: jobController.canSkipVerification
        Layout.preferredWidth: 200
        Layout.alignment: Qt.AlignRight
        onClicked: jobController.skipVerification()
    }
    ImButton {
        id: writebutton
        objectName: "writebutton"
        text: qsTr("Next")
        visible: !buttons.busy
        enabled: jobController.readyToWrite
        Layout.preferredWidth: 200
        Layout.alignment: Qt.AlignRight
        onClicked: buttons.next()
    }

    function focusCancel() {
        cancelwritebutton.forceActiveFocus()
    }

    // A hidden button keeps no focus: a message box opened next would hand the focus back to it,
    // that is to nothing, and nothing would show where the keys go. The focus goes to Next, or
    // to `fallback` while Next cannot be pressed.
    function moveFocusOffHiddenButtons(fallback) {
        if (busy || !(cancelwritebutton.focus || cancelverifybutton.focus))
            return
        (writebutton.enabled ? writebutton : fallback).forceActiveFocus(Qt.TabFocusReason)
    }
}
