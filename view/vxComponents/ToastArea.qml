import QtQuick
import net.vesmor.theme

// One toast area of the main window: the rows of one toast proxy, laid out
// bottom to top, each drawn by the component its toast names.
ListView {
    id: area

    z: Vesmor.ZToast
    // Every row is 35 pixels high; a height taken from the content would
    // stay 0, and an area of height 0 creates no rows.
    height: count * 35
    interactive: false
    verticalLayoutDirection: ListView.BottomToTop

    delegate: Loader {
        width: ListView.view.width
        height: 35
        source: toast.item && toast.item.qmlPath !== "" ? Qt.resolvedUrl("../" + toast.item.qmlPath) : ""
    }
}
