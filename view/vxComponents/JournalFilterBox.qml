import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The journal's filter: a text field whose text reaches the journal model
// 300 ms after the last keystroke, and the predicate box.
Rectangle {
    id: box
    objectName: "JournalFilterBox"

    // The global or a team journal.
    property var journal: null
    property alias text: field.text
    property alias field: field
    property alias predicateBox: predicateBox
    readonly property string predicate: JournalController.selectedPredicate
    readonly property bool filled: field.text !== "" || predicate !== ""

    signal openFilterOptions()
    signal focusList()

    function clear() {
        debounce.stop()
        field.text = ""
        if (journal)
            journal.filter = ""
        JournalController.selectedPredicate = ""
    }

    // The picker's entries: the filter options, unread, messenger, then the
    // journal's note symbols.
    function entries() {
        const list = [{ name: qsTr("Filter options"), icon: "filter_list", color: VesmorTheme.text2, predicate: "" },
                      { name: qsTr("Unread"), icon: "markunread_mailbox", color: VesmorTheme.text2,
                        predicate: "type:unread" },
                      { name: qsTr("WhatsApp"), icon: "whatsapp", color: VesmorTheme.highlightGreen,
                        predicate: "type:whatsapp" }]
        const symbols = JournalController.noteSymbols()
        for (let row = 0; row < symbols.size; ++row) {
            const symbol = symbols.data(symbols.index(row, 0), 256)
            list.push({ name: symbol.name, icon: symbol.icon, color: symbol.color, predicate: symbol.predicate })
        }
        return list
    }

    function indexOfPredicate(value) {
        const list = predicateBox.model
        for (let i = 1; i < list.length; ++i) {
            if (list[i].predicate === value)
                return i
        }
        return 0
    }

    implicitHeight: 40
    color: VesmorTheme.background2
    radius: 4

    Timer {
        id: debounce
        objectName: "filterDebounce"
        interval: 300
        onTriggered: if (box.journal) box.journal.filter = field.text
    }

    Connections {
        target: box.journal
        ignoreUnknownSignals: true
        function onFilterOptionsChanged() {
            if (box.journal.filter !== field.text && !debounce.running)
                field.text = box.journal.filter
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        spacing: 5

        ImageButton {
            objectName: "clearFilterButton"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            iconName: box.filled ? "close" : "search"
            enabled: box.filled
            tooltipText: box.filled ? qsTr("Clear filter") : ""
            onClicked: box.clear()
        }

        TextField {
            id: field
            objectName: "filterField"
            Layout.fillWidth: true
            placeholderText: qsTr("Filter...")
            inputMethodHints: Qt.ImhNoPredictiveText
            selectByMouse: true
            background: Item { }
            color: VesmorTheme.text1
            onTextEdited: debounce.restart()
            Keys.onEscapePressed: box.clear()
            Keys.onDownPressed: box.focusList()
        }

        ComboBox {
            id: predicateBox
            objectName: "predicateBox"
            Layout.preferredWidth: 48
            model: box.entries()
            currentIndex: box.indexOfPredicate(box.predicate)
            textRole: "name"
            contentItem: MaterialIcon {
                icon: predicateBox.model[predicateBox.currentIndex] ? predicateBox.model[predicateBox.currentIndex].icon : ""
                color: predicateBox.model[predicateBox.currentIndex] ? predicateBox.model[predicateBox.currentIndex].color
                                                                   : VesmorTheme.text2
            }
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                objectName: "predicateEntry" + index
                width: 220
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon { icon: modelData.icon; color: modelData.color }
                    Text { text: modelData.name; color: VesmorTheme.text1; Layout.fillWidth: true }
                }
            }
            popupWidth: 220
            onActivated: (index) => box.choose(index)
        }
    }

    // Index 0 opens the filter options and keeps the predicate.
    function choose(index) {
        if (index === 0) {
            predicateBox.currentIndex = Qt.binding(() => box.indexOfPredicate(box.predicate))
            box.openFilterOptions()
            return
        }
        JournalController.selectedPredicate = predicateBox.model[index].predicate
        predicateBox.currentIndex = Qt.binding(() => box.indexOfPredicate(box.predicate))
    }
}
