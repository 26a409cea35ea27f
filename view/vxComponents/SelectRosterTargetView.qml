import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "."

// A list of roster entries to pick one from, with a filter field.
Rectangle {
    id: view

    property string title: ""
    property string emptyText: qsTr("No users in roster")
    property bool closeOnBack: true
    property var model: RosterController.rosterProxyModelTransferTarget
    property alias filterField: filterField
    property alias list: list

    signal targetClicked(var rosterItem)

    function applyFilter(text) {
        if (model && model.filter !== undefined)
            model.filter = text
    }

    color: VesmorTheme.background1

    Timer {
        id: filterTimer
        interval: 300
        onTriggered: view.applyFilter(filterField.displayText)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            objectName: "targetHeader"
            Layout.fillWidth: true
            title: view.title
            showBackButton: MainFormController.appState === "miniMode"
            showCloseButton: MainFormController.appState !== "miniMode"
            onBackButtonClicked: if (view.closeOnBack) MainFormController.goBack()
            onCloseButtonClicked: MainFormController.goBack()
        }

        RoundedTextField {
            id: filterField
            objectName: "targetFilter"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: qsTr("Filter...")
            onDisplayTextChanged: filterTimer.restart()
            Keys.onEscapePressed: {
                text = ""
                filterTimer.stop()
                view.applyFilter("")
            }
        }

        VxListView {
            id: list
            objectName: "targetList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.model
            delegate: Item {
                id: row
                objectName: "targetRow"
                required property var rosterItem
                width: ListView.view ? ListView.view.width : 0
                height: 50
                AvatarComponent {
                    id: avatar
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    contact: row.rosterItem ? row.rosterItem.item : null
                }
                Text {
                    objectName: "targetName"
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.rosterItem && row.rosterItem.item ? row.rosterItem.item.fullName : ""
                    color: VesmorTheme.text1
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.targetClicked(row.rosterItem)
                }
            }
            Text {
                objectName: "targetEmpty"
                anchors.centerIn: parent
                visible: list.count === 0
                text: view.emptyText
                color: VesmorTheme.text2
            }
        }
    }

    Component.onCompleted: {
        filterField.text = ""
        filterTimer.stop()
        applyFilter("")
    }
}
