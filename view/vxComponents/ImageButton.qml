import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import net.vesmor.theme

// A button made of an image or of an icon glyph.
T.Button {
    id: control

    readonly property bool touch: account.environment.hasTouchInput
    property real imageWidth: width
    property real imageHeight: height
    property real touchImageWidth: 24
    property real touchImageHeight: touchImageWidth
    property bool useSystemFocusVisuals: true
    property url imageSource
    property url checkedSource
    property url disabledSource
    property string tooltipText: ""
    property color backgroundColor: "transparent"
    property bool visualFeedback: false
    property string iconName: ""
    property string checkedIconName: iconName
    property string disabledIconName: iconName
    property color iconColor: VesmorTheme.text2
    property color disabledIconColor: VesmorTheme.highlightTransparent
    property int fillMode: Image.PreserveAspectFit
    property alias cBorder: content.border
    readonly property bool pressFeedback: account.environment.isMobile || visualFeedback
    readonly property string shownIconName: !enabled ? disabledIconName
                                           : checked && checkedIconName !== "" ? checkedIconName : iconName
    readonly property url shownSource: !enabled ? (String(disabledSource) !== "" ? disabledSource : imageSource)
                                       : checked && String(checkedSource) !== "" ? checkedSource : imageSource

    implicitWidth: touch ? 44 : 24
    implicitHeight: implicitWidth
    padding: 0
    hoverEnabled: true

    // The one tooltip that Qt Quick Controls shares among all items, shown
    // while the pointer rests on the button. A tooltip popup of its own in
    // every button made each row of the long lists build one.
    function updateToolTip() {
        if (enabled && hovered && tooltipText !== "" && account.environment.toolTipsEnabled) {
            ToolTip.toolTip.z = Vesmor.ZTooltip
            ToolTip.delay = 1000
            ToolTip.show(tooltipText)
        } else if (ToolTip.visible) {
            ToolTip.hide()
        }
    }

    // A click ends the tooltip: what the button does (a layer slides away,
    // a popup opens over it) leaves the pointer where it was, and the
    // tooltip would stay on screen without its button. One still waiting
    // for its delay is ended as well: it would show over the popup.
    onClicked: {
        ToolTip.hide()
        console.debug("ImageButton clicked:", tooltipText !== "" ? tooltipText : iconName)
    }
    onTooltipTextChanged: if (hovered) updateToolTip()
    onEnabledChanged: if (hovered) updateToolTip()
    onHoveredChanged: {
        updateToolTip()
        if (!account.environment.isDesktop)
            return
        if (hovered)
            MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        else
            MainFormController.restoreOverrideCursor()
    }

    contentItem: Rectangle {
        id: content

        readonly property real innerWidth: control.touch ? control.touchImageWidth
                                                         : control.imageWidth - 2 * border.width
        readonly property real innerHeight: control.touch ? control.touchImageHeight
                                                          : control.imageHeight - 2 * border.width

        color: "transparent"
        border.width: 0
        opacity: control.hovered ? 0.5 : 1.0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutBounce } }

        MaterialIcon {
            objectName: "icon"
            anchors.centerIn: parent
            width: content.innerWidth
            height: content.innerHeight
            visible: control.iconName !== ""
            icon: control.shownIconName
            color: control.enabled ? control.iconColor : control.disabledIconColor
        }

        // Made only for a button of an image: most are of a glyph, and the
        // rows of the long lists have one each.
        Loader {
            anchors.centerIn: parent
            active: control.iconName === ""
            sourceComponent: Image {
                objectName: "image"
                width: content.innerWidth
                height: content.innerHeight
                source: control.shownSource
                fillMode: control.fillMode
                sourceSize.width: width
                sourceSize.height: height
            }
        }
    }

    // Pressed, a button with press feedback is drawn lighter, or tinted
    // where it has no colour of its own.
    background: Rectangle {
        objectName: "buttonBackground"
        color: !control.pressFeedback || !control.pressed ? control.backgroundColor
               : Qt.colorEqual(control.backgroundColor, "transparent") ? VesmorTheme.highlightTransparent
               : Qt.lighter(control.backgroundColor, 1.2)
        Behavior on color { ColorAnimation { duration: 100; easing.type: Easing.Linear } }
    }
}
