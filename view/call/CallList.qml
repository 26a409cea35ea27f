import QtQuick
import net.vesmor.phonecall
import "../vxComponents"

// The calls of a call list proxy as cards, conference members under a
// heading.
ListView {
    id: list
    objectName: "CallList"

    property var phonecallListProxyModel: null
    property bool detailed: RosterController.showDetails

    model: phonecallListProxyModel
    spacing: 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    implicitHeight: contentHeight

    section.property: "conferenceState"
    section.delegate: Item {
        required property string section
        width: ListView.view.width
        height: section === "true" ? 25 : 0
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10
            visible: parent.section === "true"
            font.bold: true
            color: VesmorTheme.text1
            text: qsTr("Conference")
        }
    }

    delegate: CallParticipant {
        required property var model
        width: ListView.view.width
        myPhonecallProxy: model.phonecall
        detailed: list.detailed
        opacity: call !== null && call.isHold ? 0.7 : 1.0
    }
}
