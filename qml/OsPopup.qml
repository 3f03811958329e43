import QtQuick
import QtQuick.Controls
import "qmlcomponents"
import "oslist.js" as OsList

// The image chooser: the repository list's top level on the first page, each sub-list on a
// further page that starts with "Back". Pages move by code only.
ImListPopup {
    id: popup
    title: qsTr("Operating System")

    // The category whose sub-list is shown; handed to the controller with the image.
    property string categorySelected: ""
    // An entry chosen by a click, a key or the accessibility press action; firstRow tells
    // whether a sub-list it opens starts with its first row highlighted.
    signal entryChosen(var entry, bool firstRow)

    onCloseClicked: goBack()

    ListModel {
        id: osmodel
    }

    Component {
        id: subpageModel
        ListModel {}
    }

    SwipeView {
        id: osswipeview
        objectName: "osswipeview"
        anchors.fill: parent
        interactive: false
        clip: true

        ImListView {
            id: oslist
            objectName: "oslist"
            model: osmodel
            currentIndex: -1
            Accessible.name: qsTr("Operating System")
            delegate: OsDelegate {}
            onRowChosen: function (row) { popup.entryChosen(model.get(row), true) }
            Keys.onSpacePressed: popup.chooseHighlighted(oslist, true)
            Keys.onEnterPressed: popup.chooseHighlighted(oslist, true)
            Keys.onReturnPressed: popup.chooseHighlighted(oslist, true)
            Keys.onRightPressed: popup.openHighlightedSubitems(oslist)
        }
    }

    Component {
        id: subpage

        ImListView {
            id: sublist
            currentIndex: -1
            delegate: OsDelegate {}
            Accessible.name: popup.categorySelected
            onRowChosen: function (row) { popup.entryChosen(model.get(row), true) }
            Keys.onSpacePressed: popup.chooseHighlighted(sublist, false)
            Keys.onEnterPressed: popup.chooseHighlighted(sublist, false)
            Keys.onReturnPressed: popup.chooseHighlighted(sublist, false)
            Keys.onRightPressed: popup.openHighlightedSubitems(sublist)
            Keys.onLeftPressed: popup.leaveSubpage()
        }
    }

    // The top level, replaced by the given (already transformed) entries.
    function fill(entries) {
        osmodel.clear()
        for (var i = 0; i < entries.length; i++)
            osmodel.append(OsList.osEntry(entries[i]))
    }

    function topLevelEntries() {
        return OsList.modelEntries(osmodel)
    }

    // Back to the top level with nothing highlighted and no category.
    function reset() {
        oslist.currentIndex = -1
        osswipeview.setCurrentIndex(0)
        categorySelected = ""
    }

    function focusCurrentList() {
        osswipeview.currentItem.focusWithRow()
    }

    function goBack() {
        if (osswipeview.currentIndex > 0)
            osswipeview.setCurrentIndex(osswipeview.currentIndex - 1)
    }

    function leaveSubpage() {
        goBack()
        categorySelected = ""
        focusCurrentList()
    }

    // Moves through the lists for an entry that opens a page or goes back; false for an entry
    // that is an image or asks for one.
    function navigate(entry, firstRow) {
        if (entry.subitems_json.length > 0) {
            openPage(JSON.parse(entry.subitems_json), firstRow)
            categorySelected = entry.name
        } else if (entry.subitems_url === "internal://back") {
            leaveSubpage()
        } else if (entry.subitems_url.length > 0) {
            console.log("Failure: Backend should have pre-flattened the JSON!")
            showPage(nextPage(), firstRow)
        } else {
            return false
        }
        return true
    }

    // The next page, holding "Back" and the given entries, is shown.
    function openPage(entries, firstRow) {
        var page = nextPage()
        fillPage(page, entries)
        showPage(page, firstRow)
    }

    function chooseHighlighted(list, firstRow) {
        if (list.currentIndex >= 0)
            entryChosen(list.model.get(list.currentIndex), firstRow)
    }

    function openHighlightedSubitems(list) {
        if (list.currentIndex < 0)
            return
        var entry = list.model.get(list.currentIndex)
        if (OsList.hasSubitems(entry))
            entryChosen(entry, true)
    }

    // The page after the current one, created when it does not exist yet.
    function nextPage() {
        var index = osswipeview.currentIndex + 1
        if (index >= osswipeview.count)
            osswipeview.addItem(subpage.createObject(osswipeview, {model: subpageModel.createObject(osswipeview)}))
        return osswipeview.itemAt(index)
    }

    function showPage(page, firstRow) {
        page.currentIndex = firstRow ? 0 : -1
        osswipeview.setCurrentIndex(osswipeview.currentIndex + 1)
        page.forceActiveFocus()
    }

    function fillPage(page, entries) {
        page.model.clear()
        page.model.append(backEntry())
        for (var i = 0; i < entries.length; i++) {
            var entry = entries[i]
            if (entry.subitems) {
                entry.subitems_json = JSON.stringify(entry.subitems)
                delete entry.subitems
            }
            page.model.append(OsList.osEntry(entry))
        }
    }

    function backEntry() {
        return OsList.osEntry({
            name: qsTr("Back"),
            description: qsTr("Go back to main menu"),
            icon: "icons/ic_chevron_left_40px.svg",
            subitems_url: "internal://back"
        })
    }
}
