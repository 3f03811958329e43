import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qmlcomponents"
import "oslist.js" as OsList

// One entry of the image chooser: icon, name with the website mark, description, release date,
// where the image comes from, and a chevron for a sub-list.
Item {
    id: osrow
    width: ListView.view.width
    height: Math.max(60, ostexts.implicitHeight + 20)
    readonly property string badge: badgeText(model)
    Accessible.role: Accessible.ListItem
    Accessible.name: name + (description ? ". " + description : "") + (badge ? ". " + badge : "")
    Accessible.onPressAction: osrow.ListView.view.rowChosen(index)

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
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Image {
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
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                text: qsTr("Released: %1").arg(release_date)
                visible: typeof release_date === "string" && release_date.length > 0
                color: "#646464"
                font.family: "Noto Sans"
                font.weight: Font.Light
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            Text {
                text: osrow.badge
                visible: osrow.badge.length > 0
                color: "#646464"
                font.family: "Noto Sans"
                font.weight: Font.Light
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }
        Image {
            source: "icons/ic_chevron_right_40px.svg"
            visible: OsList.hasSubitems(model)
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
            osrow.ListView.view.rowChosen(index)
        }
    }
    ToolTip.visible: typeof tooltip === "string" && tooltip.length > 0 && osmouse.containsMouse
    ToolTip.delay: 1000
    ToolTip.text: typeof tooltip === "string" ? tooltip : ""

    // Where the image comes from: the cache, a local file, or a download of the given size.
    function badgeText(entry) {
        var url = entry.url
        if (!url || OsList.isErase(entry))
            return ""
        if (entry.extract_sha256 && jobController.isCached(url, entry.extract_sha256))
            return qsTr("Cached on your computer")
        if (url.indexOf("file://") === 0)
            return qsTr("Local file")
        return qsTr("Online - %1 download").arg(
                    Qt.locale().formattedDataSize(entry.image_download_size, 1, Locale.DataSizeSIFormat))
    }
}
