import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../vxComponents"

// What is known about a call: device, duration, phonebook entry, labels,
// the hops of its chain and the last calls with the same number.
Rectangle {
    id: details
    objectName: "CallDetailsView"

    property var phonecallProxy: null
    readonly property var call: phonecallProxy && phonecallProxy.item !== undefined ? phonecallProxy.item
                                                                                    : phonecallProxy
    readonly property var chain: call ? call.callChain : null
    property int hopCount: 0
    property var lastCalls: null
    readonly property bool hasJournal: JournalController !== null
    readonly property bool showPhonebookCell: call !== null && (call.phonebookEntry.item !== null || !call.internal)

    color: VesmorTheme.background1

    function goBack() { MainFormController.openCall() }

    function refresh() {
        if (!call)
            return
        if (chain)
            chain.doFetchChain()
        flick.contentY = 0
        if (hasJournal) {
            lastCalls = JournalController.last3Calls ? JournalController.last3Calls(call.participantNumber) : null
            if (JournalController.fetchPhonebookEntry)
                JournalController.fetchPhonebookEntry(phonecallProxy)
        }
        hopCount = chain ? chain.rowCount() : 0
    }

    onCallChanged: refresh()
    Component.onCompleted: refresh()

    Connections {
        target: MainFormController
        function onBack() { details.goBack() }
    }
    Connections {
        target: details.call
        function onFinished() { details.goBack() }
    }
    Connections {
        target: details.chain
        function onMyPhonecallRecordChanged() { details.hopCount = details.chain.rowCount() }
    }

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Call details")
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: !showBackButton
        onBackButtonClicked: details.goBack()
        onCloseButtonClicked: details.goBack()
    }

    component Box: Rectangle {
        property alias title: boxTitle.text
        default property alias contents: boxColumn.data
        width: parent ? parent.width : 0
        height: boxColumn.implicitHeight + 40
        radius: 5
        color: VesmorTheme.background2
        Column {
            id: boxColumn
            anchors.fill: parent
            anchors.margins: 20
            spacing: 8
            Text {
                id: boxTitle
                font.pointSize: 16
                color: VesmorTheme.text1
            }
        }
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        contentHeight: column.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: flick.width
            spacing: 10

            Box {
                objectName: "detailsBox"
                title: qsTr("Details")
                GridLayout {
                    width: parent.width
                    columns: 2
                    Text { text: qsTr("Location"); color: VesmorTheme.text2 }
                    SelectableText { objectName: "locationValue"; text: account.location }
                    Text { text: qsTr("Device"); color: VesmorTheme.text2 }
                    SelectableText {
                        objectName: "deviceValue"
                        text: details.call && details.call.currentDevice.item ? details.call.currentDevice.item.caption
                                                                              : ""
                    }
                    Text { text: qsTr("Connected"); color: VesmorTheme.text2 }
                    SelectableText {
                        objectName: "durationValue"
                        text: details.call ? Qt.formatTime(details.call.duration, "hh:mm:ss") : ""
                    }
                }
            }

            Loader {
                objectName: "phonebookCell"
                width: parent.width
                active: details.showPhonebookCell
                visible: active
                source: "qrc:/view/vxComponents/PhonebookEntryCell.qml"
                onLoaded: {
                    item.hasEntry = Qt.binding(() => details.call && details.call.phonebookEntry.item !== null)
                    item.participantNumber = Qt.binding(() => details.call ? details.call.participantNumber : "")
                    item.entry = Qt.binding(() => details.call ? details.call.phonebookEntry : null)
                    item.chain = Qt.binding(() => details.chain ? details.chain.id() : "")
                    item.editClicked.connect(() => MainFormController.openPhonebookEntry(
                                                 details.call.phonebookEntry, details.call.participantNumber,
                                                 details.chain ? details.chain.id() : ""))
                }
            }

            Box {
                objectName: "labelsBox"
                title: qsTr("Labels")
                visible: details.call !== null && details.call.labels !== null && labelRepeater.count > 0
                Flow {
                    width: parent.width
                    spacing: 5
                    Repeater {
                        id: labelRepeater
                        model: details.call ? details.call.labels : null
                        Rectangle {
                            required property var model
                            height: 22
                            width: chip.implicitWidth + 12
                            radius: 3
                            color: VesmorTheme.background1
                            Text {
                                id: chip
                                anchors.centerIn: parent
                                color: VesmorTheme.text1
                                text: model.value ? model.displayName + ": " + model.value : model.displayName
                            }
                        }
                    }
                }
            }

            Box {
                objectName: "hopsBox"
                title: qsTr("Previous Hops")
                visible: details.hopCount > 0
                Repeater {
                    model: details.hopCount > 0 ? details.chain : null
                    Row {
                        required property var phonecallRecord
                        spacing: 10
                        Text {
                            color: VesmorTheme.text2
                            text: phonecallRecord ? TextConverter.formatSecondsAsTimestamp(phonecallRecord.duration)
                                                        .slice(-5) : ""
                        }
                        Text {
                            objectName: "hopText"
                            color: VesmorTheme.text1
                            text: phonecallRecord ? phonecallRecord.name + " (" + phonecallRecord.number + ")" : ""
                        }
                    }
                }
            }

            Box {
                objectName: "lastCallsBox"
                title: qsTr("Last 3 calls")
                visible: lastCallsRepeater.count > 0
                Repeater {
                    id: lastCallsRepeater
                    objectName: "lastCallsRepeater"
                    model: details.lastCalls
                    Row {
                        required property var journalEntry
                        readonly property var entry: journalEntry && journalEntry.item ? journalEntry.item : null
                        spacing: 10
                        Text {
                            color: VesmorTheme.text1
                            text: parent.entry ? parent.entry.time.toLocaleString(Qt.locale(), Locale.ShortFormat)
                                               : ""
                        }
                        Text {
                            color: VesmorTheme.text2
                            text: parent.entry ? "(%1)".arg(TextConverter.formatSecondsAsTimestamp(parent.entry.duration))
                                               : ""
                        }
                        TextButton {
                            width: 24
                            height: 24
                            buttonEnabled: true
                            iconName: "info"
                            tooltip: qsTr("Show details")
                            onClicked: if (parent.entry) JournalController.doOpenDetails(parent.entry.name,
                                                                                          "JournalDetailsView", true)
                        }
                    }
                }
            }
        }
    }
}
