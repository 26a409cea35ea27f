import QtQuick
import QtQuick.Controls

// The list used by every view.
ListView {
    id: list

    property bool scrollbarEnabled: true
    readonly property real contentBottom: contentY + contentHeight
    property real savedPosition: 0
    readonly property bool inertiaReduced: ClientController.scrollInertiaReduced === true

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveVelocity: -1
    flickDeceleration: inertiaReduced ? 50000 : 1500
    maximumFlickVelocity: account.environment.isMobile ? 15000 : 2500

    onContentYChanged: if (contentY !== originY) savedPosition = contentY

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
