import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import net.vesmor.theme

// The combo box of the settings pages.
T.ComboBox {
    id: control

    property color indicatorColor: VesmorTheme.highlightRed
    property alias cItem: popupList
    property color textColor: VesmorTheme.text1

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 20
    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    opacity: enabled ? 1.0 : 0.5
    hoverEnabled: true

    onActivated: console.debug("ComboBox activated:", model, currentValue)

    delegate: ItemDelegate {
        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : control.width
        padding: account.environment.hasTouchInput ? 10 : 5
        highlighted: control.highlightedIndex === index
        font.pointSize: VesmorTheme.fontBasePointSize
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole]
                                                               : model[control.textRole])
                               : model.modelData
    }

    indicator: MaterialIcon {
        objectName: "indicator"
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 30
        height: 30
        icon: "keyboard_arrow_down"
        color: control.indicatorColor
    }

    contentItem: T.TextField {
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
        color: control.textColor
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        radius: 5
        border.width: 1
        border.color: VesmorTheme.highlightHover
        color: control.hovered ? VesmorTheme.highlightHover : "transparent"
        visible: !control.flat || control.down || control.hovered || control.visualFocus
    }

    popup: T.Popup {
        id: listPopup

        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8
        z: Vesmor.ZContextMenu
        clip: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside
        padding: 1

        // A list that moves with a scrolled page would float detached from
        // its box: it closes instead.
        onYChanged: if (opened) close()

        contentItem: VxListView {
            id: popupList
            implicitHeight: contentHeight
            model: listPopup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            scrollbarEnabled: false
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: VesmorTheme.background2
            border.width: 1
            border.color: VesmorTheme.highlightGrey
            radius: 5
        }
    }
}
