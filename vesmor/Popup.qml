import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import net.vesmor.theme

// A modal popup centred on the main window.
T.Popup {
    id: control

    property int backgroundOpacity: 1
    property color backgroundColor: control.Universal.chromeMediumLowColor
    property int borderWidth: 1
    property int bodyHeight: 0

    readonly property int mainFormWidth: MainFormController.width
    readonly property int mainFormHeight: MainFormController.height

    modal: true
    padding: 0
    z: Vesmor.ZPopup
    width: MainFormController.appState === "miniMode" ? (parent ? parent.width : 0) - 20
                                                        : (parent ? parent.width : 0) / 2
    height: bodyHeight > mainFormHeight / 3 ? bodyHeight : mainFormHeight / 3
    x: mainFormWidth / 2 - width / 2
    y: mainFormHeight / 2 - height / 2

    background: Rectangle {
        color: control.backgroundColor
        border.width: control.borderWidth
        border.color: control.Universal.chromeHighColor
        opacity: control.backgroundOpacity
        radius: 5
    }

    T.Overlay.modal: Rectangle { color: control.Universal.baseLowColor }
    T.Overlay.modeless: Rectangle { color: control.Universal.baseLowColor }
}
