import QtQuick
import net.vesmor.theme
import "../vxComponents"

// The card of a ringing call: who calls, on whose behalf, and its labels.
Item {
    id: ringing
    objectName: "RingingCall"

    property var phonecallProxy: null
    readonly property var call: phonecallProxy && phonecallProxy.item !== undefined ? phonecallProxy.item
                                                                                    : phonecallProxy
    property color textColor: VesmorTheme.text1
    readonly property string heading: {
        if (!call)
            return ""
        if (call.outbound || call.originateDial)
            return qsTr("Outgoing call")
        if (call.isTeamCall)
            return qsTr("Incoming team call")
        if (call.isForwarded)
            return qsTr("Incoming forwarded call")
        return qsTr("Incoming call")
    }

    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 5

        AvatarComponent {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 70
            height: 70
            visible: ringing.height - column.implicitHeight + height >= 30
            contact: ringing.call && ringing.call.participant ? ringing.call.participant.item : null
        }
        Text {
            objectName: "ringingHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            color: ringing.textColor
            text: ringing.heading
        }
        Text {
            objectName: "ringingTeam"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: ringing.call !== null && ringing.call.isTeamCall
            elide: Text.ElideRight
            color: ringing.textColor
            text: ringing.call ? TextConverter.materialCodePoint("headset") + " " + ringing.call.teamName : ""
        }
        Text {
            objectName: "ringingForwarder"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: ringing.call !== null && ringing.call.isForwarded
            elide: Text.ElideRight
            color: ringing.textColor
            text: ringing.call ? TextConverter.materialCodePoint("phone_forwarded") + " " + ringing.call.fromFullName
                               : ""
        }
        Text {
            objectName: "ringingName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pointSize: VesmorTheme.fontBigger
            color: ringing.textColor
            text: ringing.call ? ringing.call.callDisplayNameWithoutNumber : ""
        }
        Text {
            objectName: "ringingNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.bold: true
            color: ringing.textColor
            text: ringing.call ? ringing.call.formattedNumberAndLocation : ""
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: ringing.call !== null && ringing.call.isTemporaryCall
            color: ringing.textColor
            text: qsTr("Connecting...")
        }
        Flow {
            id: labels
            objectName: "ringingLabels"
            width: parent.width
            spacing: 5
            clip: true
            readonly property int rowHeight: 22
            height: Math.min(implicitHeight, rowHeight * 4 + spacing * 3)
            Repeater {
                model: ringing.call ? ringing.call.labels : null
                Rectangle {
                    required property var model
                    height: labels.rowHeight
                    width: labelText.implicitWidth + 12
                    radius: 3
                    color: VesmorTheme.background2
                    Text {
                        id: labelText
                        anchors.centerIn: parent
                        color: VesmorTheme.text1
                        text: model.value ? model.displayName + ": " + model.value : model.displayName
                    }
                }
            }
        }
        LinkButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: labels.implicitHeight > labels.height
            text: qsTr("Show all labels")
            onClicked: MainFormController.openCallDetails(ringing.phonecallProxy)
        }
    }
}
