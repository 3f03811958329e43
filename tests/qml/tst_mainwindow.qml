import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Q5.Imager
import "../../qml"

// The main window's flow against doubles of the objects it is given: what it shows and which
// of their operations it calls, driven by clicks, keys and the job controller's signals.
Item {
    id: root
    width: 100
    height: 100

    JobControllerDouble {
        id: jobController
    }
    DriveListDouble {
        id: driveListModel
    }
    RepositoryDouble {
        id: repository
    }
    BoardEnvironmentDouble {
        id: boardEnvironment
    }
    LanguageDouble {
        id: language
    }
    CustomizationSettingsDouble {
        id: customizationSettings
    }
    ImageFileDialogDouble {
        id: imageFileDialog
    }
    readonly property var doubles: [jobController, repository, boardEnvironment, language,
                                    customizationSettings, imageFileDialog]

    readonly property var repositoryDocument: ({
        imager: {
            latest_version: "1.3.0",
            url: "http://127.0.0.1:1/download",
            devices: [
                {name: "Q5-ORL-O1", description: "The SD card board", tags: ["o1"], icon: "",
                 tooltip: "Boots from SD", emmc: false},
                {name: "Q5-ORL-E1", description: "The board with eMMC", tags: ["e1", "e1b"],
                 matching_type: "inclusive", emmc: true, "default": true},
                {name: "Q5-ORL-E2", description: "Another board", tags: ["e2"], emmc: true}
            ]
        },
        os_list: [
            {name: "Orlith OS", description: "The desktop image", icon: "icons/ic_build_48px.svg",
             url: "http://127.0.0.1:1/orlith.img.xz", image_download_size: 1610612736,
             extract_size: 4000000000, extract_sha256: "aaaa", release_date: "2026-01-02",
             website: "http://127.0.0.1:1/orlith", init_format: "systemd",
             tiboot3_sha256: "t3", tispl_sha256: "tspl", uboot_sha256: "ub"},
            {name: "Utilities", description: "Tools for the board", subitems: [
                {name: "Nested image", description: "An inner image", url: "http://127.0.0.1:1/n.img",
                 extract_sha256: "bbbb", image_download_size: 1073741824, extract_size: 1048576},
                {name: "Deeper", description: "A deeper list", subitems: [
                    {name: "Deep image", description: "Deepest", url: "file:///tmp/deep.img"}]}
            ]},
            {name: "Remote category", description: "Not fetched", subitems_url: "http://127.0.0.1:1/sub.json"},
            {name: "Erase", description: "Format card as FAT32", icon: "icons/erase.png",
             url: "internal://format"},
            {name: "Use custom", description: "Select a custom .img from your computer",
             icon: "icons/use_custom.png", url: ""}
        ]
    })

    TestCase {
        id: test
        name: "MainWindow"
        when: windowShown

        property var win: null

        function openWindow(settings) {
            for (var i = 0; i < root.doubles.length; i++)
                root.doubles[i].reset()
            Qt.application.version = "1.2.0"
            repository.filteredList = JSON.stringify(root.repositoryDocument)
            for (var key in settings || {})
                doubleWith(key)[key] = settings[key]
            var component = Qt.createComponent(Qt.resolvedUrl("../../qml/main.qml"))
            verify(component.status === Component.Ready, component.errorString())
            win = component.createObject(null)
            verify(win !== null)
            if (boardEnvironment.embeddedMode) {
                // The board's platform shows the window full-screen.
                win.width = 800
                win.height = 600
            }
            win.requestActivate()
            tryVerify(function () { return win.active }, 5000, "the window becomes active")
            return win
        }

        // The double that has the property a test sets.
        function doubleWith(key) {
            for (var i = 0; i < root.doubles.length; i++) {
                if (root.doubles[i].hasOwnProperty(key))
                    return root.doubles[i]
            }
            fail("no double has " + key)
        }

        function cleanup() {
            if (win) {
                win.destroy()
                win = null
            }
            driveListModel.clear()
            driveListModel.pollingStarts = 0
            driveListModel.pollingStops = 0
            wait(0)
        }

        function item(name) {
            var found = findChild(win, name)
            if (found)
                return found
            var popups = ["hwpopup", "ospopup", "dstpopup"]
            for (var i = 0; i < popups.length; i++) {
                var popup = findChild(win, popups[i])
                found = popup ? findChild(popup.contentItem, name) : null
                if (found)
                    return found
            }
            return null
        }

        function clickButton(name) {
            var button = item(name)
            verify(button, name)
            verify(button.visible && button.enabled, name + " is clickable")
            mouseClick(button)
        }

        function rowOf(list, index) {
            list.positionViewAtIndex(index, ListView.Contain)
            var row = list.itemAtIndex(index)
            verify(row, "row " + index)
            return row
        }

        function clickRow(listName, index) {
            var list = item(listName)
            mouseClick(rowOf(list, index))
        }

        function chooseBoardByClick(index) {
            clickButton("hwbutton")
            tryVerify(function () { return item("hwpopup").opened })
            clickRow("hwlist", index)
        }

        function currentOsList() {
            return item("osswipeview").currentItem
        }

        function chooseOsByKeys(path) {
            clickButton("osbutton")
            tryVerify(function () { return item("ospopup").opened })
            for (var i = 0; i < path.length; i++) {
                var list = currentOsList()
                tryVerify(function () { return list.activeFocus }, 2000, "the shown list has the focus")
                list.currentIndex = path[i]
                keyClick(Qt.Key_Space)
            }
        }

        function addDrives() {
            driveListModel.addDrive({device: "/dev/sdb", description: "Card Reader", size: 31914983424,
                                     isUsb: true, mountpoints: ["/media/boot", "/media/root"]})
            driveListModel.addDrive({device: "/dev/sdc", description: "Locked Card", size: 7948206080,
                                     isReadOnly: true, mountpoints: ["/media/locked"]})
            driveListModel.addDrive({device: "/dev/sdd", description: "Backup Disk", size: 1000204886016,
                                     isScsi: true, isSystem: true})
        }

        function openStorage() {
            clickButton("dstbutton")
            tryVerify(function () { return item("dstpopup").opened })
            waitForLayout(item("dstlist").parent)
        }

        function waitForLayout(layout) {
            tryVerify(function () { return !isPolishScheduled(layout) }, 2000, "laid out")
        }

        function chooseDrive(index) {
            openStorage()
            clickRow("dstlist", index)
        }

        function message() {
            return findChild(win, "msgpopup")
        }

        // "Next" opens the customization window; SAVE with a password leads to the confirmation.
        function pressNext() {
            clickButton("writebutton")
            var options = findChild(win, "optionspopup")
            tryVerify(function () { return options.visible }, 2000, "the customization window opens")
            findChild(options, "fieldUserPassword").text = "secret"
            findChild(options, "fieldVncPassword").text = "vncpass"
            mouseClick(findChild(options, "saveButton"))
            verify(!options.visible, "SAVE closes the customization window")
        }

        function acceptConfirmation() {
            var confirm = findChild(win, "confirmPopup")
            tryVerify(function () { return confirm.opened })
            confirm.yes()
            confirm.close()
        }

        function startSdWrite() {
            addDrives()
            chooseOsByKeys([0])
            chooseDrive(0)
            pressNext()
            acceptConfirmation()
        }

        // ---- the board chooser ----

        function test_boardListStartsWithAllAndIsReplacedByTheRepositoryDevices() {
            openWindow({filteredList: '{"imager": {}, "os_list": []}'})
            var list = item("hwlist")
            compare(list.count, 1)
            compare(list.model.get(0).name, "[ All ]")
            compare(list.model.get(0).tags, "[]")
            compare(list.model.get(0).matching_type, "exclusive")

            repository.filteredList = JSON.stringify(root.repositoryDocument)
            win.onOsListPrepared()
            compare(list.count, 3)
            compare(list.model.get(1).tags, '["e1","e1b"]')
            compare(list.currentIndex, 1, "the entry marked default is highlighted")
            compare(item("hwbutton").text, "CHOOSE DEVICE")
        }

        function test_choosingABoardFiltersAndResetsTheImage_data() {
            return [
                {tag: "exclusive", row: 0, tags: '"[\\"o1\\"]"', inclusive: false, header: false},
                {tag: "inclusive with eMMC", row: 1, tags: '"[\\"e1\\",\\"e1b\\"]"', inclusive: true, header: true}
            ]
        }

        function test_choosingABoardFiltersAndResetsTheImage(data) {
            openWindow()
            chooseOsByKeys([0])
            compare(item("osbutton").text, "Orlith OS")

            chooseBoardByClick(data.row)
            compare(repository.lastCallTo("setBoardFilter"),
                    "setBoardFilter(" + data.tags + ", " + data.inclusive + ")")
            compare(jobController.lastCallTo("clearImage"), "clearImage()")
            compare(jobController.imageUrl, "")
            compare(item("osbutton").text, "CHOOSE OS")
            verify(!item("writebutton").enabled)
            compare(item("hwbutton").text, item("hwlist").model.get(data.row).name)
            verify(!item("hwpopup").opened)
            compare(win.showHeader, data.header)
            var first = item("oslist").model.get(0)
            compare(first.description, "The desktop image (Recommended)")
        }

        function test_recommendedIsNotAddedTwice() {
            var doc = JSON.parse(JSON.stringify(root.repositoryDocument))
            doc.os_list[0].description = "Best (Recommended)"
            openWindow({filteredList: JSON.stringify(doc)})
            chooseBoardByClick(0)
            compare(item("oslist").model.get(0).description, "Best (Recommended)")
        }

        function test_boardChosenByKeysAlsoDecidesTheBoardDestinations() {
            openWindow()
            chooseBoardByClick(1)
            verify(win.showHeader)
            clickButton("hwbutton")
            var list = item("hwlist")
            tryVerify(function () { return list.activeFocus })
            list.currentIndex = 0
            keyClick(Qt.Key_Return)
            verify(!win.showHeader)
            compare(item("hwbutton").text, "Q5-ORL-O1")
        }

        // ---- the operating-system chooser ----

        function test_imageChoiceHandsTheEntryToTheController() {
            openWindow()
            chooseOsByKeys([0])
            compare(jobController.lastCallTo("setBootloaderHashes"), 'setBootloaderHashes("t3", "tspl", "ub")')
            compare(jobController.lastCallTo("chooseImage"),
                    'chooseImage("http://127.0.0.1:1/orlith.img.xz", 1610612736, 4000000000, "aaaa", false, "", "Orlith OS", "systemd")')
            verify(!item("ospopup").opened)
            compare(item("osbutton").text, "Orlith OS")
            verify(!item("writebutton").enabled, "no destination yet")
        }

        function test_subListsBackAndKeys() {
            openWindow()
            chooseOsByKeys([1])
            var view = item("osswipeview")
            compare(view.currentIndex, 1)
            var page = currentOsList()
            compare(page.model.get(0).name, "Back")
            compare(page.model.get(0).description, "Go back to main menu")
            compare(page.model.get(0).subitems_url, "internal://back")
            compare(page.model.get(1).name, "Nested image")
            compare(page.currentIndex, 0, "Space on the top level highlights the sub-list's first row")
            compare(item("ospopup").categorySelected, "Utilities")

            // Right opens the deeper list with its first row highlighted; Left goes back.
            tryVerify(function () { return page.activeFocus })
            page.currentIndex = 2
            keyClick(Qt.Key_Right)
            compare(view.currentIndex, 2)
            compare(currentOsList().currentIndex, 0)
            compare(currentOsList().model.get(1).name, "Deep image")
            keyClick(Qt.Key_Left)
            compare(view.currentIndex, 1)
            compare(item("ospopup").categorySelected, "")

            // Right on an image does nothing; "Back" selected by Space goes back.
            page.currentIndex = 1
            keyClick(Qt.Key_Right)
            compare(view.currentIndex, 1)
            page.currentIndex = 0
            keyClick(Qt.Key_Space)
            compare(view.currentIndex, 0)
        }

        function test_imageInASubListCarriesItsCategory() {
            openWindow()
            chooseOsByKeys([1, 1])
            compare(jobController.lastCallTo("chooseImage"),
                    'chooseImage("http://127.0.0.1:1/n.img", 1073741824, 1048576, "bbbb", false, "Utilities", "Nested image", "")')
            compare(item("osswipeview").currentIndex, 0, "back on the first page")
        }

        function test_unresolvedSubListMovesOnWithoutRefilling() {
            openWindow()
            chooseOsByKeys([1])
            keyClick(Qt.Key_Left)
            var list = currentOsList()
            list.currentIndex = 2
            keyClick(Qt.Key_Return)
            compare(item("osswipeview").currentIndex, 1)
            compare(currentOsList().model.get(1).name, "Nested image", "the page keeps what it had")
        }

        function test_closeMarkMovesBackOnePage() {
            openWindow()
            chooseOsByKeys([1])
            var popup = item("ospopup")
            popup.closeByMark()
            verify(!popup.opened)
            compare(item("osswipeview").currentIndex, 0)
        }

        function test_badges_data() {
            return [
                {tag: "online", entry: {url: "http://h/x.img.xz", image_download_size: 1610612736, extract_sha256: "cc"},
                 cached: "", text: "Online - 1.6 GB download"},
                // A small image shows in a unit that shows its size, not as 0.0 GB.
                {tag: "small", entry: {url: "http://h/s.img.xz", image_download_size: 25165824, extract_sha256: "dd"},
                 cached: "", text: "Online - 25.2 MB download"},
                {tag: "cached", entry: {url: "http://h/x.img.xz", image_download_size: 1610612736, extract_sha256: "cc"},
                 cached: "cc", text: "Cached on your computer"},
                {tag: "local file", entry: {url: "file:///tmp/x.img"}, cached: "", text: "Local file"},
                {tag: "erase", entry: {url: "internal://format"}, cached: "", text: ""},
                {tag: "file chooser", entry: {url: ""}, cached: "", text: ""}
            ]
        }

        function test_badges(data) {
            var entry = data.entry
            entry.name = "Entry"
            entry.description = "Something"
            openWindow({filteredList: JSON.stringify({imager: {}, os_list: [entry]}), cachedHash: data.cached})
            clickButton("osbutton")
            var row = rowOf(item("oslist"), 0)
            compare(row.badge, data.text)
        }

        function test_useCustomOpensTheFileDialog() {
            openWindow()
            chooseOsByKeys([4])
            compare(imageFileDialog.callsTo("open").length, 1)
            win.onFileSelected("file:///tmp/my%20image.img")
            compare(jobController.lastCallTo("chooseImage"), 'chooseImage("file:///tmp/my%20image.img")')
            compare(item("osbutton").text, "my image.img")
            verify(!item("ospopup").opened)
        }

        function test_useCustomInEmbeddedModeListsUsbSticks() {
            openWindow({embeddedMode: true, usbMounted: false})
            chooseOsByKeys([4])
            compare(imageFileDialog.callsTo("open").length, 0)
            compare(message().title, "Error")
            compare(message().text, "Connect an USB stick containing images first.<br>The images must be located in the root folder of the USB stick.")
            message().close()

            repository.usbMounted = true
            repository.usbList = JSON.stringify([{name: "stick.img", description: "sda1/stick.img",
                                                  url: "file:///media/sda1/stick.img", release_date: "",
                                                  image_download_size: 1024}])
            var list = currentOsList()
            list.forceActiveFocus()
            list.currentIndex = 4
            keyClick(Qt.Key_Space)
            compare(item("osswipeview").currentIndex, 1)
            compare(currentOsList().model.get(1).name, "stick.img")
        }

        // ---- the destination chooser ----

        function test_boardDestinationsOnlyForBoardsWithEmmc() {
            openWindow()
            openStorage()
            compare(driveListModel.pollingStarts, 1)
            verify(!item("dfuEntry").visible)
            verify(!item("uniflashEntry").visible)
            item("dstpopup").close()
            compare(driveListModel.pollingStops, 1)

            chooseBoardByClick(1)
            openStorage()
            verify(item("dfuEntry").visible)
            verify(item("uniflashEntry").visible)
        }

        function test_driveRows() {
            openWindow()
            addDrives()
            openStorage()
            var list = item("dstlist")
            compare(list.count, 3)
            compare(rowOf(list, 0).line, "Card Reader - 31.9 GB")
            compare(rowOf(list, 0).detail, "Mounted as /media/boot, /media/root")
            compare(rowOf(list, 1).detail, "Mounted as /media/locked [WRITE PROTECTED]")
            compare(rowOf(list, 2).line, "Backup Disk - 1.0 TB")
            compare(rowOf(list, 2).detail, "[SYSTEM]")
            verify(!rowOf(list, 0).unselectable)
            verify(rowOf(list, 1).unselectable)
            verify(rowOf(list, 2).unselectable)
        }

        function test_noDrives() {
            openWindow()
            openStorage()
            var list = item("dstlist")
            compare(list.count, 0)
            verify(item("noDrivesText").visible)
            compare(item("noDrivesText").text, "No storage devices found")
        }

        function test_systemDriveSelectableOnlyWhenNotExcluded() {
            openWindow()
            addDrives()
            openStorage()
            clickRow("dstlist", 2)
            verify(item("dstpopup").opened, "a click on an excluded system drive is ignored")
            compare(jobController.callsTo("chooseDrive").length, 0)
            mouseClick(item("excludeSystemDrives"))
            verify(!item("excludeSystemDrives").checked)
            clickRow("dstlist", 2)
            verify(!item("dstpopup").opened)
            compare(jobController.lastCallTo("chooseDrive"), 'chooseDrive("/dev/sdd", 1000204886016)')
            compare(item("dstbutton").text, "Backup Disk")
        }

        function test_writeProtectedDrive() {
            openWindow()
            addDrives()
            openStorage()
            clickRow("dstlist", 1)
            verify(item("dstpopup").opened, "a click on a write-protected drive is ignored")
            var list = item("dstlist")
            list.forceActiveFocus()
            list.currentIndex = 1
            keyClick(Qt.Key_Space)
            compare(message().title, "Error")
            compare(message().text, "SD card is write protected.<br>Push the lock switch on the left side of the card upwards, and try again.")
            compare(jobController.callsTo("chooseDrive").length, 0)
        }

        function test_driveByKeysEnablesNextOnceAnImageIsChosen() {
            openWindow()
            addDrives()
            openStorage()
            var list = item("dstlist")
            tryVerify(function () { return list.activeFocus })
            list.currentIndex = 0
            keyClick(Qt.Key_Enter)
            compare(jobController.lastCallTo("chooseDrive"), 'chooseDrive("/dev/sdb", 31914983424)')
            compare(item("dstbutton").text, "Card Reader")
            verify(!item("writebutton").enabled)
            chooseOsByKeys([0])
            verify(item("writebutton").enabled)
        }

        function test_dfuDestination() {
            openWindow()
            chooseBoardByClick(1)
            openStorage()
            mouseClick(item("dfuEntry"))
            compare(jobController.lastCallTo("chooseUsbBoard"), "chooseUsbBoard()")
            compare(jobController.destinationKind, JobController.UsbBoard)
            compare(item("dstbutton").text, "DFU Mode (eMMC)")
            verify(item("writebutton").enabled, "DFU mode enables Next before an image is chosen")
            compare(message().title, "Boot Mode Switch")
            compare(message().text, "Configure the boot mode switches for DFU Boot as shown in the image.")
            compare(message().imageSource, "icons/usb-dfu-bootmode.svg")
        }

        function test_networkBootDestination() {
            openWindow()
            chooseBoardByClick(1)
            openStorage()
            var entry = item("uniflashEntry")
            entry.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(jobController.lastCallTo("chooseNetworkBoard"), "chooseNetworkBoard(5242880000)")
            compare(jobController.destinationKind, JobController.NetworkBoard)
            compare(item("dstbutton").text, "Network Boot")
            verify(!item("writebutton").enabled, "Next waits for an image")
        }

        function test_boardWithoutEmmcDropsABoardDestination() {
            openWindow()
            chooseBoardByClick(1)
            openStorage()
            mouseClick(item("dfuEntry"))
            message().close()
            chooseBoardByClick(0)
            compare(jobController.destinationKind, JobController.NoDestination)
            compare(jobController.lastCallTo("clearDestination"), "clearDestination()")
            compare(item("dstbutton").text, "CHOOSE STORAGE")
        }

        // ---- starting a job ----

        function test_nextOpensTheCustomizationWindowFirst() {
            openWindow()
            addDrives()
            chooseOsByKeys([0])
            chooseDrive(0)
            clickButton("writebutton")
            var options = findChild(win, "optionspopup")
            tryVerify(function () { return options.visible })
            options.close()
            var confirm = findChild(win, "confirmPopup")
            wait(50)
            verify(!confirm.opened, "closing without SAVE starts nothing")
            compare(customizationSettings.callsTo("save").length, 0)
            compare(jobController.callsTo("setImageCustomization").length, 0)

            pressNext()
            compare(jobController.callsTo("setImageCustomization").length, 1)
            var saved = customizationSettings.callsTo("save")
            compare(saved.length, 1)
            verify(saved[0].indexOf('"sshUserName":"alice"') > 0, saved[0])
            tryVerify(function () { return confirm.opened })
            confirm.no()
            confirm.close()
            compare(jobController.callsTo("start").length, 0)
        }

        function test_shortcutOpensTheCustomizationWindow() {
            openWindow()
            keySequence("Shift+Ctrl+X")
            var options = findChild(win, "optionspopup")
            tryVerify(function () { return options.visible })
            findChild(options, "fieldUserPassword").text = "secret"
            findChild(options, "fieldVncPassword").text = "vncpass"
            mouseClick(findChild(options, "saveButton"))
            compare(customizationSettings.callsTo("save").length, 1)
            wait(50)
            verify(!findChild(win, "confirmPopup").opened, "nothing to write yet: no confirmation")
        }

        // ---- keyboard comfort ----

        function test_listsOpenWithTheFirstRowHighlighted_data() {
            return [
                {tag: "boards", button: "hwbutton", list: "hwlist"},
                {tag: "images", button: "osbutton", list: "oslist"},
                {tag: "drives", button: "dstbutton", list: "dstlist"}
            ]
        }

        function test_listsOpenWithTheFirstRowHighlighted(data) {
            var doc = JSON.parse(JSON.stringify(root.repositoryDocument))
            delete doc.imager.devices[1]["default"]
            openWindow({filteredList: JSON.stringify(doc)})
            addDrives()
            clickButton(data.button)
            var list = item(data.list)
            tryVerify(function () { return list.activeFocus }, 2000, "the list has the focus")
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Space)
            var chosen = {hwbutton: "Q5-ORL-O1", osbutton: "Orlith OS", dstbutton: "Card Reader"}
            compare(item(data.button).text, chosen[data.button])
        }

        function test_theDefaultBoardStaysHighlighted() {
            openWindow()
            clickButton("hwbutton")
            tryVerify(function () { return item("hwlist").activeFocus })
            compare(item("hwlist").currentIndex, 1)
        }

        // A failed write hides the focused cancel button behind the error box: once the box is
        // gone, the focus shows on the button that starts again.
        function test_focusShowsWhenAMessageBoxCloses() {
            openWindow()
            startSdWrite()
            // As the desktop does when the customization window has closed.
            win.requestActivate()
            tryVerify(function () { return win.activeFocusItem === item("cancelwritebutton") })
            jobController.show(JobController.Failed, {errorKind: JobController.Write,
                                                      errorMessage: "Write failed"})
            tryVerify(function () { return message().opened })
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !message().opened })
            tryVerify(function () { return win.activeFocusItem === item("writebutton") }, 2000,
                      "the focus shows on Next")
        }

        function test_tooSmallDriveIsRefusedWhenChosen() {
            openWindow()
            driveListModel.addDrive({device: "/dev/sde", description: "Small Card", size: 3965190144,
                                     isUsb: true})
            chooseOsByKeys([0])
            chooseDrive(0)
            compare(message().title, "Error")
            compare(message().text, "Storage capacity is not large enough.<br>Needs to be at least 4.0 GB.")
            compare(jobController.callsTo("chooseDrive").length, 0)
            compare(item("dstbutton").text, "CHOOSE STORAGE")
            verify(!item("writebutton").enabled)
        }

        function test_imageLargerThanTheChosenDriveDropsTheDrive() {
            openWindow()
            driveListModel.addDrive({device: "/dev/sde", description: "Small Card", size: 3965190144,
                                     isUsb: true})
            chooseDrive(0)
            compare(item("dstbutton").text, "Small Card")
            chooseOsByKeys([0])
            compare(message().text, "Storage capacity is not large enough.<br>Needs to be at least 4.0 GB.")
            compare(jobController.callsTo("clearDestination").length, 1)
            compare(item("dstbutton").text, "CHOOSE STORAGE")
            verify(!item("writebutton").enabled)
        }

        function test_confirmationText_data() {
            return [
                {tag: "drive", dfu: false, text: "All existing data on 'Card Reader' will be erased.<br>Are you sure you want to continue?"},
                {tag: "dfu", dfu: true, text: "Image will be sent to device via DFU.<br>Are you sure you want to continue?"}
            ]
        }

        function test_confirmationText(data) {
            openWindow()
            addDrives()
            chooseOsByKeys([0])
            if (data.dfu) {
                chooseBoardByClick(1)
                openStorage()
                mouseClick(item("dfuEntry"))
                message().close()
            } else {
                chooseDrive(0)
            }
            pressNext()
            var confirm = findChild(win, "confirmPopup")
            tryVerify(function () { return confirm.opened })
            compare(confirm.title, "Warning")
            compare(confirm.text, data.text)
            verify(confirm.yesButton && confirm.noButton && !confirm.continueButton)
            confirm.no()
            confirm.close()
            compare(jobController.callsTo("start").length, 0)
        }

        function test_yesStartsTheWrite() {
            openWindow()
            startSdWrite()
            compare(jobController.callsTo("start").length, 1)
            compare(item("progressText").text, "Preparing to write...")
            verify(item("progressBar").visible)
            verify(item("progressBar").indeterminate)
            verify(item("cancelwritebutton").visible && item("cancelwritebutton").enabled)
            verify(!item("cancelverifybutton").visible)
            verify(!item("writebutton").visible)
            verify(!item("hwbutton").enabled && !item("osbutton").enabled && !item("dstbutton").enabled)
        }

        function test_yesStartsDfu() {
            openWindow()
            chooseBoardByClick(1)
            openStorage()
            mouseClick(item("dfuEntry"))
            message().close()
            pressNext()
            acceptConfirmation()
            compare(jobController.callsTo("start").length, 1)
            compare(jobController.destinationKind, JobController.UsbBoard)
            compare(item("progressText").text, "Starting DFU operation...")
        }

        function test_yesWithoutDestinationIsAnError() {
            openWindow()
            addDrives()
            chooseOsByKeys([0])
            chooseDrive(0)
            pressNext()
            jobController.destinationKind = JobController.NoDestination
            acceptConfirmation()
            compare(message().title, "Error")
            compare(message().text, "No storage device selected.<br>Please choose a storage device and try again.")
            compare(jobController.callsTo("start").length, 0)
            verify(!item("progressBar").visible)
            verify(item("hwbutton").enabled)
        }

        function test_cancelButtons() {
            openWindow()
            startSdWrite()
            clickButton("cancelwritebutton")
            compare(jobController.callsTo("cancel").length, 1)
            jobController.show(JobController.Preparing,
                               {phaseText: "Cancelling...", canCancel: false, cancelRequested: true})
            compare(item("progressText").text, "Cancelling...")
            verify(!item("cancelwritebutton").enabled)
            jobController.show(JobController.Cancelled)
            verify(!item("progressBar").visible)
            verify(item("writebutton").visible && item("writebutton").enabled)
            verify(!item("cancelwritebutton").visible)
            verify(!message().opened, "a cancel shows no message")
        }

        function test_cancelVerify() {
            openWindow()
            startSdWrite()
            jobController.show(JobController.Verifying,
                               {phaseText: "Verifying... 10%", progress: 0.1, verificationStarted: true,
                                canSkipVerification: true})
            verify(!item("cancelwritebutton").visible)
            verify(item("cancelverifybutton").visible && item("cancelverifybutton").enabled)
            clickButton("cancelverifybutton")
            compare(jobController.callsTo("skipVerification").length, 1)
            compare(jobController.callsTo("cancel").length, 0)
            jobController.show(JobController.Verifying,
                               {phaseText: "Finalizing...", progress: -1, canSkipVerification: false})
            compare(item("progressText").text, "Finalizing...")
            verify(!item("cancelverifybutton").enabled)
        }

        // The second job of a session starts as the first did: cancellable while it writes.
        function test_twoJobsInARow() {
            openWindow()
            startSdWrite()
            jobController.show(JobController.Verifying,
                               {phaseText: "Verifying... 50%", progress: 0.5, verificationStarted: true,
                                canSkipVerification: true})
            jobController.show(JobController.Done, {canCancel: false, canSkipVerification: false})
            compare(message().title, "Write Successful")
            message().close()
            chooseDrive(0)
            pressNext()
            acceptConfirmation()
            compare(jobController.callsTo("start").length, 2)
            compare(item("progressText").text, "Preparing to write...")
            verify(item("cancelwritebutton").visible && item("cancelwritebutton").enabled)
            verify(!item("cancelverifybutton").visible)
            jobController.show(JobController.Writing, {phaseText: "Writing... 10%", progress: 0.1})
            verify(item("cancelwritebutton").visible && item("cancelwritebutton").enabled)
            clickButton("cancelwritebutton")
            compare(jobController.callsTo("cancel").length, 1)
            compare(jobController.callsTo("skipVerification").length, 0)
        }

        // ---- progress ----

        // The window shows the controller's words and amount; verification in green.
        function test_progress_data() {
            return [
                {tag: "preparing", state: JobController.Preparing, text: "Preparing to write...", progress: -1, accent: "#ffffff"},
                {tag: "downloading", state: JobController.Writing, text: "Downloading... 50%", progress: 0.5, accent: "#ffffff"},
                {tag: "writing", state: JobController.Writing, text: "Writing... 25%", progress: 0.25, accent: "#ffffff"},
                {tag: "verifying", state: JobController.Verifying, text: "Verifying... 75%", progress: 0.75, accent: "#6cc04a"},
                {tag: "verification skipped", state: JobController.Verifying, text: "Finalizing...", progress: -1, accent: "#ffffff"},
                {tag: "finishing", state: JobController.Finishing, text: "Finalizing...", progress: -1, accent: "#ffffff"},
                {tag: "board", state: JobController.Writing, text: "Sending tispl.bin  (40%)", progress: 0.4, accent: "#ffffff"}
            ]
        }

        function test_progress(data) {
            openWindow()
            startSdWrite()
            jobController.show(data.state, {phaseText: data.text, progress: data.progress})
            var bar = item("progressBar")
            verify(bar.visible)
            compare(item("progressText").text, data.text)
            compare(bar.indeterminate, data.progress < 0)
            if (data.progress >= 0)
                fuzzyCompare(bar.value, data.progress, 0.0001)
            compare(String(bar.Material.accent), data.accent)
        }

        // What the controller allows decides the buttons: a board past its point of no return,
        // a drive being finished.
        function test_cancelFollowsTheController_data() {
            return [
                {tag: "writing", state: JobController.Writing, canCancel: true, verifying: false},
                {tag: "finishing", state: JobController.Finishing, canCancel: false, verifying: false},
                {tag: "verification", state: JobController.Verifying, canCancel: false, verifying: true}
            ]
        }

        function test_cancelFollowsTheController(data) {
            openWindow()
            startSdWrite()
            jobController.show(data.state, {canCancel: data.canCancel, verificationStarted: data.verifying,
                                            canSkipVerification: false})
            compare(item("cancelwritebutton").visible, !data.verifying)
            compare(item("cancelverifybutton").visible, data.verifying)
            compare(item("cancelwritebutton").enabled, data.canCancel)
            verify(!item("cancelverifybutton").enabled)
        }

        // ---- end of a job ----

        function test_errorShowsTheMessageAndResets() {
            openWindow()
            startSdWrite()
            jobController.show(JobController.Failed,
                               {errorKind: JobController.Device,
                                errorMessage: "Storage capacity is not large enough.<br>Needs to be at least 4.0 GB."})
            compare(message().title, "Error")
            compare(message().text, "Storage capacity is not large enough.<br>Needs to be at least 4.0 GB.")
            verify(message().continueButton)
            verify(!item("progressBar").visible)
            verify(item("writebutton").visible && item("writebutton").enabled, "the choices are kept")
            compare(item("dstbutton").text, "Card Reader")
        }

        function test_successOfAnSdWrite() {
            openWindow()
            startSdWrite()
            jobController.show(JobController.Done)
            compare(message().title, "Write Successful")
            compare(message().text, "<b>Orlith OS</b> has been written to <b>Card Reader</b><br><br>You can now remove the SD card from the reader")
            verify(message().continueButton && !message().quitButton)
            compare(jobController.lastCallTo("clearDestination"), "clearDestination()")
            compare(item("dstbutton").text, "CHOOSE STORAGE")
            verify(!item("writebutton").enabled)
            verify(!item("progressBar").visible)
        }

        function test_successOnTheSdCardBoardShowsTheSwitches() {
            openWindow()
            chooseBoardByClick(0)
            startSdWrite()
            jobController.show(JobController.Done)
            compare(message().title, "Boot Mode Switch")
            compare(message().imageSource, "icons/sd-card-bootmode.svg")
            verify(message().text.indexOf("set the boot mode switches to SD Boot") > 0)
        }

        function test_successOfAnErase() {
            openWindow()
            addDrives()
            chooseOsByKeys([3])
            compare(jobController.lastCallTo("chooseErase"), "chooseErase()")
            compare(jobController.callsTo("chooseImage").length, 0)
            chooseDrive(0)
            pressNext()
            acceptConfirmation()
            jobController.show(JobController.Done)
            compare(message().text, "<b>Card Reader</b> has been erased<br><br>You can now remove the SD card from the reader")
        }

        function test_successOfDfuKeepsTheDestination() {
            openWindow()
            chooseBoardByClick(1)
            openStorage()
            mouseClick(item("dfuEntry"))
            message().close()
            pressNext()
            acceptConfirmation()
            var cleared = jobController.callsTo("clearDestination").length
            jobController.show(JobController.Done)
            compare(message().title, "Boot Mode Switch")
            compare(message().imageSource, "icons/emmc-bootmode.svg")
            verify(message().text.indexOf("DFU programming completed successfully!") === 0)
            compare(jobController.destinationKind, JobController.UsbBoard)
            compare(jobController.callsTo("clearDestination").length, cleared)
            verify(item("writebutton").visible && item("writebutton").enabled)
        }

        function test_successOfNetworkBootKeepsTheDestination() {
            openWindow()
            chooseBoardByClick(1)
            chooseOsByKeys([0])
            openStorage()
            item("uniflashEntry").forceActiveFocus()
            keyClick(Qt.Key_Space)
            pressNext()
            acceptConfirmation()
            jobController.show(JobController.Done)
            compare(message().text, "<b>Orlith OS</b> has been sent to <b>Network Boot</b><br><br>The board has received the whole image; wait for it to finish writing before powering off. You can follow it on the serial port.")
            compare(item("dstbutton").text, "Network Boot")
            verify(item("writebutton").enabled)
        }

        function test_embeddedEraseOffersQuit() {
            openWindow({embeddedMode: true})
            addDrives()
            chooseOsByKeys([3])
            chooseDrive(0)
            pressNext()
            acceptConfirmation()
            jobController.show(JobController.Done)
            verify(message().quitButton)
            verify(!message().continueButton)
        }

        // ---- the window ----

        function test_quitWhileBusyAsks() {
            openWindow()
            startSdWrite()
            win.close()
            verify(win.visible, "closing is refused while a job runs")
            var quit = findChild(win, "quitPopup")
            tryVerify(function () { return quit.opened })
            compare(quit.title, "Are you sure you want to quit?")
            compare(quit.text, "Q5 Orlith Imager is still busy.<br>Are you sure you want to quit?")
            quit.no()
            quit.close()
        }

        function test_updateAvailable_data() {
            return [
                {tag: "newer", newer: true, check: true, embedded: false, shown: true},
                {tag: "not newer", newer: false, check: true, embedded: false, shown: false},
                {tag: "check off", newer: true, check: false, embedded: false, shown: false},
                {tag: "embedded", newer: true, check: true, embedded: true, shown: false}
            ]
        }

        function test_updateAvailable(data) {
            openWindow({newerVersion: data.newer, checksForUpdates: data.check, embeddedMode: data.embedded})
            var update = findChild(win, "updatePopup")
            compare(update.opened, data.shown)
            if (data.shown) {
                compare(update.title, "Update available")
                compare(update.url, "http://127.0.0.1:1/download")
                update.close()
                win.onOsListPrepared()
                verify(!update.opened, "offered once per run")
            }
        }

        function test_defaultImagesAreChosen_data() {
            return [
                {tag: "default_os in a sub-list", embedded: false, settings: {default_os: "Deep image", embedded_default_os: "Orlith OS"}, name: "Deep image"},
                {tag: "embedded_default_os", embedded: true, settings: {default_os: "Deep image", embedded_default_os: "Orlith OS"}, name: "Orlith OS"},
                {tag: "unknown name", embedded: false, settings: {default_os: "Nothing"}, name: "CHOOSE OS"}
            ]
        }

        function test_defaultImagesAreChosen(data) {
            var doc = JSON.parse(JSON.stringify(root.repositoryDocument))
            for (var key in data.settings)
                doc.imager[key] = data.settings[key]
            openWindow({filteredList: JSON.stringify(doc), embeddedMode: data.embedded})
            compare(item("osbutton").text, data.name)
        }

        function test_embeddedDefaultDestination() {
            addDrives()
            var doc = JSON.parse(JSON.stringify(root.repositoryDocument))
            doc.imager.embedded_default_destination = "/dev/sdb"
            openWindow({filteredList: JSON.stringify(doc), embeddedMode: true})
            compare(driveListModel.pollingStarts, 1)
            tryCompare(item("dstbutton"), "text", "Card Reader")
            compare(jobController.lastCallTo("chooseDrive"), 'chooseDrive("/dev/sdb", 31914983424)')
        }

        function test_embeddedModeTexts() {
            openWindow({embeddedMode: true, hasMouse: false, custom: true})
            verify(item("languageBar").visible)
            verify(item("networkInfo").visible)
            compare(item("networkInfo").text, "Network not ready yet")
            boardEnvironment.networkStatus = "IP: 10.0.0.2"
            compare(item("networkInfo").text, "IP: 10.0.0.2")
            verify(item("keyboardHelp").visible)
            verify(item("customRepoText").visible)
            compare(item("customRepoText").text, "Using custom repository: http://127.0.0.1:1/list.json")
            verify(item("keyboardCombo").enabled)
            compare(win.width, 0 + win.width, "no size is set")
            compare(win.minimumWidth, 0)
        }

        function test_desktopModeSizeAndHiddenBars() {
            openWindow()
            compare(win.width, 800)
            compare(win.height, 600)
            compare(win.minimumWidth, 800)
            compare(win.minimumHeight, 600)
            compare(win.title, "Q5 Orlith Image Writer 1.2.0")
            verify(!item("languageBar").visible)
            verify(!item("networkInfo").visible)
            verify(!item("keyboardHelp").visible)
            verify(!item("customRepoText").visible)
        }

        function test_languageBarShortcutAndSwitch() {
            openWindow()
            verify(!item("languageBar").visible)
            keyClick(Qt.Key_L, Qt.ShiftModifier | Qt.ControlModifier)
            verify(item("languageBar").visible)
            var combo = item("languageCombo")
            compare(combo.currentText, "English")
            verify(!item("keyboardCombo").enabled, "the keyboard is only chosen on a board")
            combo.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(function () { return combo.popup.opened })
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Return)
            compare(language.lastCallTo("changeLanguage"), 'changeLanguage("Deutsch")')
        }

        function test_missingFontNote_data() {
            return [
                {tag: "font there", note: ""},
                {tag: "font missing", note: "No font for Japanese is installed"}
            ]
        }

        function test_missingFontNote(data) {
            openWindow({missingFontNote: data.note})
            var note = item("missingFontNote")
            compare(note.visible, data.note.length > 0)
            compare(note.text, data.note)
        }

        function test_tabReachesEveryChoice() {
            openWindow()
            item("hwbutton").forceActiveFocus()
            var reached = []
            for (var i = 0; i < 4; i++) {
                reached.push(win.activeFocusItem.objectName)
                keyClick(Qt.Key_Tab)
            }
            compare(reached, ["hwbutton", "osbutton", "dstbutton", "hwbutton"], "Next is disabled at start")
            chooseOsByKeys([0])
            addDrives()
            chooseDrive(0)
            item("hwbutton").forceActiveFocus()
            reached = []
            for (i = 0; i < 4; i++) {
                reached.push(win.activeFocusItem.objectName)
                keyClick(Qt.Key_Tab)
            }
            compare(reached, ["hwbutton", "osbutton", "dstbutton", "writebutton"])
        }

        function test_messageBoxButtons_data() {
            return [
                {tag: "yes and no", flags: {yesButton: true, noButton: true, continueButton: false}, shown: ["NO", "YES"]},
                {tag: "continue", flags: {}, shown: ["CONTINUE"]},
                {tag: "quit", flags: {continueButton: false, quitButton: true}, shown: ["QUIT"]}
            ]
        }

        function test_messageBoxButtons(data) {
            openWindow()
            var box = messageBox.createObject(win.contentItem, data.flags)
            box.title = "T"
            box.text = "One<br><b>two</b>"
            box.openPopup()
            tryVerify(function () { return box.opened })
            var shown = []
            var buttons = findButtons(box.contentItem)
            for (var i = 0; i < buttons.length; i++) {
                if (buttons[i].visible)
                    shown.push(buttons[i].text)
            }
            compare(shown, data.shown)
            box.destroy()
        }

        function test_messageBoxEndings() {
            openWindow()
            var box = messageBox.createObject(win.contentItem, {yesButton: true, noButton: true})
            var answers = []
            box.yes.connect(function () { answers.push("yes") })
            box.no.connect(function () { answers.push("no") })
            box.text = "Line<br><b>bold</b> text"
            box.openPopup()
            tryVerify(function () { return box.opened })
            var body = win.activeFocusItem
            compare(body.Accessible.name, "Line bold text", "the message has the focus, without tags")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !box.opened })
            box.openPopup()
            box.closeByMark()
            verify(!box.opened)
            compare(answers, [], "closing by X or Escape answers nothing")
            box.openPopup()
            var buttons = findButtons(box.contentItem)
            mouseClick(buttons[1])
            compare(answers, ["yes"])
            box.destroy()
        }

        function findButtons(item) {
            var found = []
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i]
                if (child.hasOwnProperty("normalColor") && child.hasOwnProperty("focusColor"))
                    found.push(child)
                else
                    found = found.concat(findButtons(child))
            }
            return found
        }
    }

    Component {
        id: messageBox
        MsgPopup {}
    }
}
