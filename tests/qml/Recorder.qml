import QtQuick

// The part every double shares: a record of each call the window makes, as the function's name
// and its arguments in JSON.
QtObject {
    property var calls: []

    function record(name, args) {
        var parts = []
        for (var i = 0; i < args.length; i++)
            parts.push(JSON.stringify(args[i]))
        calls.push(name + "(" + parts.join(", ") + ")")
    }

    function callsTo(name) {
        return calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
    }

    function lastCallTo(name) {
        var found = callsTo(name)
        return found.length > 0 ? found[found.length - 1] : ""
    }
}
