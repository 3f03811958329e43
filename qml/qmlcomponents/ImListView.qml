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

    // A list that takes the focus with no row highlighted highlights its first, so that Space
    // and Enter choose at once.
    function focusWithRow() {
        if (currentIndex < 0 && count > 0)
            currentIndex = 0
        forceActiveFocus()
    }

    ScrollBar.vertical: ScrollBar {
        width: 10
        policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
}
