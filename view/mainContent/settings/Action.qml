import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The form that edits one action (myAction) inside the action popup.
ColumnLayout {
    id: form

    property var myAction: null
    readonly property bool isApp: myAction !== null && myAction.type === 0
    readonly property var shortcuts: UILoader.writableLocations()
    // The example program, with the home folder in place of its leading "~",
    // which the program start does not expand.
    readonly property string appPathExample: {
        const example = PlatformController.exampleExternalAppPath
        const home = shortcuts["home"] !== undefined ? PlatformController.toLocalPath(String(shortcuts["home"])) : ""
        return home !== "" && example.startsWith("~") ? home + example.substring(1) : example
    }
    // Scheme, optional "www.", the host's characters, a dot and a last label.
    readonly property var urlPattern: /^(https?:\/\/)(www\.)?[-a-zA-Z0-9@:%._+~#=]{1,256}\.[a-zA-Z0-9()]{1,6}\b/i

    signal aboutToDelete()

    objectName: "Action"
    spacing: 8

    function toggleFavorite() {
        if (!myAction)
            return
        if (myAction === ActionsController.favoriteAction) {
            ToastController.warningQml(form.objectName, qsTr("At least one action needs to be favorite"),
                                       "OneActionFavorite")
            return
        }
        myAction.favorite = true
    }

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "kind"
            color: VesmorTheme.text1
            textFormat: Text.PlainText
            font.bold: true
            text: form.isApp ? qsTr("Start application") : qsTr("Open a url")
        }
        Text {
            objectName: "state"
            textFormat: Text.PlainText
            color: VesmorTheme.text2
            text: form.myAction && form.myAction.enabled ? qsTr("Enabled") : qsTr("Disabled")
        }
        Item { Layout.fillWidth: true }
        LinkButton {
            objectName: "toggleEnabled"
            text: form.myAction && form.myAction.enabled ? qsTr("Disable") : qsTr("Enable")
            onClicked: if (form.myAction) form.myAction.enabled = !form.myAction.enabled
        }
        LinkButton {
            objectName: "deleteAction"
            visible: form.myAction !== null && form.myAction.name !== ""
            text: qsTr("Delete")
            onClicked: form.aboutToDelete()
        }
        ToolButton {
            objectName: "favoriteButton"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Toggle favorite action")
            contentItem: MaterialIcon { icon: form.myAction && form.myAction.favorite ? "star" : "star_border" }
            onClicked: form.toggleFavorite()
        }
    }

    Label { text: qsTr("Name") }
    TextField {
        id: nameField
        objectName: "nameField"
        Layout.fillWidth: true
        selectByMouse: true
        text: form.myAction ? form.myAction.name : ""
        onTextEdited: if (form.myAction) form.myAction.name = text
        onAccepted: if (form.myAction) form.myAction.name = text
        onActiveFocusChanged: if (!activeFocus && form.myAction) form.myAction.name = text.trim()
    }

    Label { visible: form.isApp; text: qsTr("App path") }
    RowLayout {
        visible: form.isApp
        Layout.fillWidth: true
        TextField {
            id: appPathField
            objectName: "appPathField"
            Layout.fillWidth: true
            selectByMouse: true
            placeholderText: form.appPathExample
            text: form.isApp ? form.myAction.appPath : ""
            onTextEdited: if (form.isApp) form.myAction.appPath = text
            onAccepted: if (form.isApp) form.myAction.appPath = text
        }
        Button {
            objectName: "choosePath"
            text: "..."
            onClicked: appFileDialog.open()
        }
    }
    LazyFileDialog {
        id: appFileDialog
        folder: form.shortcuts["home"] !== undefined ? form.shortcuts["home"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length === 0 || !form.isApp)
                return
            const path = PlatformController.toLocalPath(String(urls[0]))
            form.myAction.appPath = path
            appPathField.text = path
        }
    }

    Label { visible: form.isApp; text: qsTr("App parameters") }
    TextField {
        objectName: "appParametersField"
        visible: form.isApp
        Layout.fillWidth: true
        selectByMouse: true
        placeholderText: "--callerName=${name} --callerNumber=${number} --mylabel=${KXC_LABEL-8} "
                         + "--journalNotes=${journalNotes} --someMoreArg"
        text: form.isApp ? form.myAction.appParameters : ""
        onTextEdited: if (form.isApp) form.myAction.appParameters = text
        onAccepted: if (form.isApp) form.myAction.appParameters = text
    }

    Label { visible: !form.isApp; text: qsTr("Url") }
    TextField {
        id: urlField
        objectName: "urlField"
        visible: !form.isApp
        Layout.fillWidth: true
        selectByMouse: true
        readonly property bool valid: form.urlPattern.test(text)
        placeholderText: "https://crm.example.com/?name=${name}&number=${number}&label=${KXC_LABEL-8}"
                         + "&e123=${number_e123}&display=${number_display}&notes=${journalNotes}"
        text: form.myAction && !form.isApp ? form.myAction.url : ""
        onEditingFinished: if (valid && form.myAction && !form.isApp) form.myAction.url = text
        onAccepted: if (!valid && form.myAction && !form.isApp) text = form.myAction.url
    }
    Text {
        objectName: "urlInvalid"
        visible: !form.isApp && !urlField.valid
        textFormat: Text.PlainText
        color: "red"
        text: qsTr("This URL is invalid")
    }

    Label { text: qsTr("Action Icon") }
    ComboBox {
        objectName: "iconBox"
        Layout.fillWidth: true
        model: ActionsController.actionIcons()
        textRole: "iconName"
        currentIndex: form.myAction ? form.myAction.icon : 0
        contentItem: RowLayout {
            MaterialIcon { icon: form.myAction ? ActionsController.getActionIcon(form.myAction.icon) : "" }
            Text {
                color: VesmorTheme.text1
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: form.myAction ? ActionsController.getActionIconName(form.myAction.icon) : ""
            }
        }
        delegate: ItemDelegate {
            id: iconRow
            required property var model
            width: ListView.view ? ListView.view.width : implicitWidth
            contentItem: RowLayout {
                MaterialIcon { icon: iconRow.model.icon }
                Text { textFormat: Text.PlainText; color: VesmorTheme.text1; text: iconRow.model.iconName }
            }
            onClicked: if (form.myAction) form.myAction.icon = iconRow.model.iconVal
        }
    }

    SettingsHeadline { text: qsTr("Enable action automatic") }
    RowLayout {
        Switch {
            objectName: "internalSwitch"
            text: qsTr("Intern")
            checked: form.myAction ? form.myAction.internal : false
            onToggled: if (form.myAction) form.myAction.internal = checked
        }
        Switch {
            objectName: "externalSwitch"
            text: qsTr("Extern")
            checked: form.myAction ? form.myAction.external : false
            onToggled: if (form.myAction) form.myAction.external = checked
        }
        Switch {
            objectName: "teamSwitch"
            text: qsTr("Team")
            checked: form.myAction ? form.myAction.team : false
            onToggled: if (form.myAction) form.myAction.team = checked
        }
    }
    Label { text: qsTr("Call direction") }
    ComboBox {
        objectName: "directionBox"
        Layout.fillWidth: true
        enabled: form.myAction !== null && !form.myAction.manual
        model: [qsTr("Incoming"), qsTr("Outgoing"), qsTr("Both")]
        currentIndex: form.myAction ? form.myAction.callDirectionIdx : 2
        onActivated: function(index) { if (form.myAction) form.myAction.callDirectionIdx = index }
    }
    Label { text: qsTr("Event") }
    ComboBox {
        objectName: "eventBox"
        Layout.fillWidth: true
        enabled: form.myAction !== null && !form.myAction.manual
        model: [qsTr("on ringing"), qsTr("on accepting"), qsTr("on hangup")]
        currentIndex: form.myAction ? form.myAction.callStateModeIdx : 0
        onActivated: function(index) { if (form.myAction) form.myAction.callStateModeIdx = index }
    }
}
