import QtQuick
import QtQuick.Layouts

// A white line of information across the whole width of the window's lower part.
Text {
    Layout.columnSpan: 3
    color: "white"
    font.family: "Noto Sans"
    font.pixelSize: 18
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
