import QtQuick
import QtQuick.Controls

// The list used by every view.
ListView {
    id: list

    property bool scrollbarEnabled: true
    readonly property real contentBottom: contentY + contentHeight
    property real savedPosition: 0
    readonly property bool inertiaReduced: ClientController.scrollInertiaReduced === true

    // Rows with a view-port reporter look again at their place: after a
    // flick they do so themselves; positioning without one (scroll bar,
    // keys, code) is gathered into one signal shortly after it settles.
    signal viewPortCheck()

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveVelocity: -1
    flickDeceleration: inertiaReduced ? 50000 : 1500
    maximumFlickVelocity: account.environment.isMobile ? 15000 : 2500

    onContentYChanged: {
        if (contentY !== originY)
            savedPosition = contentY
        if (!moving)
            viewPortTimer.restart()
    }

    Timer {
        id: viewPortTimer
        interval: 50
        onTriggered: list.viewPortCheck()
    }

    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 5
        width: VesmorTheme.scrollbarWidth
        visible: list.scrollbarEnabled
        enabled: list.scrollbarEnabled
        background: Item {}
    }

    Component.onDestruction: model = null
}
