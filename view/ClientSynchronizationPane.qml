import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    id: pane

    objectName: "ClientSynchronizationPane"
    color: VesmorTheme.background1

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    }

    Timer {
        id: failureTimer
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

    ColumnLayout {
        anchors.centerIn: parent
        width: VesmorTheme.appMiniWidth - 20
        spacing: 20

        Text {
            Layout.alignment: Qt.AlignHCenter
            visible: resetButton.visible
            font.pointSize: VesmorTheme.fontBigger
            color: VesmorTheme.text1
            text: qsTr("There might be something wrong")
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            visible: !resetButton.visible
            color: VesmorTheme.text2
            text: qsTr("Please wait a moment ...")
        }
        Button {
            id: resetButton
            objectName: "resetButton"
            Layout.alignment: Qt.AlignHCenter
            visible: false
            text: qsTr("Reset")
            onClicked: if (typeof LoginController !== "undefined") LoginController.reset()
        }
    }
}
