import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../../vesmor"
import "../vxComponents"

// Which incoming calls reach none of the user's devices, and the two ways
// out: the device settings or another status profile.
FullsizePopup {
    id: popup
    objectName: "followMeInfoPopup"

    property string title: ""

    readonly property bool allOff: FollowMeController.allOff
    readonly property bool internalOff: FollowMeController.internalOff
    readonly property bool externalOff: FollowMeController.externalOff
    readonly property bool queueOff: FollowMeController.queueOff
    readonly property bool someOff: internalOff || externalOff || queueOff
    readonly property int phoneStateType: account.phoneState.item ? account.phoneState.item.type : 0
    // Offline 0, Available 1.
    readonly property bool mayChangeProfile: phoneStateType === 0 || phoneStateType === 1

    function openDeviceSettings() {
        popup.close()
        MainFormController.openSettings("myDevices")
    }

    function chooseProfile(profile) {
        if (!profile)
            return
        ProfileController.changeProfile(profile.name)
        popup.close()
    }

    Connections {
        target: FollowMeController
        function onLocationsChanged() {
            if (!popup.someOff)
                popup.close()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: popup.title
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        Text {
            objectName: "followMeInfoState"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            color: VesmorTheme.text1
            text: popup.allOff ? qsTr("You can not be called.")
                               : (popup.someOff ? qsTr("You can not receive: %1 %2 %3")
                                                  .arg(popup.internalOff ? qsTr("<br>- internal calls") : "")
                                                  .arg(popup.externalOff ? qsTr("<br>- external calls") : "")
                                                  .arg(popup.queueOff ? qsTr("<br>- queue calls") : "")
                                                : "")
        }

        Text {
            objectName: "followMeInfoSettings"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            textFormat: Text.StyledText
            linkColor: VesmorTheme.textLink
            wrapMode: Text.WordWrap
            color: VesmorTheme.text1
            text: qsTr("Either go to ") + "<a href=\"#\">%1</a>".arg(qsTr("settings"))
                  + qsTr(" and enable your phones or switch to another profile which changes your device settings.")
            onLinkActivated: popup.openDeviceSettings()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 10

            Text {
                text: qsTr("Profile:")
                color: VesmorTheme.text1
            }
            SettingsComboBox {
                id: profileBox
                objectName: "followMeInfoProfile"
                Layout.fillWidth: true
                enabled: popup.mayChangeProfile
                model: account.profilesListProxyModel
                textRole: "displayName"
                valueRole: "profile"
                currentIndex: -1
                displayText: account.statusText !== "" ? account.statusText : account.translatedProfileDisplayName
                onActivated: function(index) { popup.chooseProfile(profileBox.valueAt(index)) }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
