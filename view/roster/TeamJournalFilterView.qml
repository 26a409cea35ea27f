import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"
import "../mainContent/journal" as Journal

// The filter options of the selected team's journal.
Rectangle {
    id: view
    objectName: "TeamJournalFilterView"

    property alias options: options
    // Shown inside the team view, which closes it.
    property bool embedded: false
    signal closed()

    function close() {
        if (embedded)
            closed()
        else
            MainFormController.openTeamView()
    }

    color: VesmorTheme.background1

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Journal filter options")
            showCloseButton: true
            onCloseButtonClicked: view.close()
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: options.implicitHeight + 20
            Journal.JournalFilterOptions {
                id: options
                x: 10
                y: 10
                width: parent.width - 20
                journal: JournalController.currentTeamJournal
                heading: qsTr("Team journal filter")
                explanation: qsTr("You can configure which call types you want to see in the team journal")
                showTeams: false
            }
        }
    }
}
