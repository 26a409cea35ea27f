import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The company or the private phonebook: one server page of it around the
// scroll position with a letter index, or the answers of the filter search.
Rectangle {
    id: view
    objectName: "PhonebookView"

    readonly property var books: account.phonebooks
    readonly property int shownIdx: PhonebookController.currentPhonebookIdx >= 0
                                    && PhonebookController.currentPhonebookIdx < books.rowCount()
                                    ? PhonebookController.currentPhonebookIdx : 0
    readonly property var book: books.get(shownIdx)
    readonly property var model: book ? book.entries : null
    readonly property bool filtering: PhonebookController.filter !== ""
    // "disconnected", "loading", "noEntries" or "phonebookReady".
    property string phonebookState: "loading"
    readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]

    // The letter of the section at the top of the list.
    readonly property string currentLetter: list.currentSection !== "" ? list.currentSection.charAt(0).toUpperCase()
                                                                       : "#"
    readonly property var filterResults: PhonebookController.filteredResults
    // While the result list is PhonebookFiltering (0); ready and empty shows the text.
    readonly property bool filterLoading: filtering && filterResults !== null && filterResults.state === 0
    readonly property bool filterEmpty: filtering && !filterLoading && filterList.count === 0

    color: VesmorTheme.background1

    function updateState() {
        if (account.isOffline)
            phonebookState = "disconnected"
        else if (!model || model.state === 0)
            phonebookState = "loading"
        else if (model.rowCount() === 0)
            phonebookState = "noEntries"
        else
            phonebookState = "phonebookReady"
    }

    function refresh() {
        if (!model)
            return
        model.doFetchFromPosition(model.scrollPosition)
        list.model = model
        updateState()
    }

    function fetchLetter(letter) {
        list.cancelFlick()
        if (letter === "#") {
            list.positionViewAtBeginning()
            return
        }
        if (model)
            model.doFetchFromLetter(letter)
    }

    function createEntry() {
        if (account.isOffline) {
            ToastController.warningQml(view.objectName, qsTr("You're offline. Can not create a new phonebook entry."),
                                       "phonebookCreateOffline")
            return
        }
        if (!book)
            return
        book.createPhonebookEntry()
        MainFormController.openCreatePhonebookEntry("", false, "")
    }

    function openEntry(entry) {
        PhonebookController.setSelectedEntry(entry)
        MainFormController.openPhonebookDetails()
    }

    function focusPhonebook() {
        const target = view.filtering ? filterList : list
        if (target.count > 0) {
            target.currentIndex = 0
            target.forceActiveFocus()
        }
    }

    Component.onCompleted: refresh()
    onModelChanged: refresh()

    Connections {
        target: view.model
        ignoreUnknownSignals: true
        function onStateChanged() { view.updateState() }
        function onEntriesChanged() { view.updateState() }
        function onScrollPositionChanged() { list.positionViewAtIndex(view.model.scrollPosition, ListView.Beginning) }
    }

    Connections {
        target: account
        function onConnectionStateChanged() {
            const state = account.connectionState
            if (state === 10)
                view.refresh()
            else if (state === 1 || state === 4)
                view.updateState()
        }
    }

    Connections {
        target: MainFormController
        ignoreUnknownSignals: true
        function onRequestPhonebookRefresh() { view.refresh() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            objectName: "phonebookHeader"
            Layout.fillWidth: true
            title: qsTr("Phonebook")
            // In mini mode the header goes back instead of closing.
            showBackButton: MainFormController.appState === "miniMode"
            showCloseButton: MainFormController.appState !== "miniMode"
            onBackButtonClicked: MainFormController.goBack()
            onCloseButtonClicked: MainFormController.goBack()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            enabled: account.isOnline
            ComboBox {
                id: bookChooser
                objectName: "phonebookChooser"
                Layout.fillWidth: true
                model: view.books
                textRole: "title"
                currentIndex: view.shownIdx
                onActivated: index => PhonebookController.currentPhonebookIdx = index
            }
            ImageButton {
                objectName: "createPhonebookEntryButton"
                iconName: "add_circle_outline"
                iconColor: VesmorTheme.highlightRed
                tooltipText: qsTr("Add phone book entry")
                visible: view.book !== null && view.book.editable
                onClicked: view.createEntry()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            ImageButton {
                objectName: "filterButton"
                iconName: filterInput.text !== "" ? "close" : "search"
                onClicked: {
                    filterInput.text = ""
                    filterTimer.stop()
                    PhonebookController.filter = ""
                }
            }
            TextField {
                id: filterInput
                objectName: "phonebookFilterInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Filter...")
                inputMethodHints: Qt.ImhNoPredictiveText
                text: PhonebookController.filter
                onTextEdited: filterTimer.restart()
                onActiveFocusChanged: if (activeFocus) { list.currentIndex = -1; filterList.currentIndex = -1 }
                Keys.onEscapePressed: {
                    text = ""
                    filterTimer.stop()
                    PhonebookController.filter = ""
                }
                Keys.onDownPressed: view.focusPhonebook()
            }
            Timer {
                id: filterTimer
                interval: 300
                onTriggered: PhonebookController.filter = filterInput.text
            }
        }

        Text {
            objectName: "phonebookStateText"
            Layout.fillWidth: true
            Layout.margins: 8
            visible: view.filtering ? view.filterEmpty
                                    : view.phonebookState === "disconnected" || view.phonebookState === "noEntries"
            wrapMode: Text.Wrap
            color: VesmorTheme.text2
            text: view.filtering ? qsTr("There are no entries in the phonebook matching the filter")
                : view.phonebookState === "disconnected" ? qsTr("You are offline, unable to display phonebook entries")
                : qsTr("There are no entries in the phonebook")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            VxListView {
                id: list
                objectName: "phonebookList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !view.filtering
                clip: true
                section.property: "firstLetter"
                section.criteria: ViewSection.FullString
                section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
                section.delegate: sectionHeading
                delegate: PhonebookCell {
                    width: ListView.view.width
                    entryProxy: model.item
                    onOpened: view.openEntry(entryProxy)
                    onRequestRefresh: view.refresh()
                }

                LoadingPane {
                    objectName: "phonebookLoadingPane"
                    visible: view.phonebookState === "loading"
                    text: qsTr("Loading...")
                }
                Keys.onUpPressed: event => {
                    if (currentIndex <= 0) filterInput.forceActiveFocus()
                    else event.accepted = false
                }
            }

            VxListView {
                id: filterList
                objectName: "phonebookFilterList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: view.filtering
                clip: true
                model: PhonebookController.filteredResults
                section.property: "firstLetter"
                section.delegate: sectionHeading
                delegate: PhonebookCell {
                    width: ListView.view.width
                    entryProxy: model.phonebookEntry
                    onOpened: view.openEntry(entryProxy)
                }

                LoadingPane {
                    objectName: "filterLoadingPane"
                    visible: view.filterLoading
                    text: qsTr("Loading ...")
                }
                Keys.onUpPressed: event => {
                    if (currentIndex <= 0) filterInput.forceActiveFocus()
                    else event.accepted = false
                }
            }

            Column {
                objectName: "letterIndex"
                visible: !view.filtering && !account.environment.hasTouchInput
                Layout.fillHeight: true
                Repeater {
                    model: view.letters
                    delegate: Text {
                        required property string modelData
                        readonly property bool current: modelData === view.currentLetter
                        objectName: "letter_" + modelData
                        text: modelData
                        color: current ? VesmorTheme.highlightRed : VesmorTheme.text2
                        font.pixelSize: 10
                        font.bold: current
                        width: 16
                        horizontalAlignment: Text.AlignHCenter
                        MouseArea {
                            anchors.fill: parent
                            onClicked: view.fetchLetter(modelData)
                        }
                    }
                }
            }
        }
    }

    // Half transparent over the list while it loads; it takes the clicks and
    // the wheel, so that nothing half-loaded is opened.
    component LoadingPane: Rectangle {
        property alias text: loadingText.text
        anchors.fill: parent
        z: 2
        color: Qt.rgba(VesmorTheme.background1.r, VesmorTheme.background1.g, VesmorTheme.background1.b, 0.7)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
        Text {
            id: loadingText
            anchors.centerIn: parent
            color: VesmorTheme.text1
        }
    }

    Component {
        id: sectionHeading
        Rectangle {
            width: ListView.view ? ListView.view.width : 0
            height: 20
            color: VesmorTheme.background2
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                text: section
                color: VesmorTheme.text2
            }
        }
    }
}
