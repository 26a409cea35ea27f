import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// Redirects all calls to a phone number (picked from the recent targets or
// typed with an outbound prefix) or toggles the voicemail box redirection.
// Nothing can be changed during a call.
SettingsSection {
    id: page
    objectName: "RedirectionSettings"
    title: qsTr("Redirection Settings")

    readonly property bool interactive: account.calls.callsCount === 0
    readonly property string current: account.phoneState.item ? account.phoneState.item.redirection : ""
    property bool editing: false
    property bool blocked: false
    readonly property bool canChange: interactive && !blocked && account.isOnline
    readonly property var routes: account.outboundRuleListRedirectionProxyModel
    readonly property var pattern: /^[+\*#]?[\(\),;\-\s\./0-9]{1,50}$/

    function setRedirection(target) {
        if (target === current)
            return
        blocked = true
        account.doRedirect(target, redirectCallback)
    }

    function startEditing() {
        numberField.text = ""
        routeBox.currentIndex = 0
        editing = true
        OutboundRuleController.dropDownOpened()
        numberField.forceActiveFocus()
    }

    function accept() {
        if (!numberField.acceptableInput)
            return
        const prefix = routeBox.currentValue !== undefined && routeBox.currentValue !== null ? routeBox.currentValue : ""
        editing = false
        setRedirection(prefix + numberField.text)
    }

    onVisibleChanged: if (!visible) editing = false

    Callback {
        id: redirectCallback
        onSuccess: ToastController.successQml(page.objectName, qsTr("Redirection has been changed"))
        onFailure: function(reason) {
            ToastController.warningQml(page.objectName, reason ? reason : qsTr("Failed!"))
            page.blocked = false
        }
    }

    Connections {
        target: account.phoneState.item
        function onRedirectionChanged() { page.blocked = false }
    }

    Text {
        objectName: "redirectionBlocked"
        visible: !page.interactive
        color: VesmorTheme.highlightRed
        text: qsTr("Redirection settings are blocked while phoning")
    }

    SettingsHeadline { text: qsTr("Redirect to phone number") }
    Text {
        objectName: "redirectionTip"
        Layout.fillWidth: true
        visible: historyBox.count > 0
        wrapMode: Text.WordWrap
        color: VesmorTheme.text2
        text: qsTr("You can choose a redirection from your recent redirections via the combobox")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ImageButton {
            objectName: "removeRedirection"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: page.current !== "" && !page.editing
            enabled: page.canChange
            iconName: "close"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Remove call forwarding")
            onClicked: page.setRedirection("")
        }

        ComboBox {
            id: historyBox
            objectName: "redirectionHistory"
            Layout.fillWidth: true
            visible: !page.editing
            enabled: page.canChange
            model: RedirectionController.redirectionHistory
            textRole: "display"
            currentIndex: RedirectionController.recentRedirectionIndex
            displayText: page.current !== "" ? page.current : qsTr("Call forwarding disabled")
            contentItem: Text {
                leftPadding: 6
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: historyBox.displayText
                color: page.current !== "" ? VesmorTheme.text1 : VesmorTheme.textPlaceholder
            }
            onActivated: function(index) { page.setRedirection(textAt(index)) }
        }

        Button {
            objectName: "configureRedirection"
            visible: !page.editing
            enabled: page.canChange
            text: qsTr("Configure")
            onClicked: page.startEditing()
        }

        ComboBox {
            id: routeBox
            objectName: "redirectionRoute"
            visible: page.editing
            model: page.routes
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
            objectName: "saveRedirection"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: page.editing
            enabled: numberField.acceptableInput
            iconName: "check"
            tooltipText: qsTr("Save new redirection")
            onClicked: page.accept()
        }

        ImageButton {
            objectName: "cancelRedirection"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: page.editing
            iconName: "close"
            tooltipText: qsTr("Cancel")
            onClicked: page.editing = false
        }
    }

    SettingsHeadline { text: qsTr("Redirect to Voicemailbox") }
    LinkButton {
        objectName: "toggleVoicemailRedirection"
        enabled: page.interactive
        text: qsTr("Toggle Redirection")
        onClicked: account.calls.doToggleVoicemailBoxRedirection()
    }
}
