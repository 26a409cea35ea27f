import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The filter options of the global journal.
Rectangle {
    id: view
    objectName: "JournalFilterView"

    property alias options: options

    color: VesmorTheme.background1

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Journal filter options")
            showCloseButton: true
            onCloseButtonClicked: MainFormController.openJournal()
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: options.implicitHeight + 20
            JournalFilterOptions {
                id: options
                x: 10
                y: 10
                width: parent.width - 20
                journal: account.journal
            }
        }
    }
}
