import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vesmor"
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Calls a journal entry back under an identity or trunk the user picks,
// because the entry belongs to another identity than the one the user
// calls out as. The pick is for this call only.
FullsizePopup {
    id: popup

    property var entryProxy
    readonly property var entry: entryProxy ? entryProxy.item : null
    readonly property var selectedRule: OutboundRuleController.selectedRule.item
    readonly property var selectedContact: selectedRule ? selectedRule.contact.item : null
    readonly property var rules: account.outboundRuleListProxyModel

    readonly property string callee: entry ? (entry.displayName !== "" ? entry.displayName : entry.number) : ""
    readonly property string callingAs: selectedContact && selectedContact.name.startsWith("queues/queue-")
                                        ? selectedContact.fullName : qsTr("yourself")
    readonly property bool ownEntry: entry ? entry.isOwnTarget : true
    readonly property string explanation: {
        if (!entry)
            return ""
        if (ownEntry) {
            const team = entry.teamName !== "" ? entry.teamName : qsTr("yourself")
            return entry.inbound
                    ? qsTr("You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out.").arg(callee).arg(callingAs).arg(team)
                    : qsTr("You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out.").arg(callee).arg(callingAs).arg(team)
        }
        const target = entry.targetProxy.item ? entry.targetProxy.item.fullName : ""
        return entry.inbound
                ? qsTr("You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out.").arg(callee).arg(callingAs).arg(target).arg(entry.teamName)
                : qsTr("You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out.").arg(callee).arg(callingAs).arg(target).arg(entry.teamName)
    }

    objectName: "outboundCallbackPopup"

    function presetChoice() {
        const index = routeBox.find(selectedContact ? selectedContact.fullName : "")
        routeBox.currentIndex = index >= 0 ? index : 0
    }

    function call() {
        const device = account.devices.selectedDevice
        const rule = routeBox.currentRule
        if (device && device.item && entry && rule)
            device.item.doDial(entry.number, rule.prefix)
        popup.close()
    }

    onOpened: OutboundRuleController.dropDownOpened()

    Connections {
        target: popup.rules
        function onRowsInserted() { popup.presetChoice() }
        function onRowsRemoved() { popup.presetChoice() }
        function onModelReset() { popup.presetChoice() }
        function onLayoutChanged() { popup.presetChoice() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Outbound-Routing for %1").arg(popup.entry ? (popup.entry.displayName !== ""
                                                                       ? popup.entry.displayName
                                                                       : popup.entry.formattedNumberAndLocation)
                                                                    : "")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        Text {
            objectName: "callbackExplanation"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            wrapMode: Text.WordWrap
            color: VesmorTheme.text1
            text: popup.explanation
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 10

            ComboBox {
                id: routeBox
                objectName: "callbackRouteBox"

                readonly property var currentRule: {
                    const index = popup.rules.index(currentIndex >= 0 ? currentIndex : 0, 0)
                    const value = popup.rules.data(index, 258)
                    return value ? value.item : null
                }

                Layout.fillWidth: true
                model: popup.rules
                textRole: "displayName"
                valueRole: "displayName"
                Component.onCompleted: popup.presetChoice()
            }

            ImageButton {
                objectName: "callbackCallButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                iconName: "phone"
                iconColor: VesmorTheme.highlightGreen
                tooltipText: qsTr("Start a call")
                enabled: routeBox.currentRule !== null
                onClicked: popup.call()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
