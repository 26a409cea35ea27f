import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import net.vesmor.theme

T.ComboBox {
    id: control

    property alias indicatorColor: arrow.color
    property bool showBorder: true
    property alias borderColor: backgroundRect.border.color
    // Where the popup opens, beside the box, and how wide it is. Set here
    // rather than on the popup: a view that reaches into the popup builds it
    // (its list, its scroll indicator) with the box instead of at first open.
    property real popupX: 0
    property real popupWidth: control.width
    // The popup's height is its list's, up to this and to the window's.
    property real popupMaxHeight: Infinity
    // Shown below the popup's rows, made with the popup.
    property Component popupFooter: null

    // Each time the popup has opened.
    signal popupOpened()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true

    onActivated: console.debug("ComboBox activated:", model, currentValue)

    delegate: ItemDelegate {
        required property var model
        required property int index
        width: ListView.view ? ListView.view.width : control.width
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        padding: account.environment.hasTouchInput ? 10 : 5
        font.pointSize: VesmorTheme.fontBasePointSize
        text: control.textRole
              ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
              : (model.modelData !== undefined && model.modelData !== "" ? model.modelData : "")
    }

    indicator: Text {
        id: arrow
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 24
        height: 24
        text: "keyboard_arrow_down"
        font.family: "Material Icons"
        textFormat: Text.PlainText
        font.pixelSize: 24
        color: VesmorTheme.highlightRed
    }

    contentItem: T.TextField {
        leftPadding: control.mirrored ? 10 : 2
        rightPadding: control.mirrored ? 2 : 10
        topPadding: 5 - control.topPadding
        bottomPadding: 7 - control.bottomPadding
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: VesmorTheme.text1
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        id: backgroundRect
        implicitWidth: 120
        implicitHeight: 32
        radius: 5
        border.width: 1
        border.color: VesmorTheme.highlightHover
        color: control.hovered ? VesmorTheme.highlightHover : "transparent"
        visible: control.showBorder && (!control.flat || control.pressed || control.hovered || control.visualFocus)
    }

    // Made when first opened: ids inside the popup would have it built with
    // every box, so the popup and its list refer to each other through the
    // box and their own items.
    popup: T.Popup {
        x: control.popupX
        y: control.height
        width: control.popupWidth
        height: Math.min(contentItem.implicitHeight, control.popupMaxHeight,
                         control.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8
        // Kept inside the window: a popup wider than the room right of its
        // place is moved left to end at the window's edge (with no margin a
        // popup that fits keeps its place, also beside the edge).
        leftMargin: 0
        rightMargin: 0
        z: Vesmor.ZContextMenu
        clip: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside

        // A popup that moves with a scrolled list would float detached from
        // its box: it closes instead.
        onYChanged: if (opened) close()
        onOpened: control.popupOpened()

        contentItem: ListView {
            implicitHeight: contentHeight
            // The rows exist while the popup shows.
            model: visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            footer: control.popupFooter
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 5
            border.width: 1
            border.color: VesmorTheme.highlightGrey
            color: VesmorTheme.background2
        }
    }
}
