import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The follow-me settings of one device: per call kind whether it rings and
// after which delay. Each change the user makes is saved at once; values
// the server sends only update the controls.
ColumnLayout {
    id: item

    property var deviceProxy
    readonly property var device: deviceProxy ? deviceProxy.item : null
    readonly property int phoneStateType: account.phoneState.item ? account.phoneState.item.type : 0
    readonly property bool interactive: (phoneStateType === 0 || phoneStateType === 1)
                                        && device !== null && device.configurable
    readonly property bool softphoneDisabled: SoftphoneController !== null && !SoftphoneController.sipRegistered

    objectName: "followMeSettingsDevice"
    spacing: 5

    function save() {
        console.debug("Saving new devices configurations")
        account.devices.doSaveConfiguration()
    }

    function saveDelays() {
        device.delayInternal = parseInt(internalRow.delayText)
        device.delayExternal = parseInt(externalRow.delayText)
        device.delayQueue = parseInt(queueRow.delayText)
        save()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        MaterialIcon {
            icon: item.device && item.device.isIntegratedExternalPhone ? "smartphone"
                  : (item.device && item.device.isIntegratedSoftphone ? "headphones" : "fax")
        }
        Text {
            objectName: "followMeDeviceCaption"
            Layout.fillWidth: true
            elide: Text.ElideRight
            font.bold: true
            color: VesmorTheme.text1
            text: item.device ? item.device.caption : ""
        }
        MaterialIcon {
            visible: item.device !== null && item.device.isIntegratedExternalPhone
            icon: item.device && item.device.paired ? "check" : "close"
            color: item.device && item.device.paired ? VesmorTheme.highlightGreen : VesmorTheme.text2
        }
        Text {
            visible: item.device !== null && item.device.isIntegratedExternalPhone
            color: item.device && item.device.paired ? VesmorTheme.highlightGreen : VesmorTheme.text2
            text: item.device && item.device.paired ? qsTr("Paired") : qsTr("Not paired")
        }
        Button {
            objectName: "followMePairButton"
            visible: item.device !== null && item.device.isIntegratedExternalPhone
            enabled: (account.environment.isDesktop || (item.device && item.device.isCurrentPairedDevice))
                     && account.calls.callsCount === 0
            text: item.device && item.device.paired ? qsTr("Unpair") : qsTr("Pair")
            onClicked: {
                if (item.device.paired)
                    MainFormController.openUnpairRequest(item.device.name)
                else
                    MainFormController.startPairing(item.device.name)
            }
        }
        Button {
            objectName: "followMeBlfButton"
            visible: account.isOnline && item.device !== null && item.device.hasCapability("blfset")
            text: qsTr("BLF")
            onClicked: {
                BlfSetController.getBlfSetModelForDevice(item.device.id)
                MainFormController.configureBlf()
            }
        }
    }

    Text {
        objectName: "followMeDenied"
        visible: item.device !== null && !item.device.configurable
        color: VesmorTheme.highlightRed
        text: qsTr("Configuration denied by admin!")
    }
    Text {
        objectName: "followMeSoftphoneDisabled"
        visible: account.environment.isDesktop && item.device !== null && item.device.isIntegratedSoftphone
                 && item.softphoneDisabled
        color: VesmorTheme.highlightRed
        text: qsTr("The softphone is disabled")
    }

    RowLayout {
        visible: item.device !== null && item.device.isIntegratedExternalPhone
        Text {
            Layout.fillWidth: true
            color: VesmorTheme.text1
            text: qsTr("GSM")
        }
        Switch {
            objectName: "followMeGsm"
            enabled: item.interactive && item.device !== null && item.device.gsmNumber !== ""
            checked: item.device ? item.device.gsmOnly : false
            onToggled: {
                item.device.gsmOnly = checked
                item.save()
                checked = Qt.binding(() => item.device ? item.device.gsmOnly : false)
            }
        }
    }

    FollowMeKindRow {
        id: internalRow
        objectName: "followMeInternal"
        label: qsTr("Intern")
        enabledValue: item.device ? item.device.enabledInternal : 0
        delay: item.device ? item.device.delayInternal : 0
        onSwitched: function(on) { item.device.enabledInternal = on; item.save() }
    }
    FollowMeKindRow {
        id: externalRow
        objectName: "followMeExternal"
        label: qsTr("Extern")
        enabledValue: item.device ? item.device.enabledExternal : 0
        delay: item.device ? item.device.delayExternal : 0
        onSwitched: function(on) { item.device.enabledExternal = on; item.save() }
    }
    FollowMeKindRow {
        id: queueRow
        objectName: "followMeQueue"
        label: qsTr("Team")
        enabledValue: item.device ? item.device.enabledQueue : 0
        delay: item.device ? item.device.delayQueue : 0
        onSwitched: function(on) { item.device.enabledQueue = on; item.save() }
    }

    component FollowMeKindRow: RowLayout {
        id: kindRow

        property string label
        property int enabledValue
        property int delay
        readonly property string delayText: delayBox.currentText
        readonly property alias toggle: kindSwitch
        readonly property alias delayBox: delayBox

        signal switched(bool on)

        Layout.fillWidth: true
        enabled: item.interactive
        spacing: 10

        Text {
            Layout.preferredWidth: 60
            color: VesmorTheme.text1
            text: kindRow.label
        }
        Switch {
            id: kindSwitch
            checked: kindRow.enabledValue === 1
            onToggled: {
                kindRow.switched(checked)
                // Values the server sends later still reach the switch.
                checked = Qt.binding(() => kindRow.enabledValue === 1)
            }
        }
        ComboBox {
            id: delayBox
            model: FollowMeController.delayModel
            textRole: "name"
            currentIndex: FollowMeController.getCurrentDelayIndex(FollowMeController.delayModel, kindRow.delay)
            onActivated: {
                item.saveDelays()
                currentIndex = Qt.binding(() => FollowMeController.getCurrentDelayIndex(FollowMeController.delayModel,
                                                                                         kindRow.delay))
            }
        }
        Text {
            color: VesmorTheme.text2
            text: qsTr("Delay (s)")
        }
    }
}
