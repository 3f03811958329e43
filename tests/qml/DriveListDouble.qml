import QtQuick

// Stands in for the drive list model the window is given as "driveListModel": rows with the
// model's roles, reachable through the role numbers as on the real model.
ListModel {
    id: model

    // How often the window started and stopped the polling of the drive list.
    property int pollingStarts: 0
    property int pollingStops: 0

    function startPolling() { pollingStarts++ }
    function stopPolling() { pollingStops++ }

    readonly property var roleNames: ({
        257: "device", 258: "description", 259: "size", 260: "isUsb", 261: "isScsi",
        262: "isReadOnly", 263: "isSystem", 264: "mountpoints"
    })

    // Adds a drive; mount points are a string list as the real model gives them.
    function addDrive(drive) {
        var row = {
            device: drive.device, description: drive.description, size: drive.size,
            isUsb: drive.isUsb === true, isScsi: drive.isScsi === true,
            isReadOnly: drive.isReadOnly === true, isSystem: drive.isSystem === true,
            mountpoints: stringList.createObject(model, {items: drive.mountpoints || []})
        }
        append(row)
    }

    function index(row, column) { return {row: row, column: column} }
    function data(index, role) {
        if (index.row < 0 || index.row >= count || !roleNames[role])
            return undefined
        var value = get(index.row)[roleNames[role]]
        return roleNames[role] === "mountpoints" ? value.items : value
    }
    function rowCount() { return count }

    property Component stringList: Component {
        QtObject {
            property var items: []
            readonly property int length: items.length
            function join(separator) { return items.join(separator) }
        }
    }
}
