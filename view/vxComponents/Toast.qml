import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The base toast bar. The toast is found as `toast` (its value wrapper) in
// the context; each key of its options becomes a property of the bar.
Item {
    id: bar

    property bool defaultMouseAreaEnabled: true
    property string detailsPopupPath: "vxComponents/ToastPopup.qml"
    property bool clickOnToastEnabled: true
    property alias color: background.color
    property alias text: label.text
    property alias textColor: label.color
    default property alias content: buttons.data

    signal clickedOnToast()

    function removeToast() {
        if (toast.item)
            ToastController.removeById(toast.item.id)
    }

    width: parent ? parent.width : 0
    // A second line where one is too narrow for the message; longer ones
    // are shortened, the details popup shows them. In the smallest window
    // the message takes the lines it needs: shortened there, little of it
    // could be read.
    height: label.lineCount > 1 ? Math.ceil(label.contentHeight) + 14 : 35

    Component.onCompleted: {
        if (!toast.item)
            return
        const options = toast.item.options
        for (const key in options)
            bar[key] = options[key]
    }

    onClickedOnToast: {
        if (defaultMouseAreaEnabled)
            MainFormController.openToastPopup(toast, { "detailsPopupPath": detailsPopupPath })
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: toast.item ? toast.item.color : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        enabled: bar.clickOnToastEnabled
        onClicked: bar.clickedOnToast()
    }

    Text {
        id: label

        readonly property real available: bar.width - buttons.width - 30
        // A centred text that would run into the buttons is put on the left.
        readonly property bool fitsCentred: implicitWidth + (bar.width - implicitWidth) / 2 <= available

        objectName: "toastText"
        x: horizontalAlignment === Text.AlignLeft ? 10 : 0
        width: horizontalAlignment === Text.AlignLeft ? available : bar.width
        anchors.verticalCenter: parent.verticalCenter
        text: toast.item ? toast.item.message : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: MainFormController.appState === "miniMode" ? 2147483647 : 2
        horizontalAlignment: MainFormController.appState !== "miniMode" && fitsCentred ? Text.AlignHCenter
                                                                                        : Text.AlignLeft
        color: Qt.colorEqual(background.color, VesmorTheme.highlightRed) ? VesmorTheme.text3 : VesmorTheme.darkGrey
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        spacing: 10
    }
}
