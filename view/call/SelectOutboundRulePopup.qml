import QtQuick
import QtQuick.Layouts
import "../../vesmor"
import "../vxComponents"

// Picks the outbound route the user calls out as: the routes filtered by
// name or prefix, opened from "More..." of a route box or by the main
// window controller.
FullsizePopup {
    id: popup

    readonly property var rules: account.outboundRuleListProxyModel
    readonly property bool onlyMyself: rulesList.count < 2 && filterField.text === ""

    objectName: "selectOutboundRulePopup"

    function choose(ruleName) {
        OutboundRuleController.tryToSetRoute(ruleName)
        popup.close()
    }

    onOpened: {
        OutboundRuleController.dropDownOpened()
        filterField.forceActiveFocus()
    }
    onClosed: {
        filterField.text = ""
        rules.filter = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Select an outbound rule")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        RoundedTextField {
            id: filterField
            objectName: "outboundRuleFilter"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: qsTr("Filter")
            onTextChanged: filterTimer.restart()
            Keys.onReturnPressed: {
                // Return picks from what the typed text shows: a filter still
                // waiting for its timer applies now, and the list lays out
                // the rows it left before its current row is read.
                if (filterTimer.running) {
                    filterTimer.stop()
                    popup.rules.filter = filterField.text
                }
                rulesList.forceLayout()
                if (rulesList.currentItem)
                    popup.choose(rulesList.currentItem.ruleName)
            }
            Keys.onDownPressed: rulesList.incrementCurrentIndex()
            Keys.onUpPressed: rulesList.decrementCurrentIndex()
        }

        Timer {
            id: filterTimer
            interval: 300
            onTriggered: popup.rules.filter = filterField.text
        }

        Text {
            objectName: "onlyMyselfText"
            Layout.fillWidth: true
            Layout.margins: 10
            visible: popup.onlyMyself
            wrapMode: Text.WordWrap
            color: VesmorTheme.text2
            text: qsTr("Currently only the 'myself' route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.")
        }

        VxListView {
            id: rulesList
            objectName: "outboundRuleList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: popup.rules
            currentIndex: 0
            delegate: Rectangle {
                id: row

                required property int index
                required property string ruleName
                required property string displayName
                required property string prefix
                required property var contact

                objectName: "outboundRuleRow"
                width: ListView.view.width
                height: 50
                color: ListView.isCurrentItem || area.containsMouse ? VesmorTheme.highlightHover
                                                                    : (index % 2 ? VesmorTheme.background1
                                                                                 : VesmorTheme.background2)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 10

                    AvatarComponent {
                        contact: row.contact.item
                        fallbackId: row.ruleName.startsWith("trunks") ? "outboundrule-avatar" : ""
                    }
                    Text {
                        objectName: "outboundRuleText"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        color: VesmorTheme.text1
                        text: row.displayName + " " + row.prefix
                    }
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: popup.choose(row.ruleName)
                }
            }
        }
    }
}
