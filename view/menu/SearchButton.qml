import QtQuick

// Opens the start page with the search; always resets the search.
MenuButton {
    objectName: "SearchButton"
    iconName: "search"
    buttonText: "Search"
    isSelected: MainFormController.currentView === "StartView" || MainFormController.currentView === "SearchView"
    shortcutSequence: sequenceOf("openStart")
    tooltipText: tooltipFor(qsTr("Start Page (%1)"))

    onClicked: MainFormController.openStart()
    onShortcutActivated: MainFormController.openStart(true)
}
