import QtQuick
import "../vxComponents"

// The members who send media in the running group call.
VxListView {
    id: list
    objectName: "GroupCallList"

    readonly property var activeCall: account.calls && account.calls.activeCall && account.calls.activeCall.item
                                      ? account.calls.activeCall.item : null
    readonly property var group: activeCall !== null && activeCall.isGroupCall ? activeCall.participant.item : null

    implicitHeight: Math.min(contentHeight, 300)
    height: implicitHeight
    clip: true
    model: group ? group.activeParticipantsProxyModel : null
    delegate: GroupCallParticipantCell { width: list.width }
}
