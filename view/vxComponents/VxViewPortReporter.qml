import QtQuick

// Tells a list's view-port manager which entries one row shows. The row
// counts once while it lies inside the list's visible area: it reports
// inside when it enters that area, and outside when it leaves it, and also,
// while inside, before it is pooled, destroyed or bound to another entry.
// Position, size, model and layout changes and the end of a flick only make
// it look again, so each contact's count is the number of rows showing it.
QtObject {
    id: reporter

    // The row (a list delegate) and its list.
    property Item row: null
    property Flickable list: null
    // The entry the row shows; empty for none.
    property string name: ""
    // The manager's toggleViewPort(outOfBounds, name) is called when set;
    // the signal reports the same to anyone else.
    property var manager: null
    // False while the row is pooled.
    property bool active: true

    readonly property bool inside: d.reportedName !== ""

    signal toggled(bool outOfBounds, string name)

    function rowInView() {
        if (!active || !row || !list || name === "" || !row.visible || row.height <= 0)
            return false
        const top = row.y
        const bottom = top + row.height
        const viewTop = list.contentY
        const viewBottom = viewTop + list.height
        return bottom > viewTop && top < viewBottom
    }

    // Re-evaluates the row and reports only a change of its own state.
    function check() {
        const wanted = rowInView() ? name : ""
        if (wanted === d.reportedName)
            return
        leave()
        if (wanted !== "") {
            d.reportedName = wanted
            send(false, wanted)
        }
    }

    // Reports outside for the entry counted so far, if any.
    function leave() {
        if (d.reportedName === "")
            return
        const previous = d.reportedName
        d.reportedName = ""
        send(true, previous)
    }

    function send(outOfBounds, entry) {
        if (manager)
            manager.toggleViewPort(outOfBounds, entry)
        toggled(outOfBounds, entry)
    }

    onNameChanged: check()
    onActiveChanged: active ? check() : leave()
    onRowChanged: check()
    onListChanged: check()
    Component.onDestruction: leave()

    property QtObject d: QtObject {
        property string reportedName: ""
    }

    property Connections rowConnections: Connections {
        target: reporter.row
        ignoreUnknownSignals: true
        function onYChanged() { reporter.check() }
        function onHeightChanged() { reporter.check() }
        function onVisibleChanged() { reporter.check() }
    }

    property Connections listConnections: Connections {
        target: reporter.list
        ignoreUnknownSignals: true
        function onHeightChanged() { reporter.check() }
        function onModelChanged() { reporter.check() }
        function onMovementEnded() { reporter.check() }
        function onFlickEnded() { reporter.check() }
        // Positioning without a flick (scroll bar, key navigation, code) is
        // gathered by the list into one signal.
        function onViewPortCheck() { reporter.check() }
    }
}
