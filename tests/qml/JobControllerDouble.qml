import QtQuick
import Q5.Imager

// Stands in for the job controller the window is given as "jobController": its properties,
// set by a test as a job would move them, and a record of every call the window makes.
Recorder {
    property int state: JobController.Idle
    readonly property bool busy: state >= JobController.Preparing && state <= JobController.Finishing
    property int destinationKind: JobController.NoDestination
    property bool eraseChosen: false
    property string imageUrl: ""
    readonly property bool readyToWrite: destinationKind === JobController.UsbBoard ? !eraseChosen
        : destinationKind === JobController.NoDestination ? false
        : eraseChosen || imageUrl.length > 0
    readonly property string imageFileName: imageUrl.length > 0
        ? decodeURIComponent(imageUrl.substring(imageUrl.lastIndexOf("/") + 1)) : ""
    property bool networkDownload: false
    property real progress: -1
    property string phaseText: ""
    property int boardPercentage: -1
    property string boardStatus: ""
    property bool canCancel: false
    property bool canSkipVerification: false
    property bool verificationStarted: false
    property bool cancelRequested: false
    property int errorKind: JobController.NoError
    property string errorMessage: ""
    property bool playSound: true
    property bool ejectMedia: true
    property string cachedHash: ""

    function reset() {
        calls = []
        state = JobController.Idle
        destinationKind = JobController.NoDestination
        eraseChosen = false
        imageUrl = ""
        networkDownload = false
        progress = -1
        phaseText = ""
        boardPercentage = -1
        boardStatus = ""
        canCancel = false
        canSkipVerification = false
        verificationStarted = false
        cancelRequested = false
        errorKind = JobController.NoError
        errorMessage = ""
        playSound = true
        ejectMedia = true
        cachedHash = ""
    }

    // A job's move as the program's controller makes it: the properties first, then the state.
    function show(newState, properties) {
        for (var key in properties || {})
            this[key] = properties[key]
        state = newState
    }

    function chooseImage(url) {
        imageUrl = String(url)
        eraseChosen = false
        record("chooseImage", arguments)
    }
    function chooseErase() {
        imageUrl = ""
        eraseChosen = true
        record("chooseErase", arguments)
    }
    function clearImage() {
        imageUrl = ""
        eraseChosen = false
        record("clearImage", arguments)
    }
    function chooseDrive(device, size) {
        destinationKind = String(device).length > 0 ? JobController.Drive : JobController.NoDestination
        record("chooseDrive", arguments)
    }
    function chooseUsbBoard() {
        destinationKind = JobController.UsbBoard
        record("chooseUsbBoard", arguments)
    }
    function chooseNetworkBoard(capacity) {
        destinationKind = JobController.NetworkBoard
        record("chooseNetworkBoard", arguments)
    }
    function clearDestination() {
        destinationKind = JobController.NoDestination
        record("clearDestination", arguments)
    }
    function setBootloaderHashes(tiboot3, tispl, uboot) { record("setBootloaderHashes", arguments) }
    function setSerialPort(port) { record("setSerialPort", arguments) }
    function setEthPort(port) { record("setEthPort", arguments) }
    function setImageCustomization(config, cmdline, firstrun, cloudinit, cloudinitNetwork, orlinit) {
        record("setImageCustomization", arguments)
    }
    function isCached(url, sha256) { return sha256.length > 0 && sha256 === cachedHash }

    // A job starts as the program's controller starts it: preparing, cancellable.
    function start() {
        record("start", arguments)
        if (!readyToWrite)
            return
        phaseText = destinationKind === JobController.UsbBoard ? "Starting DFU operation..."
                                                               : "Preparing to write..."
        progress = -1
        canCancel = true
        verificationStarted = false
        state = JobController.Preparing
    }
    function cancel() { record("cancel", arguments) }
    function skipVerification() { record("skipVerification", arguments) }
}
