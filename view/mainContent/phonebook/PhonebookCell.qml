import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// One phonebook entry of a list: name, organisation, the favourite star and
// buttons for its numbers and its mail address.
Rectangle {
    id: cell
    objectName: "PhonebookCell"

    property var entryProxy: null
    readonly property var entry: entryProxy && entryProxy.item !== undefined ? entryProxy.item : null
    readonly property var selectedDevice: account.devices.selectedDevice.item ? account.devices.selectedDevice.item
                                                                              : null

    signal opened()
    // Raised before every action, so that a search can record the result.
    signal actionClicked()
    signal requestRefresh()

    implicitHeight: 48
    color: hover.hovered || ListView.isCurrentItem ? VesmorTheme.background2 : "transparent"

    function dial(number) {
        cell.actionClicked()
        if (selectedDevice || account.environment.isMobile)
            selectedDevice.doDial(number, "", entryProxy)
        else
            ToastController.warningQml(cell.objectName, qsTr("Dial failed, no device is selected"),
                                       "dialFailedNoDevice")
    }

    function format(number) {
        return TextConverter.formatNumber(number)
    }

    Keys.onReturnPressed: cell.opened()
    Keys.onEnterPressed: cell.opened()

    HoverHandler {
        id: hover
        onHoveredChanged: if (hovered && cell.ListView.view && !account.environment.hasTouchInput)
                              cell.ListView.view.currentIndex = index
    }
    TapHandler { onTapped: cell.opened() }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        AvatarComponent {
            objectName: "phonebookCellAvatar"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.rightMargin: 4
            contact: cell.entry
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "phonebookCellName"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: cell.entry ? cell.entry.fullName : ""
                color: VesmorTheme.text1
            }
            Text {
                objectName: "phonebookCellOrganisation"
                Layout.fillWidth: true
                elide: Text.ElideRight
                // A company's own entry carries its name twice: shown once.
                visible: text !== "" && text !== (cell.entry ? cell.entry.fullName : "")
                text: cell.entry ? cell.entry.organisation : ""
                color: VesmorTheme.text2
                font.pixelSize: 11
            }
        }

        FavoriteEntryButton {
            objectName: "phonebookCellFavorite"
            entry: cell.entry
            onClickedOnEntry: cell.actionClicked()
            onRequestRefresh: cell.requestRefresh()
        }
        ImageButton {
            objectName: "dialWork"
            iconName: "work"
            enabled: cell.entry !== null && cell.entry.phoneNumber !== ""
            tooltipText: enabled ? qsTr("Dial: %1").arg(cell.format(cell.entry.phoneNumber)) : ""
            onClicked: cell.dial(cell.entry.phoneNumber)
        }
        ImageButton {
            objectName: "dialHome"
            iconName: "home"
            enabled: cell.entry !== null && cell.entry.homeNumber !== ""
            tooltipText: enabled ? qsTr("Dial: %1").arg(cell.format(cell.entry.homeNumber)) : ""
            onClicked: cell.dial(cell.entry.homeNumber)
        }
        ImageButton {
            objectName: "dialMobile"
            iconName: "smartphone"
            enabled: cell.entry !== null && cell.entry.mobileNumber !== ""
            tooltipText: enabled ? qsTr("Dial: %1").arg(cell.format(cell.entry.mobileNumber)) : ""
            onClicked: cell.dial(cell.entry.mobileNumber)
        }
        ImageButton {
            objectName: "sendFax"
            iconName: "print"
            enabled: cell.entry !== null && cell.entry.faxNumber !== ""
            tooltipText: enabled ? qsTr("Send a Fax to: %1").arg(cell.format(cell.entry.faxNumber)) : ""
            onClicked: {
                cell.actionClicked()
                MainFormController.selectFaxFile(cell.entry.faxNumber)
            }
        }
        ImageButton {
            objectName: "sendMail"
            iconName: "mail"
            enabled: cell.entry !== null && cell.entry.email !== ""
            tooltipText: enabled ? qsTr("Send a Mail to: %1").arg(cell.entry.email) : ""
            onClicked: {
                cell.actionClicked()
                // Encoded but for the at sign: nothing in the address adds
                // recipients or a subject to the link.
                MainFormController.openUrlExternally("mailto:" + encodeURIComponent(cell.entry.email).replace(/%40/g, "@"))
            }
        }
        ImageButton {
            objectName: "sendWhatsapp"
            iconName: "whatsapp"
            visible: account.environment.featureFlagWhatsapp === true
            enabled: cell.entry !== null && cell.entry.mobileNumber !== ""
            tooltipText: enabled ? qsTr("Send a WhatsApp message to: %1").arg(cell.format(cell.entry.mobileNumber)) : ""
            onClicked: {
                cell.actionClicked()
                MainFormController.openPopup("vxComponents/SendWhatsappPopup.qml", { "number": cell.entry.mobileNumber })
            }
        }
    }
}
