import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// Picks one of the journal's note symbols.
ComboBox {
    id: box
    objectName: "noteSymbolBox"

    readonly property var symbols: JournalController.noteSymbols()
    readonly property int currentSymbol: currentIndex >= 0 && symbols
                                         ? symbols.data(symbols.index(currentIndex, 0), 259) : 1

    function selectSymbol(value) {
        for (let row = 0; row < symbols.size; ++row) {
            if (symbols.data(symbols.index(row, 0), 259) === value) {
                currentIndex = row
                return
            }
        }
        currentIndex = 0
    }

    // The list keeps the colours of the theme it was built in; the symbols
    // shown take theirs from the theme as it is now (the theme is passed on
    // so that a switch of it reads them again).
    readonly property int theme: VesmorTheme.theme
    function colourOf(symbol, theme) { return JournalController.getColor(symbol) }

    implicitWidth: 60
    model: symbols
    textRole: "name"
    contentItem: MaterialIcon {
        icon: box.symbols ? box.symbols.data(box.symbols.index(box.currentIndex, 0), 257) : ""
        color: box.symbols ? box.colourOf(box.currentSymbol, box.theme) : VesmorTheme.text2
    }
    delegate: ItemDelegate {
        id: entry
        required property var model
        width: 180
        contentItem: RowLayout {
            MaterialIcon { icon: entry.model.icon; color: box.colourOf(entry.model.iconVal, box.theme) }
            Text { text: entry.model.name; color: VesmorTheme.text1 }
        }
    }
    popupWidth: 180
}
