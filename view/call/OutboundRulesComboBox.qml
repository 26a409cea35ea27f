import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// The route box of the call views: the three recently chosen routes (then
// the first others), the selected rule on its face and "More..." for the
// full picker. A choice asks the server for the route; the face follows
// when the server announces it.
ComboBox {
    id: box

    readonly property var selectedRule: OutboundRuleController.selectedRule.item
    readonly property var selectedContact: selectedRule ? selectedRule.contact.item : null
    property bool enableMore: true

    signal activateRoute(string ruleName)

    objectName: "outboundRulesComboBox"
    model: account.outboundRuleListThreeProxyModel
    textRole: "displayName"
    valueRole: "ruleName"
    displayText: selectedContact ? selectedContact.fullName + " " + selectedRule.prefix : ""

    onActivateRoute: function(ruleName) {
        box.popup.close()
        OutboundRuleController.tryToSetRoute(ruleName)
    }
    onActivated: function(index) { box.activateRoute(box.valueAt(index)) }
    onPopupOpened: OutboundRuleController.dropDownOpened()
    popupFooter: moreButton

    delegate: ItemDelegate {
        id: row

        required property int index
        required property string ruleName
        required property string displayName
        required property string prefix
        required property var contact

        objectName: "outboundRuleEntry"
        width: ListView.view ? ListView.view.width : box.width
        highlighted: box.highlightedIndex === index
        contentItem: RowLayout {
            spacing: 8
            AvatarComponent {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                contact: row.contact.item
                fallbackId: row.ruleName.startsWith("trunks") ? "outboundrule-avatar" : ""
            }
            Text {
                objectName: "outboundRuleEntryText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                color: VesmorTheme.text1
                text: row.displayName + " " + row.prefix
            }
        }
    }

    Component {
        id: moreButton
        Button {
            objectName: "moreOutboundRules"
            width: ListView.view ? ListView.view.width : box.width
            visible: box.enableMore
            text: qsTr("More...")
            onClicked: {
                box.popup.close()
                MainFormController.openSelectOutboundRule()
            }
        }
    }
}
