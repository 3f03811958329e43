import QtQuick

// The caption in front of a field of the customization window: grey while the field is
// disabled, red while the field's value is refused.
Text {
    property Item field
    font.family: "Noto Sans"
    color: !field || !field.enabled ? "grey" : field.indicateError ? "red" : "black"
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
