import QtQuick
import "../../vxComponents"

// The journal: one list over the global journal.
FocusScope {
    id: journalView
    objectName: "JournalView"

    property alias journalList: journalList

    JournalList {
        id: journalList
        anchors.fill: parent
        focus: true
        onCloseClicked: MainFormController.goBack()
    }
}
