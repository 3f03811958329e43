import QtQuick

// Stands in for the language the window is given as "language".
Recorder {
    property var languages: ["Deutsch", "English", "עברית"]
    property string currentLanguage: "English"
    property string keyboardLayout: "us"
    property string missingFontNote: ""

    function reset() {
        calls = []
        currentLanguage = "English"
        keyboardLayout = "us"
        missingFontNote = ""
    }

    function changeLanguage(name) { record("changeLanguage", arguments) }
    function changeKeyboard(layout) { record("changeKeyboard", arguments) }
}
