import QtQuick
import QtQuick.Controls

// A list of a chooser: the highlighted row is light steel blue, the scroll bar is 10 pixels
// wide and always shown when the content is taller than the list.
ListView {
    id: list
    // A row chosen by a click or the accessibility press action.
    signal rowChosen(int row)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    keyNavigationWraps: false
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    highlight: Rectangle {
        color: "lightsteelblue"
        radius: 5
    }
    ScrollBar.vertical: ScrollBar {
        width: 10
        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
}
