import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../../vxComponents"

// Pairs the mobile app with a device of the user: the app scans the QR code
// that the server made for the device. The code is renewed when a minute of
// its lifetime is left; the popup turns to its done page once the device
// list reports the device as paired.
Popup {
    id: popup
    objectName: "PairingView"

    property string deviceName: ""
    property var callback: null
    // Seconds the shown code is still valid.
    property int countdown: 0
    property string validText: ""
    property bool done: false
    // Length of one countdown step in ms.
    property int tickInterval: 1000

    // The server names where the code's image is; only secure addresses and
    // inline images are loaded.
    readonly property string qrSource: {
        const code = PairDeviceController.qrCode
        return code.startsWith("https://") || code.startsWith("data:image/") ? code : ""
    }

    // The store pages of the mobile app.
    readonly property string appStoreUrl: "https://apps.apple.com/app/vesmor"
    readonly property string playStoreUrl: "https://play.google.com/store/apps/details?id=net.vesmor.app"

    modal: true
    bodyHeight: content.implicitHeight + 20
    closePolicy: Popup.CloseOnEscape

    function requestCode() {
        PairDeviceController.startPairing(popup.deviceName, pairingCallback)
    }

    function showValidity() {
        const minutes = Math.floor(popup.countdown / 60)
        const seconds = popup.countdown % 60
        popup.validText = qsTr("Still %1:%2 minutes valid").arg(minutes).arg(seconds < 10 ? "0" + seconds : seconds)
    }

    // One second of the countdown.
    function tick() {
        popup.countdown -= 1
        if (popup.countdown <= 0) {
            popup.countdown = 0
            countdownTimer.stop()
        }
        if (popup.countdown === 60 && popup.deviceName !== "")
            popup.requestCode()
        else
            popup.showValidity()
    }

    readonly property bool counting: countdownTimer.running

    onClosed: {
        countdownTimer.stop()
        popup.done = false
    }

    Callback {
        id: pairingCallback
        onSuccess: {
            popup.countdown = PairDeviceController.lifeTime
            popup.showValidity()
            countdownTimer.restart()
        }
        onFailure: {
            popup.close()
            ToastController.warningQml(popup.objectName,
                                       qsTr("Pairing not possible at the moment, please contact your administrator!"))
        }
    }

    Timer {
        id: countdownTimer
        interval: popup.tickInterval
        repeat: true
        onTriggered: popup.tick()
    }

    Connections {
        target: PairDeviceController
        function onPairingDone() { popup.done = true }
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        SettingsHeadline {
            objectName: "pairingTitle"
            Layout.fillWidth: true
            text: qsTr("Pairing")
        }

        ColumnLayout {
            id: infoPage
            objectName: "infoPage"
            Layout.fillWidth: true
            visible: !popup.done
            spacing: 10

            onVisibleChanged: {
                if (visible)
                    popup.requestCode()
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("Download vesmor-App")
                font.bold: true
                color: VesmorTheme.text1
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: VesmorTheme.text2
                text: qsTr("With the vesmor app you take your phone lines, chats and contacts with you on your mobile phone.")
            }
            RowLayout {
                spacing: 20
                ImageButton {
                    objectName: "appStoreButton"
                    iconName: "phone_iphone"
                    tooltipText: qsTr("Open appstore")
                    onClicked: MainFormController.openUrlExternally(popup.appStoreUrl)
                }
                ImageButton {
                    objectName: "playStoreButton"
                    iconName: "android"
                    tooltipText: qsTr("Open playstore")
                    onClicked: MainFormController.openUrlExternally(popup.playStoreUrl)
                }
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Start app and scan the QR Code")
                font.bold: true
                color: VesmorTheme.text1
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: VesmorTheme.text2
                text: qsTr("Start the app on your mobile phone and grant camera access. Now scan the QR Code displayed here and all your settings will be automatically imported.")
            }
            Image {
                id: qrImage
                objectName: "qrImage"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: popup.countdown !== 0
                source: popup.qrSource
            }
            Text {
                objectName: "validText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: VesmorTheme.text2
                text: popup.validText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 20
                Button {
                    objectName: "regenerateButton"
                    Layout.fillWidth: true
                    text: qsTr("Regenerate")
                    enabled: popup.countdown !== PairDeviceController.lifeTime
                    onClicked: popup.requestCode()
                }
                Button {
                    objectName: "cancelButton"
                    Layout.fillWidth: true
                    text: qsTr("Cancel")
                    onClicked: popup.close()
                }
            }
        }

        ColumnLayout {
            id: donePage
            objectName: "donePage"
            Layout.fillWidth: true
            visible: popup.done
            spacing: 10

            Text {
                Layout.fillWidth: true
                text: qsTr("Pairing successfully done")
                font.bold: true
                color: VesmorTheme.text1
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: VesmorTheme.text2
                text: qsTr("You are connected successfully with your mobile device.")
            }
            Button {
                objectName: "doneButton"
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Done")
                onClicked: popup.close()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
