import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// The redirection target: picked from the recent targets or typed with an
// outbound prefix.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction
    property bool editing: false
    readonly property var pattern: /^[+\*#]?[\(\),;\-\s\./0-9]{1,50}$/

    function accept() {
        if (!numberField.acceptableInput || !page.action)
            return
        const prefix = routeBox.currentValue !== undefined && routeBox.currentValue !== null ? routeBox.currentValue : ""
        page.action.target = prefix + numberField.text
        RedirectionController.addNumberInHistory(page.action.target)
        editing = false
    }

    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: VesmorTheme.text2
        text: qsTr("You can choose a redirection from your recent redirections via the combobox")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ImageButton {
            objectName: "clearTarget"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: !page.editing && page.action !== null && page.action.target !== ""
            iconName: "close"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Remove call forwarding")
            onClicked: page.action.target = ""
        }
        ComboBox {
            id: historyBox
            objectName: "redirectionHistory"
            Layout.fillWidth: true
            visible: !page.editing
            model: RedirectionController.redirectionHistory
            textRole: "display"
            currentIndex: RedirectionController.recentRedirectionIndex
            displayText: page.action && page.action.target !== "" ? page.action.target : qsTr("No call forwarding set")
            onActivated: function(index) { page.action.target = textAt(index) }
        }
        Button {
            objectName: "configureTarget"
            visible: !page.editing
            text: qsTr("Configure")
            onClicked: {
                numberField.text = ""
                page.editing = true
                numberField.forceActiveFocus()
            }
        }
        ComboBox {
            id: routeBox
            objectName: "redirectionRoute"
            visible: page.editing
            model: account.outboundRuleListRedirectionProxyModel
            textRole: "displayName"
            valueRole: "prefix"
        }
        TextField {
            id: numberField
            objectName: "redirectionNumber"
            Layout.fillWidth: true
            visible: page.editing
            validator: RegularExpressionValidator { regularExpression: page.pattern }
            Keys.onEscapePressed: page.editing = false
            Keys.onReturnPressed: page.accept()
            Keys.onEnterPressed: page.accept()
        }
        ImageButton {
            objectName: "saveTarget"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: page.editing
            enabled: numberField.acceptableInput
            iconName: "check"
            tooltipText: qsTr("Save redirection")
            onClicked: page.accept()
        }
        ImageButton {
            objectName: "cancelTarget"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: page.editing
            iconName: "close"
            tooltipText: qsTr("Cancel")
            onClicked: page.editing = false
        }
    }
}
