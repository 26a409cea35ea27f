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
    // Several calls in a list of a fixed height too short for their full
    // cards (a small window): with compactWhenShort the cards first leave
    // out the notes button, then take the short layout, so that each call
    // shows whole instead of running under what follows the list.
    property bool compactWhenShort: false
    readonly property real cardWithButtons: (detailed ? 95 : 65) * 1.6
    readonly property bool withoutNotes: compactWhenShort && count > 1
                                         && height < count * (cardWithButtons + 80 + spacing)
    readonly property bool compact: withoutNotes && height < count * (cardWithButtons + spacing)
    readonly property bool tight: compact && height < count * (65 * 1.6 + spacing)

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
        detailed: list.detailed && !list.compact
        showNotes: !list.withoutNotes
        showButtons: !list.tight || call === null || !call.isHold
        opacity: call !== null && call.isHold ? 0.7 : 1.0
    }
}
