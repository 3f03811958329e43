import QtQuick

// The red variant of the window's button: white text on red, blue while it has the focus.
ImButton {
    normalColor: "#ad152a"
    focusColor: "#32a0d7"
    textColor: "#ffffff"
}
