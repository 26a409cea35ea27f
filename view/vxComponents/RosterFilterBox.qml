import QtQuick
import QtQuick.Controls
import "."

// The search field of the contact list with its predicate chooser. The text
// filters the list 300 ms after the last change; the contacts matching it
// are subscribed at most every 33 ms while typing, the last text included.
Rectangle {
    id: box
    objectName: "RosterFilterBox"

    readonly property var proxy: RosterController.rosterProxyModel
    readonly property bool active: input.displayText !== "" || RosterController.selectedPredicate !== ""
    property alias text: input.text
    property alias input: input
    property alias chooser: chooser
    property alias predicates: predicateModel
    property alias filterTimer: filterTimer
    property alias subscriptionTimer: subscriptionTimer

    function focusInput() { input.forceActiveFocus() }

    function clear() {
        input.text = ""
        filterTimer.stop()
        if (box.proxy.filter !== "")
            box.proxy.filter = ""
        RosterController.selectedPredicate = ""
    }

    function rebuildPredicates() {
        predicateModel.clear()
        const fixed = [
            { text: qsTr("Users"), key: "type:user", icon: "person" },
            { text: qsTr("Groups"), key: "type:group", icon: "group" },
            { text: qsTr("Teams"), key: "type:team", icon: "headset" },
            { text: qsTr("Online"), key: "status:online", icon: "computer" },
            { text: qsTr("Unread Messages"), key: "messages:unread", icon: "message" },
            { text: qsTr("Favorites"), key: "type:favorite", icon: "star" },
            { text: qsTr("Extension switches"), key: "type:extensionswitch", icon: "toggle_on" },
            { text: qsTr("Doorbells"), key: "type:doorbell", icon: "notifications" }
        ]
        for (let i = 0; i < fixed.length; ++i)
            predicateModel.append({ label: fixed[i].text, key: fixed[i].key, glyph: fixed[i].icon,
                                    separator: i === fixed.length - 1 })
        const roles = RosterController.allRoles()
        for (let r = 0; r < roles.length; ++r) {
            const role = roles[r]
            if (!role || !role.displayName)
                continue
            predicateModel.append({ label: role.displayName, key: "role:" + role.name, glyph: "folder_shared",
                                    separator: false })
        }
        selectCurrent()
    }

    function selectCurrent() {
        const key = RosterController.selectedPredicate
        let found = -1
        for (let i = 0; i < predicateModel.count; ++i) {
            if (predicateModel.get(i).key === key) {
                found = i
                break
            }
        }
        chooser.currentIndex = key === "" ? -1 : found
    }

    color: VesmorTheme.background2
    radius: 4
    implicitHeight: 34

    ListModel { id: predicateModel }

    Timer {
        id: filterTimer
        interval: 300
        onTriggered: box.proxy.filter = input.displayText
    }

    Timer {
        id: subscriptionTimer
        interval: 33
        onTriggered: RosterController.applyFilterSubscription(input.displayText)
    }

    ImageButton {
        id: leadingButton
        objectName: "filterLeadingButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        iconName: box.active ? "close" : "search"
        onClicked: if (box.active) box.clear()
    }

    TextField {
        id: input
        objectName: "filterInput"
        anchors.left: leadingButton.right
        anchors.right: chooser.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        placeholderText: qsTr("Search")
        color: VesmorTheme.text1
        placeholderTextColor: VesmorTheme.text3
        background: Item {}
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true

        onDisplayTextChanged: {
            filterTimer.restart()
            if (!subscriptionTimer.running)
                subscriptionTimer.start()
        }
        Keys.onEscapePressed: box.clear()
        Keys.onDownPressed: MainFormController.focusRoster()
    }

    ComboBox {
        id: chooser
        objectName: "predicateChooser"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 50
        model: predicateModel
        textRole: "label"
        valueRole: "key"
        currentIndex: -1
        flat: true

        contentItem: Item {
            MaterialIcon {
                objectName: "chooserFace"
                anchors.centerIn: parent
                width: 20
                height: 20
                icon: RosterController.selectedPredicate !== "" && chooser.currentIndex >= 0
                      ? predicateModel.get(chooser.currentIndex).glyph : ""
                visible: icon !== ""
            }
        }
        indicator: MaterialIcon {
            x: chooser.width - width - 2
            y: (chooser.height - height) / 2
            width: 14
            height: 14
            icon: "arrow_drop_down"
        }

        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string label
            required property string glyph
            required property bool separator
            objectName: "predicateEntry"
            width: box.width
            height: 32 + (separator ? 1 : 0)
            highlighted: chooser.highlightedIndex === index
            contentItem: Row {
                spacing: 8
                MaterialIcon {
                    width: 18
                    height: 18
                    icon: entry.glyph
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: entry.label
                    color: VesmorTheme.text1
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle {
                objectName: "predicateSeparator"
                visible: entry.separator
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: VesmorTheme.text3
            }
        }

        popupX: box.x - chooser.x
        popupWidth: box.width

        onActivated: function(index) { RosterController.selectedPredicate = predicateModel.get(index).key }
    }

    Connections {
        target: RosterController
        function onResetRosterFilter() { box.clear() }
        function onPredicatesChanged() { box.rebuildPredicates() }
        function onSelectedPredicateChanged() { box.selectCurrent() }
    }

    Connections {
        target: box.proxy
        function onFilterChanged() {
            if (box.proxy.filter !== input.displayText) {
                input.text = box.proxy.filter
                filterTimer.stop()
            }
        }
    }

    Component.onCompleted: {
        input.text = ""
        filterTimer.stop()
        subscriptionTimer.stop()
        box.proxy.filter = ""
        rebuildPredicates()
    }
}
