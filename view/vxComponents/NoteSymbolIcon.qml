import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The icon of a note symbol in its colour; nothing for None and Record.
MaterialIcon {
    id: symbolIcon
    objectName: "NoteSymbolIcon"

    property int symbol: 0

    // 1 note, 2 attention, 3 clock, 4 question, 5 done, 7 messenger.
    function symbolColor(value) {
        switch (value) {
        case 1: return VesmorTheme.highlightGrey
        case 2: return VesmorTheme.highlightRed
        case 3: return VesmorTheme.highlightBlue1
        case 4: return VesmorTheme.highlightYellow
        case 5: return VesmorTheme.highlightGreen
        case 7: return VesmorTheme.highlightGreen
        default: return VesmorTheme.text2
        }
    }

    icon: JournalController ? JournalController.getIcon(symbol) : ""
    visible: icon !== ""
    color: symbolColor(symbol)
    toolTipText: JournalController ? JournalController.getName(symbol) : ""
}
