import QtQuick
import QtQuick.Layouts

// The favourite star of a phonebook entry of the server's own books.
ImageButton {
    id: button

    property var entry: null
    readonly property bool markAsFavoriteEnabled: entry !== null && entry !== undefined
                                                 && String(entry.source).startsWith("Vesmor")
                                                 && (entry.type === "028phonebook" || entry.type === "042speeddial")

    signal requestRefresh()
    signal clickedOnEntry()

    visible: markAsFavoriteEnabled
    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    checkable: false
    checked: entry ? entry.isFavorite === true : false
    iconName: "star_border"
    checkedIconName: "star"
    iconColor: VesmorTheme.highlightGrey
    tooltipText: checked ? qsTr("Remove from favorites") : qsTr("Add to favorites")

    onClicked: {
        if (account.isOffline) {
            ToastController.warningQml(objectName, qsTr("Cannot set to favorite. You're offline"),
                                       "setFavoriteFailedOffline")
            return
        }
        entry.toggleFavorite()
        clickedOnEntry()
        requestRefresh()
    }
}
