import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"
import "../../../js/Globals.js" as Globals

// The open conversation: its messages, who is typing, the files queued for
// sending, the emoji pane and the input row.
Rectangle {
    id: view
    objectName: "ChatView"

    readonly property var conversation: account.conversation
    readonly property var messageModel: conversation.messageModel
    readonly property var participant: conversation.activeParticipant.item
    readonly property int maxTextLength: ChatController.maxTextLength
    readonly property bool markdown: account.environment && account.environment.featureFlagMarkdown === true
    readonly property bool touch: account.environment && account.environment.hasTouchInput === true
    readonly property bool mobile: account.environment && account.environment.isMobile === true
    readonly property alias input: input
    readonly property alias chatList: chatList
    // The emoji pane is made when first opened: most conversations are read
    // and answered without it, and its grid of glyphs is a good part of the
    // view's first opening.
    readonly property var emojiPane: emojiPaneLoader.item
    readonly property alias typingLine: typingLine
    readonly property alias readTimer: readTimer
    readonly property bool emojiPaneOpen: emojiPaneLoader.visible && emojiPaneLoader.item !== null
    property bool restoringText: false
    // The modifiers of the last key pressed in the input.
    property int lastModifiers: Qt.NoModifier

    color: VesmorTheme.background1

    // Unsent texts by conversation, kept for the life of the run.
    function textStore() {
        if (!Globals.session["Conversations"])
            Globals.session["Conversations"] = {}
        return Globals.session["Conversations"]
    }

    // The partner's number goes out on the account's selected device, as
    // the roster's phone button dials; the telephony refuses a dial it
    // cannot make and says why.
    function callParticipant() {
        const device = account.devices.selectedDevice.item
        if (device)
            device.doDial(view.participant.phoneNumber)
        else
            ToastController.warningQml(view.objectName, qsTr("Dial failed, no device is selected"),
                                       "dialFailedNoDevice")
    }

    function restoreText() {
        const stored = textStore()[conversation.name]
        restoringText = true
        input.text = stored !== undefined ? stored : ""
        input.cursorPosition = input.length
        restoringText = false
    }

    function conversationOpened() {
        if (!touch)
            input.forceActiveFocus()
        restoreText()
        updateTypingLine()
        readTimer.restart()
        rememberConversation()
    }

    function rememberConversation() {
        if (view.visible && conversation.name !== "")
            ChatController.lastConversation = conversation.name
    }

    function canMarkRead() {
        return view.visible && MainFormController.mainFormActive && messageModel.autoUpdate
               && !MainFormController.popupOpen && !MainFormController.drawerOpen
    }

    function markReadSoon() {
        readTimer.restart()
    }

    function updateTypingLine() {
        const names = conversation.typingParticipantNames()
        if (names.length === 0)
            typingLine.text = ""
        else if (names.length === 1)
            typingLine.text = qsTr("%1 is typing").arg(names[0])
        else
            typingLine.text = qsTr("%1 are typing").arg(names.join(", "))
    }

    function sendFiles() {
        if (!conversation.showFileTransfers || !participant)
            return
        const urls = conversation.fileTransferInfoModel.urls()
        if (urls.length > 0)
            participant.doSendFiles(urls)
        conversation.clearFileTransferInfos()
    }

    function send() {
        sendFiles()
        const text = input.text.trim()
        if (text === "")
            return
        if (!ChatController.fitsTextLength(text)) {
            ToastController.warningQml(view.objectName,
                                       qsTr("Message text is too long, max %1 characters!").arg(maxTextLength),
                                       "MessageTooLong")
            return
        }
        conversation.sendMessage(markdown ? TextConverter.convert(text, true).convertedText : text)
        messageModel.autoUpdate = true
        input.text = ""
    }

    function openEmojiPane(message) {
        emojiPaneLoader.active = true
        const pane = emojiPaneLoader.item
        pane.reactionMessage = message || null
        pane.refreshRecent()
        emojiPaneLoader.visible = true
    }

    function closeEmojiPane() {
        emojiPaneLoader.visible = false
        if (emojiPaneLoader.item)
            emojiPaneLoader.item.reactionMessage = null
        if (!touch)
            input.forceActiveFocus()
    }

    Component.onCompleted: conversationOpened()
    onVisibleChanged: {
        rememberConversation()
        conversation.isChatViewActive = visible
        if (visible)
            markReadSoon()
    }
    Component.onDestruction: conversation.isChatViewActive = false

    Connections {
        target: view.conversation
        function onActiveParticipantChanged() { view.conversationOpened() }
        function onDoRefreshMessages() { view.markReadSoon() }
        function onUnreadCountersChanged() { view.markReadSoon() }
        function onTypingParticipantsChanged() { view.updateTypingLine() }
        function onTextChanged(text) {
            view.textStore()[view.conversation.name] = text
            view.restoreText()
        }
    }

    Connections {
        target: MainFormController
        function onMainFormActiveChanged() {
            if (MainFormController.mainFormActive)
                view.markReadSoon()
        }
        function onPopupOpenChanged() {
            if (!MainFormController.popupOpen)
                view.markReadSoon()
        }
        function onDrawerOpenChanged() {
            if (!MainFormController.drawerOpen)
                view.markReadSoon()
        }
        function onShowEmojiReactionPane(message) { view.openEmojiPane(message) }
    }

    Timer {
        id: readTimer
        objectName: "readTimer"
        interval: 256
        onTriggered: {
            if (view.canMarkRead())
                view.conversation.markAllRead()
        }
    }

    ChatFileDialogs {
        id: fileDialogs
        onFilesChosen: (urls) => view.conversation.handleFileDrop(urls)
    }

    DropFileArea {
        objectName: "dropFileArea"
        anchors.fill: parent
        dropText: qsTr("Drop file to send to %1").arg(view.conversation.fullName)
        onFileDropped: (urls) => view.conversation.handleFileDrop(urls)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ChatList {
            id: chatList
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !view.conversation.showFileTransfers
        }

        // The preview fills its parent, so it gets a box of its own here.
        Item {
            id: previewBox
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.conversation.showFileTransfers
            onVisibleChanged: {
                if (visible)
                    filePreview.visible = true
            }

            FilePreview {
                id: filePreview
                objectName: "filePreview"
                fileModel: view.conversation.fileTransferInfoModel
                hasPreviewImage: view.conversation.selected.hasFullPreviewImage
                previewImage: hasPreviewImage ? view.conversation.selected.fullPreviewImageBase64 : ""
                fileName: view.conversation.selected.sanitizedFileName
                fileIcon: view.conversation.selected.fileIcon()
                fileSize: Qt.locale().formattedDataSize(view.conversation.selected.fileSize)
                onClearFiles: view.conversation.clearFileTransferInfos()
                onRemoveSelected: view.conversation.removeSelected()
                onRemoveById: (id) => view.conversation.removeById(id)
                onSelectInfoById: (id) => view.conversation.selectInfo(id)
                onForceInputFocus: input.forceActiveFocus()
            }
        }

        Text {
            id: typingLine
            objectName: "typingLine"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.preferredHeight: text === "" ? 0 : implicitHeight
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: VesmorTheme.text2
            font.pointSize: VesmorTheme.fontSmaller
            font.italic: true
        }

        Loader {
            id: emojiPaneLoader
            objectName: "emojiPaneLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            visible: false
            active: false
            sourceComponent: EmojiPane {
                objectName: "emojiPane"
                onEmojiClicked: (emoji) => {
                    TextConverter.addToRecent(emoji)
                    input.insert(input.cursorPosition, emoji)
                }
                onReactionClicked: (message, emoji) => {
                    TextConverter.addToRecent(emoji)
                    ChatController.reactToMessage(message, emoji)
                    view.closeEmojiPane()
                }
                Keys.onEscapePressed: view.closeEmojiPane()
            }
        }

        Text {
            id: counter
            objectName: "lengthCounter"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 10
            visible: input.length > view.maxTextLength - 100
            text: qsTr("%1/%2").arg(input.length).arg(view.maxTextLength)
            color: input.length > view.maxTextLength ? VesmorTheme.highlightRed : VesmorTheme.text2
            font.pointSize: VesmorTheme.fontSmaller
        }

        RowLayout {
            id: inputRow
            objectName: "inputRow"
            Layout.fillWidth: true
            Layout.margins: 10
            spacing: 8
            visible: !(view.emojiPaneOpen && view.emojiPane.reactionMessage)

            ImageButton {
                objectName: "callButton"
                iconName: "call"
                tooltipText: qsTr("Call")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: !view.conversation.isGroupChat && view.participant !== null
                         && view.participant.phoneNumber !== undefined && view.participant.phoneNumber !== ""
                onClicked: view.callParticipant()
            }

            ImageButton {
                objectName: "emojiButton"
                iconName: view.emojiPaneOpen ? "close" : "insert_emoticon"
                tooltipText: view.emojiPaneOpen ? qsTr("Close emoji pane") : qsTr("Insert emoji")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: view.emojiPaneOpen ? view.closeEmojiPane() : view.openEmojiPane(null)
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.maximumHeight: 150
                Layout.preferredHeight: Math.min(input.implicitHeight, 150)
                RoundedTextArea {
                    id: input
                    objectName: "chatInput"
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: qsTr("Type a message")
                    enableFilePaste: true
                    Keys.onPressed: (event) => {
                        view.lastModifiers = event.modifiers
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            if ((event.modifiers & Qt.ShiftModifier) || view.mobile) {
                                input.insert(input.cursorPosition, "\n")
                            } else {
                                view.send()
                            }
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape && view.emojiPaneOpen) {
                            view.closeEmojiPane()
                            event.accepted = true
                        } else if (event.matches(StandardKey.Paste)) {
                            if (view.conversation.handleFilePaste())
                                event.accepted = true
                        }
                    }
                    onTextChanged: {
                        if (view.restoringText)
                            return
                        if (text !== "")
                            view.conversation.sendTypingEvent()
                        if (!view.mobile && !(view.lastModifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                            const translated = TextConverter.translateEmojis(text)
                            if (translated !== text) {
                                const fromEnd = text.length - cursorPosition
                                view.restoringText = true
                                text = translated
                                cursorPosition = Math.max(0, translated.length - fromEnd)
                                view.restoringText = false
                            }
                        }
                        view.textStore()[view.conversation.name] = text
                    }
                }
            }

            ImageButton {
                objectName: "cancelFilesButton"
                iconName: "close"
                tooltipText: qsTr("Cancel image transfer")
                visible: view.conversation.showFileTransfers
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: view.conversation.clearFileTransferInfos()
            }

            SelectFileOrImageButton {
                objectName: "sendFileButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                iconName: "attach_file"
                tooltipText: qsTr("Send file")
            }

            ImageButton {
                objectName: "sendButton"
                iconName: "send"
                tooltipText: qsTr("Send")
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: view.send()
            }
        }
    }
}
