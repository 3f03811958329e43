import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Q5.Imager

// The running job as the window shows it: the phase in words over a progress bar, both bound to
// the job controller (jobController). Shown while a job runs; the area keeps its place in the
// window's grid when nothing runs.
ColumnLayout {
    id: area
    spacing: 4

    readonly property color trackColor: "#d15d7d"
    readonly property color writingAccentColor: "#ffffff"
    readonly property color verifyingAccentColor: "#6cc04a"
    readonly property bool verifying: jobController.state === JobController.Verifying
                                      && jobController.progress >= 0

    Text {
        id: progressText
        objectName: "progressText"
        visible: jobController.busy
        text: jobController.phaseText
        color: "white"
        font.family: "Noto Sans"
        font.bold: true
        font.pointSize: 10
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        visible: jobController.busy
        Layout.fillWidth: true
        indeterminate: jobController.progress < 0
        value: Math.max(0, jobController.progress)
        Material.background: area.trackColor
        Material.accent: area.verifying ? area.verifyingAccentColor : area.writingAccentColor
        Accessible.name: progressText.text
        // The Material track is a shade of the accent colour: draw it in its own.
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 4
            y: (progressBar.height - height) / 2
            height: 4
            color: area.trackColor
        }
    }
}
