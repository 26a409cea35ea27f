import QtQuick

// The buttons of the menu bar.
Flow {
    id: menu

    objectName: "MainMenu"
    anchors.fill: parent
    spacing: 0

    ContactsButton { }
    CallButton { }
    JournalButton { }
    PhonebookButton { }
    SearchButton { }
    SettingsButton { }
}
