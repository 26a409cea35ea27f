import QtQuick
import "../../vxComponents" as Vx

// A message's formatted text: selectable, with links that open only
// through the shell's checked opener ("tel:" fills the dial pad). Bodies are
// prepared by the text converter as HTML without raw markup from the sender
// and without images.
TextEdit {
    id: chatText
    objectName: "chatText"

    property var message: null
    // The text as prepared for showing. The theme's link colour is part of
    // it: the colour is passed on so that a change of it prepares it again.
    function prepared(body, linkColor) { return TextConverter.chatMessageContent(body) }
    readonly property var converted: message ? prepared(message.body, TextConverter.linkColor) : null
    readonly property bool onlyEmojis: converted !== null && converted.onlyEmojis
    readonly property int preparedWidth: converted !== null ? converted.textWidth : 0

    signal linkOpened()

    function openLink(link) {
        if (link.startsWith("tel:"))
            MainFormController.copyNumberToDialpad(link.substring(4))
        else
            MainFormController.openUrlExternally(link)
        linkOpened()
    }

    readOnly: true
    selectByMouse: !account.environment.isMobile
    persistentSelection: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    text: converted !== null ? converted.convertedText : ""
    color: VesmorTheme.text1
    selectionColor: VesmorTheme.highlightPurple
    font.pointSize: onlyEmojis ? VesmorTheme.fontBig : VesmorTheme.fontBasePointSize
    onLinkActivated: (link) => openLink(link)

    HoverHandler {
        cursorShape: chatText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
