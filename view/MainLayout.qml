import QtQuick

// The signed-in window's layout; the views of the main column open in it.
Item {
    id: mainLayout

    objectName: "MainLayout"

    Connections {
        target: MainFormController
        function onOpenView(view, payload) { MainFormController.currentView = view }
        function onOpenStart(forceFocus) { MainFormController.currentView = "StartView" }
    }
}
