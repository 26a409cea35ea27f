import QtQuick
import net.vesmor.theme

// One toast area of the main window: the rows of one toast proxy, laid out
// bottom to top, each drawn by the component its toast names.
ListView {
    id: area

    z: Vesmor.ZToast
    height: contentHeight
    interactive: false
    verticalLayoutDirection: ListView.BottomToTop

    delegate: Loader {
        width: ListView.view.width
        height: 35
        source: toast.item && toast.item.qmlPath !== "" ? Qt.resolvedUrl("../" + toast.item.qmlPath) : ""
    }
}
