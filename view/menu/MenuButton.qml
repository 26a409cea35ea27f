import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import net.vesmor.account
import net.vesmor.theme
import "../vxComponents"

// The base of the menu bar's buttons.
T.Button {
    id: button

    property alias iconName: icon.icon
    property var buttonText: undefined
    property color selectedColor: Qt.darker(VesmorTheme.highlightRed, 1.5)
    property color defaultColor: VesmorTheme.highlightRed
    property bool isSelected: false
    property alias shortcutSequence: shortcut.sequence
    property bool shortcutEnabled: true
    property string tooltipText: ""
    // A click ends the tooltip until the pointer comes again.
    property bool clickedWhileHovered: false
    onHoveredChanged: clickedWhileHovered = false
    onPressed: clickedWhileHovered = true
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool hasShortcutController: ShortcutController !== null
                                                  && account.environment.shortcutControllerAvailable === true

    signal shortcutActivated()

    // The sequence of a shortcut of the shortcut controller, or none.
    function sequenceOf(name) {
        if (!hasShortcutController)
            return ""
        const sequence = ShortcutController[name]
        return sequence ? sequence : ""
    }

    // A tooltip text with the sequence in the platform's notation.
    function tooltipFor(text) {
        if (!hasShortcutController)
            return ""
        return text.arg(ShortcutController.sequenceToNative(String(shortcutSequence)))
    }

    width: miniMode ? (parent ? parent.width / 6 - 0.1 : 0) : (parent ? parent.width : 0)
    height: miniMode ? (parent ? parent.height : 0) : VesmorTheme.menubarHeight
    hoverEnabled: true
    padding: 0

    onClicked: console.debug("MenuButton clicked:", buttonText !== undefined ? buttonText : iconName)

    contentItem: Item {
        MaterialIcon {
            id: icon
            objectName: "icon"
            anchors.centerIn: parent
            width: 32
            height: 32
            color: button.enabled ? VesmorTheme.text3 : VesmorTheme.text2
            opacity: button.hovered ? 0.5 : 1.0
        }
    }

    background: Rectangle {
        objectName: "background"
        visible: !button.flat || button.down || button.checked || button.highlighted
        color: !button.enabled ? VesmorTheme.highlightTransparent
             : button.isSelected ? button.selectedColor : button.defaultColor
    }

    Shortcut {
        id: shortcut
        sequence: ""
        enabled: button.shortcutEnabled && String(sequence) !== "" && account.storeState === Account.StoreReady
        context: Qt.ApplicationShortcut
        onActivated: button.shortcutActivated()
    }

    ToolTip {
        z: Vesmor.ZTooltip
        delay: 1000
        text: button.tooltipText
        visible: button.hovered && !button.clickedWhileHovered && text !== ""
                 && account.environment.toolTipsEnabled
    }
}
