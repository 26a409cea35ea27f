import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// A call to a colleague that the user may pick up.
Notification {
    id: pickup

    property var pickupEntryProxy: null
    readonly property var entry: pickupEntryProxy ? pickupEntryProxy.item : null
    readonly property var caller: entry && entry.source ? entry.source.item : null
    readonly property var callee: entry && entry.target ? entry.target.item : null

    objectName: "PickupNotification"
    title: caller ? caller.fullName : ""
    subTitle: callee ? qsTr("calls %1").arg(callee.fullName) : ""
    icon: "call_merge"

    buttons: [
        Button {
            objectName: "pickupButton"
            text: qsTr("Pick up")
            visible: pickup.callee !== null
            onClicked: {
                pickup.callee.doPickupCall()
                pickup.close(true)
            }
        }
    ]
}
