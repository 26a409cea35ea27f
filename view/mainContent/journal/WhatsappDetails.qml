import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"
import "../chat" as Chat

// One messenger conversation: its header, the lines of the selected
// entry's number within its team, and the input that answers with text,
// files or a note. Outside text is shown as plain text; lines as Markdown
// without raw HTML or remote images.
Rectangle {
    id: details
    objectName: "WhatsappDetailsView"

    readonly property var entry: WhatsappController.selectedEntry && WhatsappController.selectedEntry.item
                                 ? WhatsappController.selectedEntry.item : null
    readonly property var symbols: WhatsappController.whatsappSymbols()
    readonly property int maxMessageLength: WhatsappController.maxMessageLength
    readonly property int maxNoteLength: 1500
    readonly property bool filesQueued: WhatsappController.fileTransferInfoModel.size > 0
    // Shown inside another view (a team's history): a close button in the
    // header hands the place back through closed().
    property bool embedded: false
    signal closed()
    property alias input: input
    property alias symbolBox: symbolBox
    property alias list: list
    property alias dropArea: dropArea

    function sizeText(bytes) {
        if (bytes >= 1048576)
            return (bytes / 1048576).toFixed(1) + " MB"
        return Math.max(1, Math.round(bytes / 1024)) + " KB"
    }

    function close() {
        if (embedded)
            closed()
    }

    function symbolAt(row) { return symbols ? symbols.data(symbols.index(row, 0), 259) : 7 }
    readonly property bool asMessage: symbolAt(symbolBox.currentIndex) === 7

    function send() {
        if (!entry)
            return
        if (!account.isOnline) {
            ToastController.warningQml(details.objectName, qsTr("Can not send note while client is offline"),
                                       "NoteOffline")
            return
        }
        const limit = asMessage ? maxMessageLength : maxNoteLength
        if (input.text.length > limit) {
            ToastController.warningQml(details.objectName, qsTr("Note text is too long, max %1 characters!").arg(limit),
                                       "NoteTooLong")
            return
        }
        if (asMessage) {
            if (filesQueued) {
                WhatsappController.doSendFiles(entry.name, entry.target, entry.number, input.text)
                WhatsappController.clearFileTransferInfos()
            } else if (input.text !== "") {
                WhatsappController.doSendMessage(entry.target, entry.number, input.text)
            } else {
                return
            }
        } else {
            JournalController.doSendJournalNote(entry.name, input.text, symbolAt(symbolBox.currentIndex))
        }
        input.text = ""
    }

    // A link in a line: the template command opens the popup for the line's
    // number and team, anything else goes through the checked opener.
    function openLink(link, line) {
        if (link === "do:openTemplateEditor") {
            WhatsappController.selectedTeam = line && line.team && line.team.item ? line.team.item.name
                                                                                  : (entry ? entry.target.split("/").slice(0, 2).join("/") : "")
            MainFormController.openPopup("vxComponents/SendWhatsappPopup.qml",
                                         { "number": line && line.number !== "" ? line.number : (entry ? entry.number : "") })
            return
        }
        MainFormController.openUrlExternally(link)
    }

    color: VesmorTheme.background1
    onVisibleChanged: WhatsappController.whatsappDetailsVisible = visible
    Component.onCompleted: WhatsappController.whatsappDetailsVisible = visible
    Component.onDestruction: WhatsappController.whatsappDetailsVisible = false

    Connections {
        target: WhatsappController
        function onScrollToMessage(index) {
            Qt.callLater(() => list.positionViewAtIndex(index, ListView.Center))
            scrollCheck.restart()
        }
        function onFileAssetTransferProgressChanged(eventId, progress) {
            list.progress = ({ "name": eventId, "value": progress })
        }
    }

    Timer {
        id: scrollCheck
        interval: 200
        onTriggered: WhatsappController.autoScroll = list.atYEnd
    }

    Timer {
        id: markTimer
        interval: 256
        onTriggered: {
            if (details.visible && list.atYEnd)
                WhatsappController.markHandled()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: display name, number, team, unhandled badge, latest text.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            RowLayout {
                Text {
                    objectName: "whatsappDisplayName"
                    Layout.fillWidth: true
                    text: details.entry ? (details.entry.displayName !== "" ? details.entry.displayName : details.entry.number) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: VesmorTheme.text1
                    font.bold: true
                }
                Rectangle {
                    objectName: "unhandledBadge"
                    visible: details.entry !== null && details.entry.handled <= 0
                    width: 10; height: 10; radius: 5
                    color: VesmorTheme.highlightPurple
                    ToolTip.visible: badgeHover.hovered
                    ToolTip.text: qsTr("Unhandled WhatsApp entry")
                    HoverHandler { id: badgeHover }
                }
                ImageButton {
                    objectName: "whatsappCloseButton"
                    visible: details.embedded
                    iconName: "close"
                    iconColor: VesmorTheme.highlightRed
                    tooltipText: qsTr("Close")
                    onClicked: details.close()
                }
            }
            Text {
                objectName: "whatsappNumber"
                text: details.entry ? details.entry.number + (details.entry.team && details.entry.team.item
                                                               ? " · " + details.entry.team.item.fullName : "") : ""
                textFormat: Text.PlainText
                color: VesmorTheme.text2
            }
            Text {
                objectName: "whatsappLatestMessage"
                Layout.fillWidth: true
                text: qsTr("Latest message") + ": " + WhatsappController.lastMessage
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text2
            }
        }

        // The conversation, or the queued files instead of it.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "whatsappList"
                property var progress: ({ "name": "", "value": 0 })
                anchors.fill: parent
                visible: !details.filesQueued
                clip: true
                spacing: 6
                model: WhatsappController.journal
                section.property: "time"
                section.delegate: Text {
                    required property string section
                    text: section
                    textFormat: Text.PlainText
                    color: VesmorTheme.text2
                    width: ListView.view ? ListView.view.width : 0
                    horizontalAlignment: Text.AlignHCenter
                }
                onMovementEnded: WhatsappController.autoScroll = atYEnd
                onCountChanged: {
                    if (WhatsappController.autoScroll) {
                        positionViewAtEnd()
                        markTimer.restart()
                    }
                }
                onHeightChanged: if (WhatsappController.autoScroll) positionViewAtEnd()
                delegate: Item {
                    id: line
                    objectName: "whatsappLine"
                    required property var whatsappEntryProxy
                    readonly property var item: whatsappEntryProxy ? whatsappEntryProxy.item : null
                    readonly property bool inbound: item !== null && !item.outbound
                    width: ListView.view.width
                    height: bubble.height
                    Rectangle {
                        id: bubble
                        x: line.inbound ? 8 : line.width - width - 8
                        width: Math.min(line.width * 0.8, Math.max(body.implicitWidth, caption.implicitWidth) + 20)
                        height: content.implicitHeight + 12
                        radius: 6
                        color: line.item && line.item.type === 3 ? VesmorTheme.background3 : VesmorTheme.background2
                        ColumnLayout {
                            id: content
                            x: 10; y: 6
                            width: bubble.width - 20
                            Text {
                                id: caption
                                objectName: "whatsappSender"
                                text: line.item && line.item.sender && line.item.sender.item ? line.item.sender.item.fullName : ""
                                textFormat: Text.PlainText
                                visible: text !== ""
                                color: VesmorTheme.text2
                                font.pointSize: VesmorTheme.fontSmaller
                            }
                            Chat.WhatsappAssetPreview {
                                Layout.fillWidth: true
                                whatsappEntry: line.item
                                progress: list.progress.name === (line.item ? line.item.name : "") ? list.progress.value : 0
                                visible: line.item !== null && (line.item.preview !== "" || line.item.hasFile)
                            }
                            TextEdit {
                                id: body
                                objectName: "whatsappBody"
                                // The link colour of the theme is part of the prepared text: it is
                                // passed on so that a change of it prepares the text again.
                                function prepared(msg, linkColor) { return TextConverter.markdownContent(msg) }
                                readonly property var converted: line.item && line.item.msg !== ""
                                                                 ? prepared(line.item.msg, TextConverter.linkColor) : null
                                Layout.fillWidth: true
                                visible: converted !== null
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                textFormat: TextEdit.RichText
                                text: converted !== null ? converted.convertedText : ""
                                color: VesmorTheme.text1
                                onLinkActivated: (link) => details.openLink(link, line.item)
                                HoverHandler { cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor }
                            }
                            Text {
                                objectName: "handledMark"
                                visible: line.inbound && line.item.handled >= 0 && line.item.type === 0
                                text: line.item && line.item.handled > 0 ? "✓✓" : "✓"
                                textFormat: Text.PlainText
                                color: VesmorTheme.text2
                                ToolTip.visible: markHover.hovered && line.item.lastHandled !== ""
                                ToolTip.text: line.item ? line.item.lastHandled : ""
                                HoverHandler { id: markHover }
                            }
                        }
                    }
                }
            }

            // Queued files: the selected one's preview and the list.
            ColumnLayout {
                objectName: "whatsappFilePreview"
                anchors.fill: parent
                anchors.margins: 12
                visible: details.filesQueued
                RowLayout {
                    Text {
                        Layout.fillWidth: true
                        text: WhatsappController.selected.sanitizedFileName + " (" + details.sizeText(WhatsappController.selected.fileSize) + ")"
                        textFormat: Text.PlainText
                        color: VesmorTheme.text1
                        elide: Text.ElideMiddle
                    }
                    Button {
                        objectName: "closeFilesButton"
                        text: "✕"
                        ToolTip.text: qsTr("Close send files view")
                        ToolTip.visible: hovered
                        onClicked: WhatsappController.clearFileTransferInfos()
                    }
                }
                Image {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    fillMode: Image.PreserveAspectFit
                    source: WhatsappController.selected.hasFullPreviewImage
                            ? "data:image/jpeg;base64," + WhatsappController.selected.fullPreviewImageBase64 : ""
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    orientation: ListView.Horizontal
                    model: WhatsappController.fileTransferInfoModel
                    delegate: Button {
                        required property var model
                        text: model.sanitizedFileName !== undefined ? model.sanitizedFileName : ""
                        onClicked: if (model.id !== undefined) WhatsappController.selectInfo(model.id)
                    }
                }
            }

            DropArea {
                id: dropArea
                objectName: "whatsappDropArea"
                anchors.fill: parent
                onDropped: (drop) => {
                    if (drop.hasUrls && WhatsappController.handleFilePaste(drop.urls))
                        symbolBox.currentIndex = 0
                }
                Rectangle {
                    anchors.fill: parent
                    visible: dropArea.containsDrag
                    color: VesmorTheme.background2
                    opacity: 0.9
                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Drop file to send to %1").arg(details.entry ? (details.entry.displayName !== ""
                                                                                  ? details.entry.displayName : details.entry.number) : "")
                        textFormat: Text.PlainText
                        color: VesmorTheme.text1
                    }
                }
            }
        }

        // The input: message or note kind, text, file, send.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            ComboBox {
                id: symbolBox
                objectName: "whatsappSymbolBox"
                // Wide enough for the longest symbol's name, so the closed
                // box never cuts the chosen one.
                implicitContentWidthPolicy: ComboBox.WidestTextWhenCompleted
                model: details.symbols
                textRole: "name"
                valueRole: "iconVal"
            }
            TextArea {
                id: input
                objectName: "whatsappInput"
                Layout.fillWidth: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                placeholderText: details.asMessage ? qsTr("Message") : qsTr("Note")
            }
            Button {
                objectName: "sendButton"
                text: qsTr("Send")
                enabled: !details.asMessage || input.text !== "" || details.filesQueued
                onClicked: details.send()
            }
        }
    }
}
