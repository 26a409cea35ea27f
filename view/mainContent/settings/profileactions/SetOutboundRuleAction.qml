import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// The outbound route whose caller id the profile switches to.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction
    readonly property var rules: account.outboundRuleListProxyModel

    function choose(name, displayName) {
        if (!page.action)
            return
        page.action.name = name
        page.action.displayText = displayName
    }

    Component.onCompleted: OutboundRuleController.dropDownOpened()
    onVisibleChanged: if (visible && rules.filter !== undefined) rules.filter = ""

    SettingsHeadline { text: qsTr("Target route") }
    Text {
        objectName: "chosenRoute"
        color: page.action && page.action.displayText !== "" ? VesmorTheme.text1 : VesmorTheme.textPlaceholder
        text: page.action && page.action.displayText !== "" ? page.action.displayText : qsTr("No route selected")
    }
    TextField {
        id: filterField
        objectName: "routeFilter"
        Layout.fillWidth: true
        placeholderText: qsTr("Filter")
        onTextEdited: filterTimer.restart()
        Timer {
            id: filterTimer
            interval: 300
            onTriggered: if (page.rules.filter !== undefined) page.rules.filter = filterField.text
        }
    }
    Text {
        objectName: "noRules"
        visible: list.count === 0
        color: VesmorTheme.text2
        text: qsTr("No rules available")
    }
    ListView {
        id: list
        objectName: "routeList"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        clip: true
        model: page.rules
        Keys.onReturnPressed: if (currentItem) currentItem.clicked()
        delegate: ItemDelegate {
            required property string ruleName
            required property string displayName
            required property string prefix
            width: ListView.view.width
            contentItem: RowLayout {
                MaterialIcon {
                    width: 18; height: 18
                    icon: ruleName.startsWith("trunks") ? "call_split" : "person"
                }
                Text { Layout.fillWidth: true; color: VesmorTheme.text1; text: displayName + " " + prefix; elide: Text.ElideRight }
            }
            onClicked: page.choose(ruleName, displayName)
        }
    }
}
