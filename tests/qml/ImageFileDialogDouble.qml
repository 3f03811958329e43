import QtQuick

// Stands in for the image file dialog the window is given as "imageFileDialog".
Recorder {
    function reset() { calls = [] }
    function open() { record("open", arguments) }
}
