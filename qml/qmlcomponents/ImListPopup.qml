import QtQuick
import QtQuick.Controls

// A list chooser of the main window: 50 pixels in from the left and 25 from the top, 100
// pixels narrower and 50 pixels lower than the window.
ImPopupFrame {
    x: 50
    y: 25
    width: parent ? parent.width - 100 : 0
    height: parent ? parent.height - 50 : 0
    parent: Overlay.overlay
}
