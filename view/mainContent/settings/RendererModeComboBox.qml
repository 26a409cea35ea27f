import QtQuick
import QtQuick.Layouts
import net.vesmor.rendererMode
import "../../vxComponents"

// The choice of how the windows are drawn; it applies from the next start.
ColumnLayout {
    id: box

    readonly property bool available: account.environment.rendererControllerAvailable === true
    readonly property bool envIsSet: available && RendererController.envIsSet === true
    readonly property var modes: {
        const list = [
            { mode: RendererMode.Auto, text: qsTr("Auto") },
            { mode: RendererMode.Software, text: qsTr("Software") },
            { mode: RendererMode.OpenGL, text: qsTr("OpenGL") },
            { mode: RendererMode.OpenGLSoftware, text: qsTr("OpenGLSoftware") }
        ]
        if (Qt.platform.os === "windows" || Qt.platform.os === "linux") {
            list.push({ mode: RendererMode.Vulkan, text: qsTr("Vulkan") })
            list.push({ mode: RendererMode.VulkanSoftware, text: qsTr("Vulkan Software") })
        }
        if (Qt.platform.os === "windows") {
            list.push({ mode: RendererMode.D3D11, text: qsTr("D3D11") })
            list.push({ mode: RendererMode.D3D11Software, text: qsTr("D3D11Software") })
        }
        if (Qt.platform.os === "osx")
            list.push({ mode: RendererMode.Metal, text: qsTr("Metal") })
        return list
    }

    function indexOfMode(mode) {
        for (let i = 0; i < modes.length; ++i) {
            if (modes[i].mode === mode)
                return i
        }
        return 0
    }

    objectName: "RendererModeComboBox"
    visible: available
    spacing: 5

    SettingsHeadline { text: qsTr("Renderer mode") }
    SettingsComboBox {
        objectName: "rendererModeBox"
        Layout.fillWidth: true
        enabled: box.available && !box.envIsSet
        textRole: "text"
        valueRole: "mode"
        model: box.modes
        currentIndex: box.available ? box.indexOfMode(RendererController.rendererMode) : 0
        onActivated: index => RendererController.rendererMode = box.modes[index].mode
    }
    Text {
        objectName: "rendererModeEnvText"
        Layout.fillWidth: true
        visible: box.envIsSet
        wrapMode: Text.WordWrap
        color: VesmorTheme.highlightRed
        text: qsTr("Mode is set using VX_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown")
    }
}
