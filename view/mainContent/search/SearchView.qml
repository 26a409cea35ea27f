import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"
import "../phonebook"

// The global search: the recently opened results while the query is empty,
// else the hits of contacts, phonebooks, journal and chat archive, all of
// them ("Top Hit") or one kind at a time.
Rectangle {
    id: view
    objectName: "SearchView"

    property string query: ""
    readonly property var controller: SearchController
    readonly property int contactResultsCnt: controller.contactResultsCnt
    readonly property int phonebookResultsCnt: controller.phonebookResultsCnt
    readonly property int journalResultsCnt: controller.journalResultsCnt
    readonly property int chatResultsCnt: controller.chatResultsCnt
    readonly property int resultsCnt: contactResultsCnt + phonebookResultsCnt + journalResultsCnt + chatResultsCnt
    readonly property int filterType: controller.filterType
    readonly property bool showAll: filterType === 0
    // Result lists from top to bottom: contacts, phonebook, journal, chats.
    readonly property var resultLists: [contactsList, phonebookList, journalList, chatList]

    signal tabChanged()

    color: VesmorTheme.background1

    onQueryChanged: controller.search(query)
    onTabChanged: MainFormController.focusSearchFilter()
    Component.onCompleted: controller.search(query)
    Component.onDestruction: controller.viewPortManager.clearViewPort(true)

    function record(type, name) { controller.appendSearchResult(type, name) }

    function openContact(name) { MainFormController.openRosterEntry(name) }

    function openJournal(entry) {
        if (!entry)
            return
        if (entry.sourceType === 1)
            WhatsappController.doOpenDetails(entry.name)
        else
            JournalController.doOpenDetails(entry.name, "JournalDetailsView")
    }

    function openChat(message) {
        if (message)
            ChatController.openConversation(message.participantName, message.id)
    }

    function setFilter(type) {
        view.tabChanged()
        controller.filterType = type
    }

    function clearCurrentRows() {
        recentList.currentIndex = -1
        for (const list of resultLists)
            list.currentIndex = -1
    }

    function focusFirst(list) {
        clearCurrentRows()
        if (list && list.count > 0) {
            list.currentIndex = 0
            list.forceActiveFocus()
        }
    }

    function visibleLists() { return resultLists.filter(list => list.visible && list.count > 0) }

    function moveFilter(step) {
        if (view.query === "")
            return
        const next = view.filterType + step
        if (next < 0 || next > 4)
            return
        view.setFilter(next)
        if (next > 0)
            focusFirst(resultLists[next === 1 ? 0 : next === 2 ? 1 : next === 3 ? 2 : 3])
    }

    // Up and Down between the lists under "Top Hit"; up from the topmost
    // list goes to the search box.
    function moveBetweenLists(list, down) {
        const shown = visibleLists()
        const at = shown.indexOf(list)
        if (down) {
            if (at >= 0 && at + 1 < shown.length)
                focusFirst(shown[at + 1])
        } else if (view.showAll && at > 0) {
            focusFirst(shown[at - 1])
        } else {
            clearCurrentRows()
            MainFormController.focusSearchFilter()
        }
    }

    Keys.onLeftPressed: moveFilter(-1)
    Keys.onRightPressed: moveFilter(1)

    Connections {
        target: MainFormController
        ignoreUnknownSignals: true
        function onFocusRecentSearch() { view.focusFirst(recentList) }
        function onFocusSearch() { view.focusFirst(view.visibleLists()[0]) }
        function onClearCurrentIndizes() { view.clearCurrentRows() }
        function onFocusSearchFilter() { view.clearCurrentRows() }
    }

    // --- recent part
    ColumnLayout {
        objectName: "recentPart"
        anchors.fill: parent
        anchors.margins: 8
        visible: view.query === ""
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            visible: recentList.count > 0
            Text {
                Layout.fillWidth: true
                text: qsTr("Recent searches")
                color: VesmorTheme.text1
                font.bold: true
            }
            ImageButton {
                objectName: "clearRecentButton"
                iconName: "clear_all"
                tooltipText: qsTr("Clear recent list")
                onClicked: view.controller.resetRecentResultList()
            }
        }
        RowLayout {
            visible: view.controller.loadRecentResultsFailed
            Text { text: qsTr("Failed to load some entries"); color: VesmorTheme.highlightRed }
            LinkButton {
                objectName: "retryRecentButton"
                text: qsTr("Try again")
                onClicked: {
                    view.controller.clearRecentResultList()
                    view.controller.loadRecentResultList()
                }
            }
        }
        ListView {
            id: recentList
            objectName: "recentList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            currentIndex: -1
            model: view.controller.recentResultList
            delegate: Loader {
                id: recentDelegate
                width: ListView.view.width
                readonly property int type: resultType
                readonly property var payload: resultContact
                readonly property bool current: ListView.isCurrentItem
                sourceComponent: type === 1 ? contactCell : type === 2 ? phonebookCell
                               : type === 3 ? chatCell : type === 4 ? journalCell : null
                onLoaded: {
                    item.payload = Qt.binding(() => payload)
                    if (type === 1) {
                        item.listView = ListView.view
                        item.row = Qt.binding(() => index)
                        item.current = Qt.binding(() => recentDelegate.current)
                    }
                }
                Keys.onReturnPressed: openRecent(type, payload)
                Keys.onEnterPressed: openRecent(type, payload)
                Keys.onUpPressed: event => {
                    if (index === 0) { recentList.currentIndex = -1; MainFormController.focusSearchFilter() }
                    else event.accepted = false
                }
                function openRecent(type, payload) {
                    const object = payload ? payload.item : null
                    if (!object)
                        return
                    if (type === 3) { view.record(3, object.eventId); view.openChat(object) }
                    else if (type === 4) { view.record(4, object.name); view.openJournal(object) }
                    else if (type === 2) { view.record(2, object.id); view.openContact(object.name) }
                    else { view.record(1, object.name); view.openContact(object.name) }
                    recentList.currentIndex = -1
                }
            }
        }
    }

    // --- result part
    ColumnLayout {
        objectName: "resultPart"
        anchors.fill: parent
        visible: view.query !== ""
        spacing: 0

        RowLayout {
            objectName: "filterButtons"
            Layout.fillWidth: true
            visible: !account.environment.isMobile
            spacing: 0
            Repeater {
                model: [
                    { icon: "home", tip: qsTr("Show all results"), count: -1 },
                    { icon: "people", tip: qsTr("Show contact results"), count: view.contactResultsCnt },
                    { icon: "contact_phone", tip: qsTr("Show phonebook results"), count: view.phonebookResultsCnt },
                    { icon: "history", tip: qsTr("Show journal results"), count: view.journalResultsCnt },
                    { icon: "chat_bubble_outline", tip: qsTr("Show chat results"), count: view.chatResultsCnt }
                ]
                delegate: AbstractButton {
                    objectName: "filterButton" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    checkable: true
                    checked: view.filterType === index
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.tip
                    onClicked: view.setFilter(index)
                    contentItem: Row {
                        spacing: 4
                        MaterialIcon {
                            icon: modelData.icon
                            color: view.filterType === index ? VesmorTheme.highlightRed : VesmorTheme.text2
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.count >= 0
                            text: qsTr("(%1)").arg(modelData.count)
                            color: VesmorTheme.text2
                        }
                    }
                }
            }
        }
        ComboBox {
            objectName: "filterCombo"
            Layout.fillWidth: true
            visible: account.environment.isMobile
            model: view.controller.filterComboModel
            textRole: "name"
            valueRole: "filter"
            currentIndex: view.filterType
            onActivated: index => view.setFilter(index)
        }

        Flickable {
            id: column
            objectName: "resultColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: sections.implicitHeight
            clip: true

            ColumnLayout {
                id: sections
                width: column.width
                spacing: 8

                ResultSection {
                    objectName: "contactsSection"
                    title: qsTr("Contacts")
                    kind: 1
                    count: view.contactResultsCnt
                    list: contactsList
                }
                ResultList {
                    id: contactsList
                    objectName: "contactsResultList"
                    kind: 1
                    model: view.controller.contactsSearchResultList
                    section.property: "isFavorite"
                    section.delegate: Text {
                        objectName: "contactsSectionTitle"
                        x: 10
                        text: section === "FAVORITES" ? qsTr("Favorites") : qsTr("All")
                        color: VesmorTheme.text2
                        font.bold: true
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                    delegate: Loader {
                        id: contactDelegate
                        width: ListView.view.width
                        readonly property bool current: ListView.isCurrentItem
                        sourceComponent: contactCell
                        onLoaded: {
                            item.payload = Qt.binding(() => model.contact)
                            item.listView = ListView.view
                            item.row = Qt.binding(() => index)
                            item.current = Qt.binding(() => contactDelegate.current)
                        }
                    }
                }
                ResultSection {
                    objectName: "phonebookSection"
                    title: qsTr("Phonebook")
                    kind: 2
                    count: view.phonebookResultsCnt
                    list: phonebookList
                }
                ResultList {
                    id: phonebookList
                    objectName: "phonebookResultList"
                    kind: 2
                    model: view.showAll ? view.controller.limitedPhonebookSearchResultList
                                        : view.controller.phonebookSearchResultList
                    delegate: Loader {
                        width: ListView.view.width
                        sourceComponent: phonebookCell
                        onLoaded: item.payload = Qt.binding(() => model.phonebookEntry)
                    }
                }
                ResultSection {
                    objectName: "journalSection"
                    title: qsTr("Journal")
                    kind: 3
                    count: view.journalResultsCnt
                    list: journalList
                }
                ResultList {
                    id: journalList
                    objectName: "journalResultList"
                    kind: 3
                    model: view.controller.journalSearchResultList
                    delegate: Loader {
                        width: ListView.view.width
                        sourceComponent: journalCell
                        onLoaded: item.payload = Qt.binding(() => model.journalEntry)
                    }
                }
                ResultSection {
                    objectName: "chatsSection"
                    title: qsTr("Chats")
                    kind: 4
                    count: view.chatResultsCnt
                    list: chatList
                }
                ResultList {
                    id: chatList
                    objectName: "chatResultList"
                    kind: 4
                    model: view.controller.chatSearchResultList
                    delegate: Loader {
                        width: ListView.view.width
                        sourceComponent: chatCell
                        onLoaded: item.payload = Qt.binding(() => model.message)
                    }
                }
            }
        }

        Text {
            objectName: "emptyKindText"
            Layout.alignment: Qt.AlignHCenter
            visible: !view.showAll && view.resultLists[view.filterType - 1] !== undefined
                     && view.resultLists[view.filterType - 1].count === 0
            text: [qsTr("No contacts found"), qsTr("No phonebook entries found"), qsTr("No journal entries found"),
                   qsTr("No chat messages found")][Math.max(0, view.filterType - 1)] || ""
            color: VesmorTheme.text2
        }
    }

    Text {
        objectName: "nothingFoundText"
        anchors.centerIn: parent
        visible: (view.query !== "" && view.resultsCnt === 0) || (view.query === "" && recentList.count === 0)
        text: qsTr("Nothing found")
        color: VesmorTheme.text2
    }

    // A heading with "Show all" under "Top Hit".
    component ResultSection: RowLayout {
        property string title: ""
        property int kind: 0
        property int count: 0
        property var list: null
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        visible: view.showAll && list !== null && list.count > 0
        Text { Layout.fillWidth: true; text: parent.title; color: VesmorTheme.text1; font.bold: true }
        LinkButton {
            text: qsTr("Show all (%1)").arg(parent.count)
            onClicked: view.setFilter(parent.kind)
        }
    }

    component ResultList: ListView {
        id: resultList
        property int kind: 0
        Layout.fillWidth: true
        Layout.preferredHeight: view.showAll ? contentHeight : column.height
        visible: count > 0 && (view.showAll || view.filterType === kind)
        interactive: !view.showAll
        currentIndex: -1
        clip: true
        Keys.onDownPressed: event => {
            if (view.showAll && currentIndex === count - 1) view.moveBetweenLists(resultList, true)
            else event.accepted = false
        }
        Keys.onUpPressed: event => {
            if (currentIndex <= 0) view.moveBetweenLists(resultList, false)
            else event.accepted = false
        }
    }

    Component {
        id: contactCell
        ContactSearchResultCell {
            viewPortList: view.showAll ? column : contactsList
            viewPortManager: view.controller.viewPortManager
            onOpening: name => view.record(1, name)
        }
    }

    Component {
        id: phonebookCell
        PhonebookCell {
            objectName: "PhonebookSearchResultCell"
            property var payload: null
            entryProxy: payload
            onActionClicked: recordIfOwn()
            onOpened: {
                recordIfOwn()
                PhonebookController.setSelectedEntry(entryProxy)
                MainFormController.openPhonebookDetails()
            }
            function recordIfOwn() {
                if (entry && String(entry.source).startsWith("Vesmor"))
                    view.record(2, entry.id)
            }
        }
    }

    Component {
        id: journalCell
        Loader {
            id: journalRow
            objectName: "JournalSearchResultCell"
            property var payload: null
            source: "qrc:/view/mainContent/journal/JournalCell.qml"
            onLoaded: {
                item.journalEntryProxy = Qt.binding(() => payload)
                // Hits of any day are listed together: each shows its date.
                item.showDate = true
            }
            // The cell's own mouse area takes the click and reports it.
            Connections {
                target: journalRow.item
                ignoreUnknownSignals: true
                function onClickedOnEntry() {
                    const entry = journalRow.payload ? journalRow.payload.item : null
                    if (!entry)
                        return
                    view.record(4, entry.name)
                    view.openJournal(entry)
                }
            }
        }
    }

    Component {
        id: chatCell
        // Who wrote to whom and when, above the message as the chat shows it.
        Column {
            id: chatRow
            objectName: "ChatSearchResultCell"
            property var payload: null
            readonly property var message: payload && payload.item !== undefined ? payload.item : payload
            readonly property var sender: message && message.sender ? message.sender.item : null
            readonly property var receiver: message && message.receiver ? message.receiver.item : null
            readonly property string heading: {
                if (!message)
                    return ""
                if (message.outbound)
                    return qsTr("Message to %1").arg(receiver ? receiver.fullName : "")
                const from = qsTr("Message from %1").arg(sender ? sender.fullName : "")
                return message.isGroupMessage ? from + " " + qsTr("in group %1").arg(receiver ? receiver.fullName : "")
                                              : from
            }
            spacing: 2

            Text {
                objectName: "chatHitHeading"
                x: 10
                width: parent.width - 20
                text: chatRow.heading
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text1
                font.bold: true
                font.pointSize: VesmorTheme.fontSmaller
            }
            Text {
                objectName: "chatHitTime"
                x: 10
                width: parent.width - 20
                text: chatRow.message ? chatRow.message.time.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
                textFormat: Text.PlainText
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
            }
            Loader {
                width: parent.width
                source: "qrc:/view/mainContent/chat/MessageChatCell.qml"
                onLoaded: {
                    if ("message" in item)
                        item.message = Qt.binding(() => chatRow.message)
                }
            }
            TapHandler {
                onTapped: {
                    if (!chatRow.message)
                        return
                    view.record(3, chatRow.message.eventId)
                    view.openChat(chatRow.message)
                }
            }
        }
    }
}
