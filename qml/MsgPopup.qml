import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qmlcomponents"

// The window's message box: a title, a rich-text message, an optional picture and a row of
// buttons chosen by flags.
ImPopupFrame {
    id: msgpopup

    property string text
    property string imageSource: ""
    property bool continueButton: true
    property bool quitButton: false
    property bool yesButton: false
    property bool noButton: false
    signal yes
    signal no

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 550
    height: body.implicitHeight + 150 + (imageSource.length > 0 ? 240 : 0)

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 10
        spacing: 20

        Image {
            visible: msgpopup.imageSource.length > 0
            source: msgpopup.imageSource
            Layout.preferredWidth: 420
            Layout.preferredHeight: 220
            Layout.alignment: Qt.AlignHCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
            sourceSize.width: 840
            sourceSize.height: 440
        }

        Text {
            id: body
            // A message that starts with a name in Latin letters still reads right to left in a
            // right-to-left language.
            text: (Qt.application.layoutDirection === Qt.RightToLeft ? "\u200F" : "") + msgpopup.text
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            font.family: "Noto Sans"
            font.pointSize: 12
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: msgpopup.text.replace(/<br>/g, " ").replace(/<[^>]*>/g, "")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20

            ImButtonRed {
                id: noButtonItem
                text: qsTr("NO")
                visible: msgpopup.noButton
                onClicked: {
                    msgpopup.close()
                    msgpopup.no()
                }
            }
            ImButtonRed {
                text: qsTr("YES")
                visible: msgpopup.yesButton
                onClicked: {
                    msgpopup.close()
                    msgpopup.yes()
                }
            }
            ImButtonRed {
                text: qsTr("CONTINUE")
                visible: msgpopup.continueButton
                onClicked: msgpopup.close()
            }
            ImButtonRed {
                text: qsTr("QUIT")
                visible: msgpopup.quitButton
                onClicked: Qt.quit()
            }
        }
    }

    // The message takes the focus again once shown: a chooser closing at the same moment
    // hands the focus back to its button when its own closing ends.
    onOpened: body.forceActiveFocus()

    function openPopup() {
        open()
        body.forceActiveFocus()
    }
}
