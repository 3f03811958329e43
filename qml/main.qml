import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "qmlcomponents"
import "oslist.js" as OsList

// The main window: choose a board, an image and a destination, confirm, and follow the job.
// All work is done by the controller (imageWriter) and the drive list (driveListModel).
ApplicationWindow {
    id: window
    visible: true
    title: qsTr("Q5 Orlith Image Writer %1").arg(imageWriter.constantVersion())

    readonly property bool embedded: imageWriter.isEmbeddedMode()
    property bool showHeader: false
    property bool isDfuMode: false
    property bool dfuOwnsProgress: false
    property bool isUniflashMode: false
    // What the three choice buttons show once something is chosen.
    property string boardName: ""
    property string osName: ""
    property string osUrl: ""
    property string storageName: ""
    // The repository list's own settings are applied once, when the first list arrives.
    property bool repositorySettingsApplied: false
    readonly property bool busy: progressBar.visible

    readonly property color backgroundColor: "#18224f"
    readonly property color progressTrackColor: "#d15d7d"
    readonly property color writingAccentColor: "#ffffff"
    readonly property color verifyingAccentColor: "#6cc04a"
    readonly property string cancellingText: qsTr("Cancelling...")
    readonly property string finalizingText: qsTr("Finalizing...")

    Component.onCompleted: {
        // On a board's own display the platform shows the window full-screen.
        if (!embedded) {
            width = 800
            height = 600
            minimumWidth = 800
            minimumHeight = 600
        }
        if (imageWriter.isOnline())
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
                            hwlist.forceActiveFocus()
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
                            dstlist.forceActiveFocus()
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

                Text {
                    objectName: "customRepoText"
                    Layout.columnSpan: 3
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: window.embedded && imageWriter.customRepo()
                    text: qsTr("Using custom repository: %1").arg(imageWriter.constantOsListUrl())
                    color: "white"
                    font.family: "Noto Sans"
                    font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                }

                Text {
                    id: networkInfo
                    objectName: "networkInfo"
                    Layout.columnSpan: 3
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: window.embedded
                    text: qsTr("Network not ready yet")
                    color: "white"
                    font.family: "Noto Sans"
                    font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "keyboardHelp"
                    Layout.columnSpan: 3
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    visible: !imageWriter.hasMouse()
                    text: qsTr("Keyboard navigation: <tab> navigate to next button <space> press button/select item <arrow up/down> go up/down in lists")
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Noto Sans"
                    font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Rectangle {
                    id: languageBar
                    objectName: "languageBar"
                    Layout.columnSpan: 3
                    Layout.preferredWidth: grid.width
                    Layout.maximumWidth: grid.width
                    Layout.preferredHeight: languageRow.implicitHeight + 10
                    visible: window.embedded
                    color: "#ffffe3"
                    radius: 5

                    RowLayout {
                        id: languageRow
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 10

                        Text {
                            text: qsTr("Language: ")
                            font.family: "Noto Sans"
                        }
                        ImComboBox {
                            id: languageCombo
                            objectName: "languageCombo"
                            Layout.fillWidth: true
                            model: imageWriter.getTranslations()
                            Accessible.name: qsTr("Language: ")
                            Component.onCompleted: currentIndex = find(imageWriter.getCurrentLanguage())
                            onActivated: imageWriter.changeLanguage(currentText)
                        }
                        Text {
                            text: qsTr("Keyboard: ")
                            font.family: "Noto Sans"
                        }
                        ImComboBox {
                            id: keyboardCombo
                            objectName: "keyboardCombo"
                            Layout.fillWidth: true
                            enabled: window.embedded
                            model: imageWriter.getKeymapLayoutList()
                            Accessible.name: qsTr("Keyboard: ")
                            Component.onCompleted: currentIndex = find(imageWriter.getCurrentKeyboard())
                            onActivated: imageWriter.changeKeyboard(currentText)
                        }
                    }
                }

                Item {
                    Layout.columnSpan: 3
                    Layout.fillHeight: true
                }
            }
        }
    }

    // ---- the board chooser ----

    ListModel {
        id: hwmodel
        ListElement {
            name: "[ All ]"
            tags: "[]"
            icon: ""
            description: ""
            tooltip: ""
            matching_type: "exclusive"
            emmc: false
            isDefault: false
        }
    }

    ImListPopup {
        id: hwpopup
        objectName: "hwpopup"
        title: qsTr("Board")

        ImListView {
            id: hwlist
            objectName: "hwlist"
            anchors.fill: parent
            model: hwmodel
            currentIndex: -1
            Accessible.name: qsTr("Board")
            delegate: hwdelegate
            Keys.onSpacePressed: window.selectHWitem(currentIndex)
            Keys.onEnterPressed: window.selectHWitem(currentIndex)
            Keys.onReturnPressed: window.selectHWitem(currentIndex)
        }
    }

    Component {
        id: hwdelegate

        Item {
            id: hwrow
            width: ListView.view.width
            height: Math.max(80, hwtexts.implicitHeight + 20)
            Accessible.role: Accessible.ListItem
            Accessible.name: name + (description ? ". " + description : "")
            Accessible.onPressAction: window.selectHWitem(index)

            Rectangle {
                anchors.fill: parent
                color: hwmouse.containsMouse && !hwrow.ListView.isCurrentItem ? "#f5f5f5" : "transparent"
                RowSeparator {}
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 25
                anchors.rightMargin: 25
                spacing: 15

                Image {
                    source: icon
                    visible: icon.length > 0
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    sourceSize.width: 64
                    sourceSize.height: 64
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    id: hwtexts
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: name
                        font.family: "Noto Sans"
                        font.bold: true
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Text {
                        text: description
                        visible: description.length > 0
                        color: "#1a1a1a"
                        font.family: "Noto Sans"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                    }
                }
            }

            MouseArea {
                id: hwmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    hwlist.currentIndex = index
                    window.selectHWitem(index)
                }
            }
            ToolTip.visible: tooltip.length > 0 && hwmouse.containsMouse
            ToolTip.delay: 1000
            ToolTip.text: tooltip
        }
    }

    // ---- the operating-system chooser ----

    ListModel {
        id: osmodel
    }

    Component {
        id: subpageModel
        ListModel {}
    }

    ImListPopup {
        id: ospopup
        objectName: "ospopup"
        title: qsTr("Operating System")
        property string categorySelected: ""
        onCloseClicked: ospopup.goBack()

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
                delegate: osdelegate
                Keys.onSpacePressed: window.selectOSitemAt(oslist, true)
                Keys.onEnterPressed: window.selectOSitemAt(oslist, true)
                Keys.onReturnPressed: window.selectOSitemAt(oslist, true)
                Keys.onRightPressed: window.openSubitemsAt(oslist)
            }
        }

        function focusCurrentList() {
            osswipeview.currentItem.forceActiveFocus()
        }

        function goBack() {
            if (osswipeview.currentIndex > 0)
                osswipeview.setCurrentIndex(osswipeview.currentIndex - 1)
        }
    }

    Component {
        id: subpage

        ImListView {
            id: sublist
            currentIndex: -1
            delegate: osdelegate
            Accessible.name: ospopup.categorySelected
            Keys.onSpacePressed: window.selectOSitemAt(sublist, false)
            Keys.onEnterPressed: window.selectOSitemAt(sublist, false)
            Keys.onReturnPressed: window.selectOSitemAt(sublist, false)
            Keys.onRightPressed: window.openSubitemsAt(sublist)
            Keys.onLeftPressed: window.leaveSubpage()
        }
    }

    Component {
        id: osdelegate

        Item {
            id: osrow
            width: ListView.view.width
            height: Math.max(60, ostexts.implicitHeight + 20)
            readonly property string badge: window.badgeText(model)
            Accessible.role: Accessible.ListItem
            Accessible.name: name + (description ? ". " + description : "") + (badge ? ". " + badge : "")
            Accessible.onPressAction: window.selectOSitem(ListView.view.model.get(index), true)

            Rectangle {
                anchors.fill: parent
                color: osmouse.containsMouse && !osrow.ListView.isCurrentItem ? "#f5f5f5" : "transparent"
                RowSeparator {}
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 25
                anchors.rightMargin: 25
                spacing: 15

                Image {
                    source: icon === "icons/ic_build_48px.svg" ? "icons/cat_misc_utility_images.png" : icon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    sourceSize.width: 40
                    sourceSize.height: 40
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    id: ostexts
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            text: name
                            font.family: "Noto Sans"
                            font.bold: true
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Image {
                            id: infoMark
                            source: "icons/ic_info_16px.png"
                            visible: typeof website === "string" && website.length > 0
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            Accessible.role: Accessible.Link
                            Accessible.name: qsTr("Website of %1").arg(name)
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -4
                                cursorShape: Qt.PointingHandCursor
                                onClicked: Qt.openUrlExternally(website)
                            }
                        }
                    }
                    Text {
                        text: description
                        visible: description.length > 0
                        color: "#1a1a1a"
                        font.family: "Noto Sans"
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Text {
                        text: qsTr("Released: %1").arg(release_date)
                        visible: typeof release_date === "string" && release_date.length > 0
                        color: "#646464"
                        font.family: "Noto Sans"
                        font.weight: Font.Light
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Text {
                        text: osrow.badge
                        visible: osrow.badge.length > 0
                        color: "#646464"
                        font.family: "Noto Sans"
                        font.weight: Font.Light
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                }
                Image {
                    source: "icons/ic_chevron_right_40px.svg"
                    visible: window.hasSubitems(model)
                    mirror: Qt.application.layoutDirection === Qt.RightToLeft
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
            }

            MouseArea {
                id: osmouse
                anchors.fill: parent
                hoverEnabled: true
                z: -1
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    osrow.ListView.view.currentIndex = index
                    window.selectOSitem(osrow.ListView.view.model.get(index), true)
                }
            }
            ToolTip.visible: typeof tooltip === "string" && tooltip.length > 0 && osmouse.containsMouse
            ToolTip.delay: 1000
            ToolTip.text: typeof tooltip === "string" ? tooltip : ""
        }
    }

    // ---- the destination chooser ----

    ImListPopup {
        id: dstpopup
        objectName: "dstpopup"
        title: qsTr("Storage")
        onClosed: imageWriter.stopDriveListPolling()

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            FixedDestination {
                id: dfuEntry
                objectName: "dfuEntry"
                visible: window.showHeader
                title: qsTr("DFU Mode (eMMC)")
                description: qsTr("Program the device via USB DFU (Device Firmware Update)")
                iconSource: Qt.resolvedUrl("icons/ic_usb_40px.svg")
                onChosen: window.selectDfu()
            }
            FixedDestination {
                id: uniflashEntry
                objectName: "uniflashEntry"
                visible: window.showHeader
                title: qsTr("Network Boot")
                description: qsTr("Writes the image to the card's internal eMMC memory over the network")
                iconSource: Qt.resolvedUrl("icons/ti_logo.png")
                onChosen: window.selectUniflash()
            }

            ImListView {
                id: dstlist
                objectName: "dstlist"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: driveListModel
                currentIndex: -1
                Accessible.name: qsTr("Storage")
                delegate: dstdelegate
                Keys.onSpacePressed: window.selectDstAt(currentIndex)
                Keys.onEnterPressed: window.selectDstAt(currentIndex)
                Keys.onReturnPressed: window.selectDstAt(currentIndex)

                Text {
                    objectName: "noDrivesText"
                    anchors.centerIn: parent
                    visible: dstlist.count === 0
                    text: qsTr("No storage devices found")
                    font.family: "Noto Sans"
                    font.bold: true
                }
            }

            ImCheckBox {
                id: excludeSystemDrives
                objectName: "excludeSystemDrives"
                Layout.leftMargin: 20
                Layout.bottomMargin: 5
                checked: true
                text: qsTr("Exclude System Drives")
            }
        }
    }

    Component {
        id: dstdelegate

        Item {
            id: dstrow
            width: ListView.view.width
            height: 60
            readonly property bool unselectable: isReadOnly || (isSystem && excludeSystemDrives.checked)
            readonly property string line: description + " - " + (size / 1000000000).toFixed(1) + " " + qsTr("GB")
            readonly property string detail: window.driveDetail(mountpoints, isReadOnly, isSystem)
            Accessible.role: Accessible.ListItem
            Accessible.name: line + (detail ? ". " + detail : "")
            Accessible.onPressAction: window.selectDstAt(index)

            Rectangle {
                anchors.fill: parent
                color: dstmouse.containsMouse && !dstrow.ListView.isCurrentItem ? "#f5f5f5" : "transparent"
                RowSeparator {}
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 25
                anchors.rightMargin: 25
                spacing: 15
                Image {
                    source: isUsb ? "icons/ic_usb_40px.svg" : isScsi ? "icons/ic_storage_40px.svg" : "icons/ic_sd_storage_40px.svg"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    sourceSize.width: 40
                    sourceSize.height: 40
                    opacity: dstrow.unselectable ? 0.4 : 1
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: dstrow.line
                        font.family: "Noto Sans"
                        font.bold: true
                        color: dstrow.unselectable ? "grey" : "#1a1a1a"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Text {
                        text: dstrow.detail
                        visible: text.length > 0
                        font.family: "Noto Sans"
                        color: dstrow.unselectable ? "grey" : "#646464"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                }
            }
            MouseArea {
                id: dstmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: dstrow.unselectable ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                onClicked: {
                    if (dstrow.unselectable)
                        return
                    dstlist.currentIndex = index
                    window.selectDstItem(device, description, size, isReadOnly)
                }
            }
        }
    }

    OptionsPopup {
        id: optionspopup
        onSaveSettingsSignal: function (settings) {
            imageWriter.setSavedCustomizationSettings(settings)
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
        if (row < 0 || row >= hwmodel.count)
            return
        var board = hwmodel.get(row)
        imageWriter.setHWFilterList(board.tags, board.matching_type === "inclusive")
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
        oslist.currentIndex = -1
        osswipeview.setCurrentIndex(0)
        ospopup.categorySelected = ""
        imageWriter.setSrc("")
        osName = ""
        osUrl = ""
        writebutton.enabled = false
    }

    function clearDestination() {
        imageWriter.setDst("")
        isDfuMode = false
        isUniflashMode = false
        storageName = ""
    }

    // ---- choosing an image ----

    function reloadOsList(recommendFirst) {
        var list = OsList.oslistFromJson(JSON.parse(imageWriter.getFilteredOSlist()))
        if (recommendFirst && list.length > 0) {
            var first = list[0]
            if (first.description && !first.subitems_json
                    && first.description.indexOf("(Recommended)") < 0)
                first.description += " (Recommended)"
        }
        osmodel.clear()
        for (var i = 0; i < list.length; i++)
            osmodel.append(OsList.osEntry(list[i]))
    }

    function backEntry() {
        return OsList.osEntry({
            name: qsTr("Back"),
            description: qsTr("Go back to main menu"),
            icon: "icons/ic_chevron_left_40px.svg",
            subitems_url: "internal://back"
        })
    }

    function badgeText(entry) {
        var url = entry.url
        if (!url || url === "internal://format")
            return ""
        if (entry.extract_sha256 && imageWriter.isCached(url, entry.extract_sha256))
            return qsTr("Cached on your computer")
        if (url.indexOf("file://") === 0)
            return qsTr("Local file")
        return qsTr("Online - %1 GB download").arg((entry.image_download_size / 1073741824).toFixed(1))
    }

    function hasSubitems(entry) {
        return entry.subitems_json.length > 0
            || (entry.subitems_url.length > 0 && entry.subitems_url !== "internal://back")
    }

    function selectOSitemAt(list, firstRow) {
        if (list.currentIndex >= 0)
            selectOSitem(list.model.get(list.currentIndex), firstRow)
    }

    function openSubitemsAt(list) {
        if (list.currentIndex < 0)
            return
        var entry = list.model.get(list.currentIndex)
        if (hasSubitems(entry))
            selectOSitem(entry, true)
    }

    function leaveSubpage() {
        ospopup.goBack()
        ospopup.categorySelected = ""
        ospopup.focusCurrentList()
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

    function selectOSitem(entry, firstRow) {
        var page
        if (entry.subitems_json.length > 0) {
            page = nextPage()
            fillPage(page, JSON.parse(entry.subitems_json))
            showPage(page, firstRow)
            ospopup.categorySelected = entry.name
        } else if (entry.subitems_url === "internal://back") {
            leaveSubpage()
        } else if (entry.subitems_url.length > 0) {
            console.log("Failure: Backend should have pre-flattened the JSON!")
            showPage(nextPage(), firstRow)
        } else if (entry.url.length === 0) {
            if (!embedded) {
                imageWriter.openFileDialog()
            } else if (imageWriter.mountUsbSourceMedia()) {
                page = nextPage()
                fillPage(page, JSON.parse(imageWriter.getUsbSourceOSlist()))
                showPage(page, firstRow)
            } else {
                showError(qsTr("Connect an USB stick containing images first.<br>The images must be located in the root folder of the USB stick."))
            }
        } else {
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
    }

    function updateWriteButton() {
        writebutton.enabled = isDfuMode || imageWriter.readyToWrite()
    }

    // ---- choosing a destination ----

    function driveDetail(mountpoints, readOnly, system) {
        var text = mountpoints.length > 0 ? qsTr("Mounted as %1").arg(mountpoints.join(", ")) : ""
        if (readOnly)
            text += (text ? " " : "") + qsTr("[WRITE PROTECTED]")
        else if (system)
            text += (text ? " " : "") + "[" + qsTr("SYSTEM") + "]"
        return text
    }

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

    function selectDstAt(row) {
        var item = dstlist.itemAtIndex(row)
        if (!item)
            return
        if (item.unselectable && !isReadOnlyAt(row))
            return
        selectDstItem(driveRole(row, "device"), driveRole(row, "description"), driveRole(row, "size"),
                      isReadOnlyAt(row))
    }

    function isReadOnlyAt(row) {
        return driveRole(row, "isReadOnly") === true
    }

    function driveRole(row, role) {
        var roles = {device: 0x101, description: 0x102, size: 0x103, isReadOnly: 0x106}
        return driveListModel.data(driveListModel.index(row, 0), roles[role])
    }

    function selectDstItem(device, description, size, readOnly) {
        if (readOnly) {
            showError(qsTr("SD card is write protected.<br>Push the lock switch on the left side of the card upwards, and try again."))
            return
        }
        dstpopup.close()
        imageWriter.setDst(device, size)
        isDfuMode = false
        isUniflashMode = false
        storageName = description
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
        progressText.visible = true
        progressBar.indeterminate = fraction < 0
        if (fraction >= 0)
            progressBar.value = fraction
        progressBar.Material.accent = accent
        progressBar.visible = true
    }

    function resetWriteButton() {
        progressText.visible = false
        progressBar.visible = false
        setChoicesEnabled(true)
        writebutton.visible = true
        updateWriteButton()
        cancelwritebutton.visible = false
        cancelverifybutton.visible = false
    }

    function onDownloadProgress(now, total) {
        var fraction = total ? now / (total + 1) : 0
        if (fraction === progressBar.value || progressText.text === cancellingText || dfuOwnsProgress)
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
        if (pos === progressBar.value || progressText.text === cancellingText)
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
        if (progressText.text !== finalizingText)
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
        if (!isDfuMode) {
            cancelwritebutton.enabled = false
            cancelverifybutton.enabled = false
        }
    }

    function onError(msg) {
        showError(msg)
        resetWriteButton()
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
        showMessage(title, text, image)
        if (embedded) {
            msgpopup.continueButton = false
            msgpopup.quitButton = true
        }
        if (!isUniflashMode) {
            imageWriter.setDst("")
            storageName = ""
        }
        isDfuMode = false
        resetWriteButton()
    }

    function onFileSelected(file) {
        imageWriter.setSrc(file)
        osName = imageWriter.srcFileName()
        osUrl = String(file)
        ospopup.close()
        ospopup.goBack()
        updateWriteButton()
    }

    // ---- the repository list ----

    function fetchOSlist() {
        var doc = JSON.parse(imageWriter.getFilteredOSlist())
        var list = OsList.oslistFromJson(doc)
        osmodel.clear()
        for (var i = 0; i < list.length; i++)
            osmodel.append(OsList.osEntry(list[i]))
        var imager = doc.imager
        if (!imager || Object.keys(imager).length === 0)
            return
        if (imager.devices)
            fillBoardList(imager.devices)
        if (!repositorySettingsApplied) {
            repositorySettingsApplied = true
            applyRepositorySettings(imager)
        }
    }

    function onOsListPrepared() {
        fetchOSlist()
    }

    function fillBoardList(devices) {
        hwmodel.clear()
        var highlighted = -1
        for (var i = 0; i < devices.length; i++) {
            var d = devices[i]
            hwmodel.append({
                name: String(d.name || ""),
                tags: JSON.stringify(d.tags || []),
                icon: String(d.icon || ""),
                description: String(d.description || ""),
                tooltip: String(d.tooltip || ""),
                matching_type: String(d.matching_type || "exclusive"),
                emmc: d.emmc === true,
                isDefault: d["default"] === true
            })
            if (d["default"] === true)
                highlighted = i
        }
        hwlist.currentIndex = highlighted
    }

    // Offered once per run: the update notice and the preselections of the repository list.
    function applyRepositorySettings(imager) {
        if (imageWriter.getBoolSetting("check_version") && imager.latest_version && imager.url
                && !embedded && imageWriter.isVersionNewer(imager.latest_version)) {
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
        var entry = OsList.findNamedImage(OsList.modelEntries(osmodel), name)
        if (entry)
            selectOSitem(OsList.osEntry(entry), false)
    }

    Timer {
        id: defaultDestinationTimer
        property string device
        interval: 100
        onTriggered: {
            for (var row = 0; row < driveListModel.rowCount(); row++) {
                if (window.driveRole(row, "device") === device) {
                    window.selectDstItem(device, window.driveRole(row, "description"),
                                         window.driveRole(row, "size"), window.isReadOnlyAt(row))
                    return
                }
            }
        }
    }

    function onNetworkInfo(msg) {
        networkInfo.text = msg
    }
}
