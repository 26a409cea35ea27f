import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    id: page
    objectName: "AuthChooseInstance"
    title: qsTr("Choose your telephone system")
    text: qsTr("Your account may use several telephone systems.")

    property string chosen: account.environment ? account.environment.loginDetailsInstanceName : ""

    ListView {
        objectName: "instanceList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 240)
        clip: true
        model: account.environment ? account.environment.accessTokenInstances : null
        delegate: RadioDelegate {
            objectName: "instance_" + model.instanceName
            width: ListView.view.width
            text: model.instanceName
            checked: model.instanceName === page.chosen
            onClicked: page.chosen = model.instanceName
        }
    }
    Button {
        objectName: "continueButton"
        Layout.fillWidth: true
        highlighted: true
        enabled: page.chosen.length > 0
        text: qsTr("Continue")
        onClicked: {
            account.environment.loginDetailsInstanceName = page.chosen
            LoginController.onNextState()
        }
    }
    Button {
        objectName: "cancelButton"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Cancel")
        onClicked: LoginController.onCancel()
    }
}
