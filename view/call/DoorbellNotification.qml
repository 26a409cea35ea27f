import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// A doorbell ringing; its doorbell is the selected one of the call list.
CallNotification {
    id: doorbellWindow

    objectName: "DoorbellNotification"
    icon: "doorbell"
}
