import QtQuick
import QtQuick.Controls

// A scrolling area with the list's scroll bar and deceleration.
Flickable {
    id: area

    property bool scrollbarEnabled: true
    readonly property bool inertiaReduced: ClientController.scrollInertiaReduced === true

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: inertiaReduced ? 50000 : 1500
    maximumFlickVelocity: account.environment.isMobile ? 15000 : 2500

    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 5
        width: VesmorTheme.scrollbarWidth
        visible: area.scrollbarEnabled
        enabled: area.scrollbarEnabled
        background: Item {}
    }
}
