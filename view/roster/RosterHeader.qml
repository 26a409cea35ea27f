import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../vxComponents"

// The top of the roster pane: the account with its status, number and
// location, the chat creation links and the filter box.
Rectangle {
    id: header
    objectName: "RosterHeader"

    readonly property bool mobile: account.environment.isMobile
    readonly property int unreadSum: account.conversation.unreadMessagesSum
    readonly property bool hasLocations: LocationsController !== null
    readonly property int recentLocationCount: hasLocations && LocationsController.recentLocations
                                               ? recentCount.count : 0
    readonly property int phoneStateType: account.phoneState.item ? account.phoneState.item.type : 0
    readonly property int clientStateType: account.clientState.item ? account.clientState.item.type : 0
    property alias filterBox: filterBox
    // The menu of the recent locations, made from its file when first
    // opened.
    property var locationMenu: null

    function focusFilter() { filterBox.focusInput() }

    // The component is kept by the header: one without a parent belongs to
    // the garbage collector, whose deferred delete is lost when it comes
    // after the last event loop.
    function openLocationMenu() {
        if (!locationMenu) {
            locationMenu = Qt.createComponent("LocationMenu.qml", header).createObject(locationLink,
                                                                                       { "link": locationLink, "header": header })
        }
        locationMenu.open()
    }

    function showUnread() {
        if (unreadSum <= 0)
            return
        RosterController.rosterProxyModel.filter = ""
        RosterController.selectedPredicate = "messages:unread"
    }

    color: VesmorTheme.background1
    height: content.implicitHeight + 16

    // Counts the rows of the recent-locations model.
    Repeater {
        id: recentCount
        model: header.hasLocations ? LocationsController.recentLocations : null
        Item { visible: false }
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Item {
                Layout.preferredWidth: header.mobile ? 90 : 80
                Layout.preferredHeight: header.mobile ? 90 : 80
                AvatarComponent {
                    id: ownAvatar
                    objectName: "headerAvatar"
                    anchors.fill: parent
                    contact: account
                    clickable: header.unreadSum > 0
                    onClicked: header.showUnread()
                }
                UnreadMessagesBadge {
                    objectName: "headerBadge"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    unreadMessages: header.unreadSum
                    onClicked: header.showUnread()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    objectName: "headerName"
                    Layout.fillWidth: true
                    text: account.fullName
                    color: VesmorTheme.text1
                    font.pointSize: VesmorTheme.fontBigger
                    font.bold: true
                    elide: Text.ElideRight
                }

                ProfileComboBox {
                    id: profileCombo
                    objectName: "headerProfileCombo"
                    Layout.fillWidth: true
                    enabled: header.phoneStateType === 1 || header.phoneStateType === 0
                }

                RowLayout {
                    spacing: 4
                    MaterialIcon {
                        objectName: "headerClientGlyph"
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        readonly property color accent: header.clientStateType === 2 ? VesmorTheme.highlightYellow
                                                                                     : VesmorTheme.highlightGreen
                        icon: header.mobile ? "smartphone" : "computer"
                        // Darker on the light theme's background, where
                        // the plain accents would not read.
                        color: VesmorTheme.theme === Vesmor.Dark ? accent : Qt.darker(accent, 1.5)
                    }
                    Text {
                        objectName: "headerNumber"
                        text: account.phoneNumber
                        color: VesmorTheme.text2
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                }

                LinkButton {
                    id: locationLink
                    objectName: "headerLocation"
                    visible: header.recentLocationCount > 1
                    // The place cannot change while a call runs.
                    enabled: account.calls.callsCount === 0
                    leftPadding: 0
                    text: account.location !== "" ? account.location : qsTr("None / Roaming")
                    onClicked: if (enabled) header.openLocationMenu()
                    onEnabledChanged: if (!enabled && header.locationMenu) header.locationMenu.close()
                }
            }
        }

        // The links take their own width where the row has it and share the
        // row eliding their texts where it has not (long translations): a
        // link kept at its own width made the row, and with it the whole
        // header, wider than the pane, which cut the links without an
        // ellipsis and pushed the status menu's chevron out of sight.
        RowLayout {
            objectName: "chatLinks"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 12
            // Made only with the feature.
            Loader {
                active: account.environment.featureFlagWhatsapp === true
                visible: active
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.maximumWidth: item ? item.implicitWidth : 0
                Layout.preferredWidth: item ? item.implicitWidth : 0
                sourceComponent: LinkButton {
                    objectName: "newWhatsappChat"
                    leftPadding: 0
                    text: qsTr("New WhatsApp Chat")
                    onClicked: MainFormController.openPopup("vxComponents/SendWhatsappPopup.qml")
                }
            }
            LinkButton {
                objectName: "newGroupChat"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.maximumWidth: implicitWidth
                visible: account.environment.chatAllowed === true
                leftPadding: 0
                text: qsTr("New Group Chat")
                onClicked: {
                    if (account.isOffline) {
                        ToastController.warningQml(header.objectName, qsTr("Can not create group, you're offline"),
                                                   "groupCreateOffline")
                        return
                    }
                    MainFormController.openCreateGroup()
                }
            }
        }

        RosterFilterBox {
            id: filterBox
            objectName: "rosterFilterBox"
            Layout.fillWidth: true
            Layout.preferredHeight: header.mobile ? 44 : 34
        }
    }
}
