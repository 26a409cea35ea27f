import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import net.vesmor.theme

// A modal popup that takes most of the main window; in mini mode all of it.
T.Popup {
    id: control

    property real backgroundOpacity: 1.0
    property int contentMargin: 20
    property bool inExternalWindow: false
    property bool forceFullSize: false

    readonly property bool wideMode: MainFormController.appState === "normalMode"
                                     || MainFormController.appState === "expandedMode"
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property int parentWidth: parent ? parent.width : 0

    signal clickedOnBackground()

    modal: true
    padding: 0
    z: Vesmor.ZPopup
    width: forceFullSize ? parentWidth
         : wideMode ? (MainFormController.width > 1300 ? 1000 : MainFormController.width - 120)
         : parentWidth
    height: !inExternalWindow || forceFullSize
            ? (miniMode ? MainFormController.height - MainFormController.footerHeight : MainFormController.height - 200)
            : MainFormController.height - MainFormController.footerHeight
    y: !inExternalWindow || forceFullSize ? (miniMode ? 0 : 100) : 0
    x: forceFullSize ? 0 : wideMode ? (parentWidth - width) / 2 : 0

    background: Rectangle {
        color: VesmorTheme.background1
        opacity: control.backgroundOpacity
        radius: control.miniMode ? 0 : 10
        MouseArea {
            anchors.fill: parent
            onClicked: control.clickedOnBackground()
        }
    }

    T.Overlay.modal: Rectangle { color: control.Universal.baseLowColor }
    T.Overlay.modeless: Rectangle { color: control.Universal.baseLowColor }
}
