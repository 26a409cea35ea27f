import QtQuick
import net.vesmor.theme

// One toast area of the main window: the rows of one toast proxy, laid out
// bottom to top, each drawn by the component its toast names.
ListView {
    id: area

    z: Vesmor.ZToast
    // Every row is at least 35 pixels high (a message in two lines makes
    // it higher); a height taken from the content alone would stay 0, and
    // an area of height 0 creates no rows.
    height: Math.max(count * 35, contentHeight)
    interactive: false
    verticalLayoutDirection: ListView.BottomToTop

    delegate: Loader {
        width: ListView.view.width
        height: item ? item.height : 35
        source: toast.item && toast.item.qmlPath !== "" ? Qt.resolvedUrl("../" + toast.item.qmlPath) : ""
    }
}
