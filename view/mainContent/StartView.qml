import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../vxComponents"
import "../../js/SessionManagement.js" as Session
import "start"

// The start page: the search box and, below it, the announcements, or the
// search view while the box is used.
Rectangle {
    id: start
    objectName: "StartView"

    readonly property string searchQuery: searchBox.searchQuery
    readonly property bool searching: searchQuery !== "" || searchBox.hasFocus

    color: VesmorTheme.background1

    // Empties the box; its focus follows when asked for, or when the start
    // page was already shown (the search button pressed again).
    function resetSearch(forceFocus, inStartView) {
        searchBox.resetSearch("")
        if (!forceFocus && !inStartView)
            searchBox.removeFocus()
    }

    // The last search lives in the view-state memory: a start page made
    // again (another column layout, a mode change) shows it again.
    onSearchQueryChanged: Session.set("StartView", "searchQuery", searchQuery)
    Component.onCompleted: searchBox.searchQuery = Session.gets("StartView", "searchQuery")

    onVisibleChanged: if (!visible) SearchController.clearRecentResultList()
    Component.onDestruction: SearchController.clearRecentResultList()

    Connections {
        target: MainFormController
        ignoreUnknownSignals: true
        function onFocusSearchFilter() { searchBox.focusInputField() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SearchBox {
            id: searchBox
            objectName: "startSearchBox"
            Layout.fillWidth: true
            Layout.margins: 8
            onHasFocusChanged: if (hasFocus) SearchController.loadRecentResultList()
            Keys.onDownPressed: MainFormController.focusSearch()
        }

        Loader {
            objectName: "startSearchLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: start.searching
            visible: active
            source: "search/SearchView.qml"
            onLoaded: item.query = Qt.binding(() => start.searchQuery)
        }

        Announcements {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !start.searching
        }
    }
}
