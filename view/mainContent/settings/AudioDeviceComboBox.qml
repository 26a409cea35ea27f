import QtQuick
import "../../vxComponents"

// A choice of sound device: the proxy list of the audio controller, the
// current device as the closed text; a choice moves the device to the top
// of its list.
SettingsComboBox {
    id: box

    property var proxyModel: null
    property var sourceList: null
    property var currentDevice: null

    signal chosen()

    model: proxyModel
    textRole: "caption"
    displayText: currentDevice ? currentDevice.caption : qsTr("Not set yet")
    onActivated: index => {
        box.chosen()
        if (sourceList && proxyModel)
            sourceList.toTop(proxyModel.getModelIndexFromProxy(index))
    }
}
