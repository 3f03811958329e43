import QtQml

// The enumerations the program's job controller publishes in the module "Q5.Imager", in the
// same order, for the window under test.
QtObject {
    enum State { Idle, Preparing, Writing, Verifying, Finishing, Done, Failed, Cancelled }
    enum DestinationKind { NoDestination, Drive, UsbBoard, NetworkBoard }
    enum ErrorKind {
        NoError, Source, HashMismatch, Write, Verify, Customization, Device, Board,
        Authorisation
    }
}
