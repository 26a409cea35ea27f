import QtQuick

// Opens the phone book.
MenuButton {
    objectName: "PhonebookButton"
    iconName: "contact_phone"
    buttonText: "Phonebook"
    isSelected: MainFormController.currentView === "PhonebookView"
    shortcutSequence: sequenceOf("openPhonebook")
    tooltipText: tooltipFor(qsTr("Phone Book (%1)"))

    onClicked: if (!isSelected) MainFormController.openPhonebook()
    onShortcutActivated: MainFormController.openPhonebook()
}
