import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "vxComponents"

// Shown while the first synchronisation runs. After 15 s without going
// online the user is offered a reset.
Rectangle {
    id: pane

    readonly property bool darkTheme: VesmorTheme.theme === Vesmor.Dark
    property alias failureTimer: failureTimer

    objectName: "ClientSynchronizationPane"
    color: VesmorTheme.background1

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    }

    Timer {
        id: failureTimer
        objectName: "failureTimer"
        interval: 15000
        running: true
        onTriggered: resetButton.visible = true
    }

    Connections {
        target: account
        function onSyncPercentageChanged() {
            if (account.syncPercentage >= 100)
                MainFormController.openMainLayout()
        }
        function onConnectionStateChanged() {
            if (account.isOnline)
                failureTimer.stop()
            else if (!failureTimer.running)
                failureTimer.start()
        }
    }

    BottomOval {
        anchors.top: parent.top
        anchors.topMargin: -height / 1.4
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30

        Text {
            Layout.alignment: Qt.AlignHCenter
            font.pointSize: VesmorTheme.fontBig
            color: VesmorTheme.text1
            text: qsTr("Finished")
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            color: VesmorTheme.text1
            text: qsTr("Setting everything up ...")
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: VesmorTheme.appMiniWidth - 20
        spacing: 20

        Text {
            objectName: "wrongText"
            Layout.alignment: Qt.AlignHCenter
            visible: resetButton.visible
            font.pointSize: VesmorTheme.fontBigger
            color: VesmorTheme.text1
            text: qsTr("There might be something wrong")
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            visible: resetButton.visible
            font.pointSize: VesmorTheme.fontSmaller
            color: VesmorTheme.text1
            text: qsTr("You can wait a little longer or reset the application")
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
        Text {
            objectName: "waitText"
            Layout.alignment: Qt.AlignHCenter
            visible: !resetButton.visible
            color: VesmorTheme.text2
            text: qsTr("Please wait a moment ...")
        }
        Text {
            objectName: "percentage"
            Layout.alignment: Qt.AlignHCenter
            visible: !resetButton.visible
            color: VesmorTheme.text1
            text: account.syncPercentage + "%"
        }
        ProgressBar {
            Layout.fillWidth: true
            visible: !resetButton.visible
            from: 0
            to: 1
            value: account.syncPercentage / 100
            background: Rectangle {
                implicitHeight: 4
                color: VesmorTheme.highlightBorder
            }
            contentItem: Item {
                implicitHeight: 4
                Rectangle {
                    width: parent.width * Math.min(1, account.syncPercentage / 100)
                    height: parent.height
                    color: VesmorTheme.highlightRed
                }
            }
        }
        TouchButton {
            id: resetButton
            objectName: "resetButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: VesmorTheme.appMiniWidth - 60
            visible: false
            text: qsTr("Reset")
            textColor: pane.darkTheme ? VesmorTheme.highlightRed : VesmorTheme.text3
            backgroundColor: pane.darkTheme ? VesmorTheme.background1 : VesmorTheme.highlightRed
            borderColor: VesmorTheme.highlightRed
            onClicked: LoginController.reset()
        }
    }
}
