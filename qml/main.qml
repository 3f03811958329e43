import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Q5.Imager
import "qmlcomponents"
import "oslist.js" as OsList

// The main window: choose a board, an image and a destination, confirm, and follow the job.
// All work is done by the job controller (jobController), the drive list (driveListModel), the
// repository (repository), the board environment (boardEnvironment), the language (language),
// the customization settings (customizationSettings) and the file dialog (imageFileDialog). The
// window shows the job controller's state: it keeps no job state of its own.
ApplicationWindow {
    id: window
    visible: true
    title: qsTr("Q5 Orlith Image Writer %1").arg(Qt.application.version)

    readonly property bool embedded: boardEnvironment.embeddedMode
    property bool showHeader: false
    // What the three choice buttons show once something is chosen.
    property string boardName: ""
    property string osName: ""
    property string storageName: ""
    // The chosen image's size once written and the chosen drive's size (0: not known).
    property real osExtractSize: 0
    property real storageSize: 0
    // The repository list's own settings are applied once, when the first list arrives.
    property bool repositorySettingsApplied: false
    readonly property bool busy: jobController.busy
    readonly property int destination: jobController.destinationKind

    readonly property color backgroundColor: "#18224f"

    Component.onCompleted: {
        // On a board's own display the platform shows the window full-screen.
        if (!embedded) {
            width = 800
            height = 600
            minimumWidth = 800
            minimumHeight = 600
        }
        if (boardEnvironment.online)
            fetchOSlist()
    }

    onClosing: function (close) {
        if (busy) {
            close.accepted = false
            quitPopup.openPopup()
        }
    }

    FontLoader { id: notosans; source: "fonts/NotoSans-Regular.ttf" }
    FontLoader { id: notosansBold; source: "fonts/NotoSans-Bold.ttf" }

    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: {
            if (!window.busy)
                Qt.quit()
        }
    }
    Shortcut {
        sequences: ["Shift+Ctrl+X", "Shift+Meta+X"]
        context: Qt.ApplicationShortcut
        onActivated: optionspopup.openPopup()
    }
    Shortcut {
        sequences: ["Shift+Ctrl+L", "Shift+Meta+L"]
        context: Qt.ApplicationShortcut
        onActivated: languageBar.visible = true
    }

    DropArea {
        anchors.fill: parent
        onEntered: function (drag) {
            if (drag.hasUrls && !window.busy)
                drag.accept(Qt.CopyAction)
        }
        onDropped: function (drop) {
            if (drop.hasUrls && !window.busy)
                window.onFileSelected(drop.urls[0])
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: window.height / 4

            Image {
                id: logo
                anchors.centerIn: parent
                width: Math.min(window.width / 2, sourceSize.width * height / Math.max(1, sourceSize.height))
                height: parent.height - 2 * window.height / 25
                source: "icons/q5_orlith_logo.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Q5 Orlith Imager")
            }
        }

        Rectangle {
            color: window.backgroundColor
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                id: grid
                anchors.fill: parent
                anchors.topMargin: 25
                anchors.leftMargin: 50
                anchors.rightMargin: 50
                columns: 3
                columnSpacing: 15
                rowSpacing: 15
                readonly property real columnWidth: (width - 2 * columnSpacing) / 3

                ColumnLayout {
                    Layout.preferredWidth: grid.columnWidth
                    Layout.maximumWidth: grid.columnWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 0
                    Caption { text: qsTr("Board") }
                    ImButton {
                        id: hwbutton
                        objectName: "hwbutton"
                        enabled: !window.busy
                        Layout.fillWidth: true
                        Layout.minimumHeight: 40
                        text: window.boardName.length > 0 ? window.boardName : qsTr("CHOOSE DEVICE")
                        onClicked: {
                            hwpopup.open()
                            hwpopup.focusList()
                        }
                    }
                }

                ColumnLayout {
                    Layout.preferredWidth: grid.columnWidth
                    Layout.maximumWidth: grid.columnWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 0
                    Caption { text: qsTr("Operating System") }
                    ImButton {
                        id: osbutton
                        objectName: "osbutton"
                        enabled: !window.busy
                        Layout.fillWidth: true
                        Layout.minimumHeight: 40
                        text: window.osName.length > 0 ? window.osName : qsTr("CHOOSE OS")
                        onClicked: {
                            ospopup.open()
                            ospopup.focusCurrentList()
                        }
                    }
                }

                ColumnLayout {
                    Layout.preferredWidth: grid.columnWidth
                    Layout.maximumWidth: grid.columnWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 0
                    Caption { text: qsTr("Storage") }
                    ImButton {
                        id: dstbutton
                        objectName: "dstbutton"
                        enabled: !window.busy
                        Layout.fillWidth: true
                        Layout.minimumHeight: 40
                        text: window.destination === JobController.UsbBoard ? qsTr("DFU Mode (eMMC)")
                            : window.destination === JobController.NetworkBoard ? qsTr("Network Boot")
                            : window.destination === JobController.Drive && window.storageName.length > 0
                            ? window.storageName : qsTr("CHOOSE STORAGE")
                        onClicked: {
                            driveListModel.startPolling()
                            dstpopup.open()
                            dstpopup.focusList()
                        }
                    }
                }

                JobProgress {
                    id: jobProgress
                    Layout.columnSpan: 2
                    Layout.preferredWidth: 2 * grid.columnWidth + grid.columnSpacing
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.alignment: Qt.AlignTop
                }

                JobButtons {
                    id: jobButtons
                    Layout.preferredWidth: grid.columnWidth
                    Layout.maximumWidth: grid.columnWidth
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    onNext: optionspopup.openPopup()
                }

                InfoText {
                    objectName: "customRepoText"
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: window.embedded && repository.custom
                    text: qsTr("Using custom repository: %1").arg(repository.url)
                    wrapMode: Text.WrapAnywhere
                }

                InfoText {
                    id: networkInfo
                    objectName: "networkInfo"
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: window.embedded
                    text: boardEnvironment.networkStatus.length > 0 ? boardEnvironment.networkStatus
                                                                    : qsTr("Network not ready yet")
                }

                InfoText {
                    objectName: "missingFontNote"
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: text.length > 0
                    text: language.missingFontNote
                }

                InfoText {
                    objectName: "keyboardHelp"
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: !boardEnvironment.hasMouse
                    text: qsTr("Keyboard navigation: <tab> navigate to next button <space> press button/select item <arrow up/down> go up/down in lists")
                    textFormat: Text.PlainText
                }

                LanguageBar {
                    id: languageBar
                    objectName: "languageBar"
                    Layout.columnSpan: 3
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: window.embedded
                    keyboardEnabled: window.embedded
                }

                Item {
                    Layout.columnSpan: 3
                    Layout.fillHeight: true
                }
            }
        }
    }

    // ---- the three choosers ----

    BoardPopup {
        id: hwpopup
        objectName: "hwpopup"
        onChosen: function (row) { window.selectHWitem(row) }
    }

    OsPopup {
        id: ospopup
        objectName: "ospopup"
        onEntryChosen: function (entry, firstRow) { window.selectOSitem(entry, firstRow) }
    }

    StoragePopup {
        id: dstpopup
        objectName: "dstpopup"
        showBoardDestinations: window.showHeader
        onDfuChosen: window.selectDfu()
        onUniflashChosen: window.selectUniflash()
        onDriveChosen: function (device, description, size, readOnly) {
            window.selectDstItem(device, description, size, readOnly)
        }
    }

    OptionsPopup {
        id: optionspopup
        onSaveSettingsSignal: function (settings) {
            customizationSettings.save(settings)
            // Opened by its shortcut, the dialog only saves while no write can start.
            if (jobButtons.canStart)
                window.openConfirmation()
        }
    }

    // ---- message boxes ----

    MsgPopup {
        id: msgpopup
        objectName: "msgpopup"
    }

    MsgPopup {
        id: confirmPopup
        objectName: "confirmPopup"
        title: qsTr("Warning")
        continueButton: false
        yesButton: true
        noButton: true
        onYes: window.beginWrite()
    }

    MsgPopup {
        id: quitPopup
        objectName: "quitPopup"
        title: qsTr("Are you sure you want to quit?")
        text: qsTr("Q5 Orlith Imager is still busy.<br>Are you sure you want to quit?")
        continueButton: false
        yesButton: true
        noButton: true
        onYes: Qt.quit()
    }

    MsgPopup {
        id: updatePopup
        objectName: "updatePopup"
        property string url
        title: qsTr("Update available")
        text: qsTr("There is a newer version of Imager available.<br>Would you like to visit the website to download it?")
        continueButton: false
        yesButton: true
        noButton: true
        onYes: Qt.openUrlExternally(url)
    }

    function showMessage(title, text, imageSource) {
        msgpopup.title = title
        msgpopup.text = text
        msgpopup.imageSource = imageSource || ""
        msgpopup.continueButton = !embedded
        msgpopup.quitButton = false
        msgpopup.openPopup()
    }

    function showError(text) {
        showMessage(qsTr("Error"), text)
        msgpopup.continueButton = true
    }

    // ---- choosing a board ----

    function selectHWitem(row) {
        if (row < 0 || row >= hwpopup.boardCount())
            return
        var board = hwpopup.board(row)
        repository.setBoardFilter(board.tags, board.matching_type === "inclusive")
        reloadOsList(true)
        clearOsChoice()
        // A board without eMMC offers no board-flashing destination: leave none chosen.
        showHeader = board.emmc === true
        if (!showHeader && (destination === JobController.UsbBoard
                            || destination === JobController.NetworkBoard))
            clearDestination()
        boardName = board.name
        hwpopup.close()
    }

    function clearOsChoice() {
        ospopup.reset()
        jobController.clearImage()
        osName = ""
        osExtractSize = 0
    }

    function clearDestination() {
        jobController.clearDestination()
        storageName = ""
        storageSize = 0
    }

    // A drive smaller than the chosen image is refused when it is chosen, not after the
    // customization and the confirmation; in the job controller's words.
    function refuseTooSmall(size) {
        if (size <= 0 || osExtractSize <= 0 || size >= osExtractSize)
            return false
        showError(qsTranslate("JobPreparation", "Storage capacity is not large enough.<br>Needs to be at least %1.")
                  .arg(Qt.locale().formattedDataSize(osExtractSize, 1, Locale.DataSizeSIFormat)))
        return true
    }

    // ---- choosing an image ----

    function reloadOsList(recommendFirst) {
        var list = OsList.oslistFromJson(JSON.parse(repository.filteredList))
        var recommended = qsTr("(Recommended)")
        if (recommendFirst && list.length > 0) {
            var first = list[0]
            if (first.description && !first.subitems_json
                    && first.description.indexOf(recommended) < 0)
                first.description += " " + recommended
        }
        ospopup.fill(list)
    }

    function selectOSitem(entry, firstRow) {
        if (ospopup.navigate(entry, firstRow))
            return
        if (OsList.isErase(entry)) {
            jobController.chooseErase()
        } else if (entry.url.length === 0) {
            if (!embedded)
                imageFileDialog.open()
            else if (repository.mountUsbSourceMedia())
                ospopup.openPage(JSON.parse(repository.usbSourceOsList()), firstRow)
            else
                showError(qsTr("Connect an USB stick containing images first.<br>The images must be located in the root folder of the USB stick."))
            return
        } else {
            osExtractSize = entry.extract_size
            if (storageName.length > 0 && refuseTooSmall(storageSize))
                clearDestination()
            jobController.setBootloaderHashes(entry.tiboot3_sha256, entry.tispl_sha256,
                                              entry.uboot_sha256)
            jobController.chooseImage(entry.url, entry.image_download_size, entry.extract_size,
                                      entry.extract_sha256, entry.contains_multiple_files,
                                      ospopup.categorySelected, entry.name, entry.init_format)
        }
        osName = entry.name
        ospopup.close()
        ospopup.goBack()
    }

    // ---- choosing a destination ----

    function selectDfu() {
        dstpopup.close()
        jobController.chooseUsbBoard()
        showMessage(qsTr("Boot Mode Switch"),
                    qsTr("Configure the boot mode switches for DFU Boot as shown in the image."),
                    "icons/usb-dfu-bootmode.svg")
    }

    // The largest image the board's eMMC takes.
    function selectUniflash() {
        dstpopup.close()
        jobController.chooseNetworkBoard(5242880000)
    }

    function selectDstItem(device, description, size, readOnly) {
        if (readOnly) {
            showError(qsTr("SD card is write protected.<br>Push the lock switch on the left side of the card upwards, and try again."))
            return
        }
        if (refuseTooSmall(size))
            return
        dstpopup.close()
        jobController.chooseDrive(device, size)
        storageName = description
        storageSize = size
    }

    // ---- starting and following a job ----

    function openConfirmation() {
        confirmPopup.text = destination === JobController.UsbBoard
            ? qsTr("Image will be sent to device via DFU.<br>Are you sure you want to continue?")
            : qsTr("All existing data on '%1' will be erased.<br>Are you sure you want to continue?").arg(dstbutton.text)
        confirmPopup.openPopup()
    }

    function beginWrite() {
        languageBar.visible = false
        if (!jobController.readyToWrite) {
            showError(qsTr("No storage device selected.<br>Please choose a storage device and try again."))
            return
        }
        jobController.start()
        if (busy)
            jobButtons.focusCancel()
    }

    Connections {
        target: jobController
        function onStateChanged() {
            jobButtons.moveFocusOffHiddenButtons(hwbutton)
            if (jobController.state === JobController.Done)
                window.showSuccess()
            else if (jobController.state === JobController.Failed)
                window.showError(jobController.errorMessage)
        }
    }

    function showSuccess() {
        var title = qsTr("Write Successful")
        var text
        var image = ""
        if (jobController.eraseChosen) {
            text = qsTr("<b>%1</b> has been erased<br><br>You can now remove the SD card from the reader").arg(dstbutton.text)
        } else if (embedded) {
            Qt.quit()
            return
        } else if (destination === JobController.UsbBoard) {
            // The board stays chosen: the next one may follow.
            showMessage(qsTr("Boot Mode Switch"),
                        qsTr("DFU programming completed successfully!<br><br>After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically."),
                        "icons/emmc-bootmode.svg")
            return
        } else if (destination === JobController.NetworkBoard) {
            text = qsTr("<b>%1</b> has been sent to <b>%2</b><br><br>The board has received the whole image; wait for it to finish writing before powering off. You can follow it on the serial port.").arg(osbutton.text).arg(dstbutton.text)
        } else if (boardName === "Q5-ORL-O1" || jobController.imageFileName.indexOf("q5-orl-o1") >= 0) {
            title = qsTr("Boot Mode Switch")
            image = "icons/sd-card-bootmode.svg"
            text = qsTr("<b>%1</b> has been written to <b>%2</b><br><br>You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.").arg(osbutton.text).arg(dstbutton.text)
        } else {
            text = qsTr("<b>%1</b> has been written to <b>%2</b><br><br>You can now remove the SD card from the reader").arg(osbutton.text).arg(dstbutton.text)
        }
        showMessage(title, text, image)
        if (embedded) {
            msgpopup.continueButton = false
            msgpopup.quitButton = true
        }
        // A card that was written must be chosen again; a board on the network stays chosen.
        if (destination !== JobController.NetworkBoard)
            clearDestination()
    }

    function onFileSelected(file) {
        jobController.chooseImage(file)
        osName = jobController.imageFileName
        osExtractSize = 0
        ospopup.close()
        ospopup.goBack()
    }

    // ---- the repository list ----

    function fetchOSlist() {
        var doc = JSON.parse(repository.filteredList)
        var list = OsList.oslistFromJson(doc)
        ospopup.fill(list)
        var imager = doc.imager
        if (!imager || Object.keys(imager).length === 0)
            return
        if (imager.devices)
            hwpopup.fill(imager.devices)
        if (!repositorySettingsApplied) {
            repositorySettingsApplied = true
            applyRepositorySettings(imager)
        }
    }

    function onOsListPrepared() {
        fetchOSlist()
    }

    // Offered once per run: the update notice and the preselections of the repository list.
    function applyRepositorySettings(imager) {
        if (repository.checksForUpdates && imager.latest_version && imager.url
                && !embedded && repository.isVersionNewer(imager.latest_version)) {
            updatePopup.url = imager.url
            updatePopup.openPopup()
        }
        if (imager.default_os && osName.length === 0)
            selectNamedOs(imager.default_os)
        if (embedded) {
            if (imager.embedded_default_os)
                selectNamedOs(imager.embedded_default_os)
            if (imager.embedded_default_destination) {
                driveListModel.startPolling()
                defaultDestinationTimer.device = imager.embedded_default_destination
                defaultDestinationTimer.start()
            }
        }
    }

    function selectNamedOs(name) {
        var entry = OsList.findNamedImage(ospopup.topLevelEntries(), name)
        if (entry)
            selectOSitem(OsList.osEntry(entry), false)
    }

    Timer {
        id: defaultDestinationTimer
        property string device
        interval: 100
        onTriggered: {
            for (var row = 0; row < driveListModel.rowCount(); row++) {
                var drive = dstpopup.driveAt(row)
                if (drive.device === device) {
                    window.selectDstItem(device, drive.description, drive.size, drive.isReadOnly)
                    return
                }
            }
        }
    }
}
