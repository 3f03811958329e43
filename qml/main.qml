import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "qmlcomponents"
import "oslist.js" as OsList

// The main window: choose a board, an image and a destination, confirm, and follow the job.
// All work is done by the job controller (imageWriter), the drive list (driveListModel), the
// repository (repository), the board environment (boardEnvironment), the language (language),
// the customization settings (customizationSettings) and the file dialog (imageFileDialog).
ApplicationWindow {
    id: window
    visible: true
    title: qsTr("Q5 Orlith Image Writer %1").arg(Qt.application.version)

    readonly property bool embedded: boardEnvironment.embeddedMode
    property bool showHeader: false
    property bool isDfuMode: false
    property bool dfuOwnsProgress: false
    property bool isUniflashMode: false
    // What the three choice buttons show once something is chosen.
    property string boardName: ""
    property string osName: ""
    property string osUrl: ""
    property string storageName: ""
    // The chosen image's size once written and the chosen drive's size (0: not known).
    property real osExtractSize: 0
    property real storageSize: 0
    // The repository list's own settings are applied once, when the first list arrives.
    property bool repositorySettingsApplied: false
    readonly property bool busy: progressBar.visible

    readonly property color backgroundColor: "#18224f"
    readonly property color progressTrackColor: "#d15d7d"
    readonly property color writingAccentColor: "#ffffff"
    readonly property color verifyingAccentColor: "#6cc04a"
    readonly property string cancellingText: qsTr("Cancelling...")
    readonly property string finalizingText: qsTr("Finalizing...")
    // The fixed notice the progress text shows ("cancelling", "finalizing" or none): progress
    // arriving later leaves it in place.
    property string progressNotice: ""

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
                        Layout.fillWidth: true
                        Layout.minimumHeight: 40
                        text: window.isDfuMode ? qsTr("DFU Mode (eMMC)")
                            : window.isUniflashMode ? qsTr("Network Boot")
                            : window.storageName.length > 0 ? window.storageName
                            : qsTr("CHOOSE STORAGE")
                        onClicked: {
                            imageWriter.startDriveListPolling()
                            dstpopup.open()
                            dstpopup.focusList()
                        }
                    }
                }

                ColumnLayout {
                    Layout.columnSpan: 2
                    Layout.preferredWidth: 2 * grid.columnWidth + grid.columnSpacing
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    Text {
                        id: progressText
                        objectName: "progressText"
                        visible: false
                        color: "white"
                        font.family: "Noto Sans"
                        font.bold: true
                        font.pointSize: 10
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    ProgressBar {
                        id: progressBar
                        objectName: "progressBar"
                        visible: false
                        Layout.fillWidth: true
                        Material.background: window.progressTrackColor
                        Material.accent: window.writingAccentColor
                        Accessible.name: progressText.text
                        // The Material track is a shade of the accent colour: draw it in its own.
                        background: Rectangle {
                            implicitWidth: 200
                            implicitHeight: 4
                            y: (progressBar.height - height) / 2
                            height: 4
                            color: window.progressTrackColor
                        }
                    }
                }

                ColumnLayout {
                    Layout.preferredWidth: grid.columnWidth
                    Layout.maximumWidth: grid.columnWidth
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    spacing: 0

                    ImButton {
                        id: cancelwritebutton
                        objectName: "cancelwritebutton"
                        text: qsTr("CANCEL WRITE")
                        visible: false
                        Layout.preferredWidth: 200
                        Layout.alignment: Qt.AlignRight
                        onClicked: {
                            enabled = false
                            progressText.text = window.cancellingText
                            window.progressNotice = "cancelling"
                            imageWriter.cancelWrite()
                        }
                    }
                    ImButton {
                        id: cancelverifybutton
                        objectName: "cancelverifybutton"
                        text: qsTr("CANCEL VERIFY")
                        visible: false
                        Layout.preferredWidth: 200
                        Layout.alignment: Qt.AlignRight
                        onClicked: {
                            enabled = false
                            progressText.text = window.finalizingText
                            window.progressNotice = "finalizing"
                            imageWriter.setVerifyEnabled(false)
                        }
                    }
                    ImButton {
                        id: writebutton
                        objectName: "writebutton"
                        text: qsTr("Next")
                        enabled: false
                        Layout.preferredWidth: 200
                        Layout.alignment: Qt.AlignRight
                        onClicked: optionspopup.openPopup()
                    }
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
            if (writebutton.visible && writebutton.enabled)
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
        if (!showHeader && (isDfuMode || isUniflashMode))
            clearDestination()
        boardName = board.name
        hwpopup.close()
    }

    function clearOsChoice() {
        ospopup.reset()
        imageWriter.setSrc("")
        osName = ""
        osUrl = ""
        osExtractSize = 0
        writebutton.enabled = false
    }

    function clearDestination() {
        imageWriter.setDst("")
        isDfuMode = false
        isUniflashMode = false
        storageName = ""
        storageSize = 0
    }

    // A drive smaller than the chosen image is refused when it is chosen, not after the
    // customization and the confirmation.
    function refuseTooSmall(size) {
        if (size <= 0 || osExtractSize <= 0 || size >= osExtractSize)
            return false
        showError(qsTranslate("ImageWriter", "Storage capacity is not large enough.<br>Needs to be at least %1 GB.")
                  .arg((osExtractSize / 1000000000).toFixed(1)))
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
        if (entry.url.length === 0) {
            if (!embedded)
                imageFileDialog.open()
            else if (repository.mountUsbSourceMedia())
                ospopup.openPage(JSON.parse(repository.usbSourceOsList()), firstRow)
            else
                showError(qsTr("Connect an USB stick containing images first.<br>The images must be located in the root folder of the USB stick."))
            return
        }
        osExtractSize = entry.extract_size
        if (storageName.length > 0 && refuseTooSmall(storageSize))
            clearDestination()
        imageWriter.setBootloaderHashes(entry.tiboot3_sha256, entry.tispl_sha256, entry.uboot_sha256)
        imageWriter.setSrc(entry.url, entry.image_download_size, entry.extract_size,
                           entry.extract_sha256, entry.contains_multiple_files,
                           ospopup.categorySelected, entry.name, entry.init_format)
        osName = entry.name
        osUrl = entry.url
        ospopup.close()
        ospopup.goBack()
        updateWriteButton()
    }

    function updateWriteButton() {
        writebutton.enabled = isDfuMode || imageWriter.readyToWrite()
    }

    // ---- choosing a destination ----

    function selectDfu() {
        dstpopup.close()
        imageWriter.setDst("dfu", 0)
        isDfuMode = true
        isUniflashMode = false
        writebutton.enabled = true
        showMessage(qsTr("Boot Mode Switch"),
                    qsTr("Configure the boot mode switches for DFU Boot as shown in the image."),
                    "icons/usb-dfu-bootmode.svg")
    }

    function selectUniflash() {
        dstpopup.close()
        imageWriter.setDst("uniflash", 5242880000)
        isDfuMode = false
        isUniflashMode = true
        updateWriteButton()
    }

    function selectDstItem(device, description, size, readOnly) {
        if (readOnly) {
            showError(qsTr("SD card is write protected.<br>Push the lock switch on the left side of the card upwards, and try again."))
            return
        }
        if (refuseTooSmall(size))
            return
        dstpopup.close()
        imageWriter.setDst(device, size)
        isDfuMode = false
        isUniflashMode = false
        storageName = description
        storageSize = size
        updateWriteButton()
    }

    // ---- starting and following a job ----

    function openConfirmation() {
        confirmPopup.text = isDfuMode
            ? qsTr("Image will be sent to device via DFU.<br>Are you sure you want to continue?")
            : qsTr("All existing data on '%1' will be erased.<br>Are you sure you want to continue?").arg(dstbutton.text)
        confirmPopup.openPopup()
    }

    function beginWrite() {
        languageBar.visible = false
        writebutton.visible = false
        progressText.visible = true
        showProgress(progressText.text, -1, writingAccentColor)
        setChoicesEnabled(false)
        if (isDfuMode) {
            startJob(qsTr("Starting DFU operation..."))
            dfuOwnsProgress = false
            // A controller without the DFU job refuses the "dfu" destination in startWrite with
            // its own message.
            if (typeof imageWriter.startDfu === "function")
                imageWriter.startDfu()
            else
                imageWriter.startWrite()
        } else if (!imageWriter.readyToWrite()) {
            showError(qsTr("No storage device selected.<br>Please choose a storage device and try again."))
            resetWriteButton()
        } else {
            startJob(qsTr("Preparing to write..."))
            imageWriter.startWrite()
        }
    }

    function startJob(text) {
        cancelwritebutton.visible = true
        cancelwritebutton.enabled = true
        cancelverifybutton.enabled = true
        progressText.text = text
        progressNotice = ""
        imageWriter.setVerifyEnabled(true)
        cancelwritebutton.forceActiveFocus()
    }

    function setChoicesEnabled(enabled) {
        hwbutton.enabled = enabled
        osbutton.enabled = enabled
        dstbutton.enabled = enabled
    }

    function showProgress(text, fraction, accent) {
        progressText.text = text
        progressNotice = ""
        progressText.visible = true
        progressBar.indeterminate = fraction < 0
        if (fraction >= 0)
            progressBar.value = fraction
        progressBar.Material.accent = accent
        progressBar.visible = true
    }

    function resetWriteButton() {
        // A hidden button keeps no focus: a message box opened next would hand the focus back to
        // it, that is to nothing, and nothing would show where the keys go.
        var cancelHadFocus = cancelwritebutton.focus || cancelverifybutton.focus
        progressText.visible = false
        progressBar.visible = false
        setChoicesEnabled(true)
        writebutton.visible = true
        updateWriteButton()
        if (cancelHadFocus)
            (writebutton.enabled ? writebutton : hwbutton).forceActiveFocus(Qt.TabFocusReason)
        cancelwritebutton.visible = false
        cancelverifybutton.visible = false
    }

    function onDownloadProgress(now, total) {
        var fraction = total ? now / (total + 1) : 0
        if (fraction === progressBar.value || progressNotice === "cancelling" || dfuOwnsProgress)
            return
        var percent = Math.floor(fraction * 100)
        var text
        if (imageWriter.isNetworkDownload())
            text = qsTr("Downloading... %1%").arg(percent)
        else if (isDfuMode || isUniflashMode)
            text = qsTr("Preparing image... %1%").arg(percent)
        else
            text = qsTr("Writing... %1%").arg(percent)
        showProgress(text, fraction, writingAccentColor)
    }

    function onSendingProgress(pos) {
        if (pos === progressBar.value || progressNotice === "cancelling")
            return
        showProgress(qsTr("Sending... %1%").arg(Math.floor(pos * 100)), pos, writingAccentColor)
    }

    function onVerifyProgress(now, total) {
        var fraction = total ? now / total : 0
        if (fraction === progressBar.value)
            return
        if (cancelwritebutton.visible) {
            cancelwritebutton.visible = false
            cancelverifybutton.visible = true
        }
        if (progressNotice !== "finalizing")
            showProgress(qsTr("Verifying... %1%").arg(Math.floor(fraction * 100)), fraction,
                         verifyingAccentColor)
    }

    function onPreparationStatusUpdate(msg) {
        if (!dfuOwnsProgress)
            showProgress(qsTr("Preparing to write... (%1)").arg(msg), -1, writingAccentColor)
    }

    function onDfuProgress(percentage, statusMsg) {
        if (percentage >= 78)
            dfuOwnsProgress = true
        showProgress(statusMsg + "  (" + percentage + "%)", percentage / 100, writingAccentColor)
        if (percentage >= 95) {
            cancelwritebutton.enabled = false
            cancelverifybutton.enabled = false
        }
    }

    function onDfuAuthRequired() {
        showProgress(qsTr("Waiting for authentication to access USB device..."), -1,
                     writingAccentColor)
    }

    function onFinalizing() {
        showProgress(finalizingText, -1, writingAccentColor)
        progressNotice = "finalizing"
        if (!isDfuMode) {
            cancelwritebutton.enabled = false
            cancelverifybutton.enabled = false
        }
    }

    function onError(msg) {
        resetWriteButton()
        showError(msg)
    }

    function onCancelled() {
        resetWriteButton()
    }

    function onSuccess() {
        var title = qsTr("Write Successful")
        var text
        var image = ""
        if (osUrl === "internal://format") {
            text = qsTr("<b>%1</b> has been erased<br><br>You can now remove the SD card from the reader").arg(dstbutton.text)
        } else if (embedded) {
            Qt.quit()
            return
        } else if (isDfuMode) {
            resetWriteButton()
            showMessage(qsTr("Boot Mode Switch"),
                        qsTr("DFU programming completed successfully!<br><br>After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically."),
                        "icons/emmc-bootmode.svg")
            return
        } else if (isUniflashMode) {
            text = qsTr("<b>%1</b> has been written to <b>%2</b><br><br>The process is complete. You can connect to the board via the serial port.").arg(osbutton.text).arg(dstbutton.text)
        } else if (boardName === "Q5-ORL-O1" || imageWriter.srcFileName().indexOf("q5-orl-o1") >= 0) {
            title = qsTr("Boot Mode Switch")
            image = "icons/sd-card-bootmode.svg"
            text = qsTr("<b>%1</b> has been written to <b>%2</b><br><br>You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.").arg(osbutton.text).arg(dstbutton.text)
        } else {
            text = qsTr("<b>%1</b> has been written to <b>%2</b><br><br>You can now remove the SD card from the reader").arg(osbutton.text).arg(dstbutton.text)
        }
        if (!isUniflashMode) {
            imageWriter.setDst("")
            storageName = ""
            storageSize = 0
        }
        isDfuMode = false
        resetWriteButton()
        showMessage(title, text, image)
        if (embedded) {
            msgpopup.continueButton = false
            msgpopup.quitButton = true
        }
    }

    function onFileSelected(file) {
        imageWriter.setSrc(file)
        osName = imageWriter.srcFileName()
        osUrl = String(file)
        osExtractSize = 0
        ospopup.close()
        ospopup.goBack()
        updateWriteButton()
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
        if (imageWriter.getBoolSetting("check_version") && imager.latest_version && imager.url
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
                imageWriter.startDriveListPolling()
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
