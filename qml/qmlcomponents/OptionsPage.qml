import QtQuick
import QtQuick.Controls

// A scrollable page of the customization window; its scroll bar shows whenever the page is
// taller than the window.
Flickable {
    id: page
    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        width: 10
        policy: page.contentHeight > page.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
}
