import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The watched fax folder: every PDF saved there is sent as a fax and then
// moved to its "Sent" sub-folder. With automatic sending, Ghostscript reads
// the destination number and title from the PDF's text.
SettingsSection {
    id: page

    readonly property bool desktop: account.environment.isDesktop === true
    readonly property var controller: PDFWatcherController

    objectName: "PdfWatcherSettings"
    title: qsTr("PDF watcher")

    LazyFileDialog {
        id: folderDialog
        selectFolder: true
        onAccepted: function(folder, urls) { page.controller.watchedFolder = String(folder) }
        onRejected: page.controller.startWatcher()
    }
    LazyFileDialog {
        id: ghostscriptDialog
        onAccepted: function(folder, urls) {
            const chosen = urls.length > 0 ? String(urls[0]) : ""
            if (chosen !== "" && chosen !== page.controller.ghostscriptPath)
                page.controller.ghostscriptPath = chosen
            page.controller.startWatcher()
        }
        onRejected: page.controller.startWatcher()
    }

    Text {
        objectName: "watcherExplanation"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: VesmorTheme.text1
        text: qsTr("Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.")
    }

    SettingsHeadline { text: qsTr("Watched folder") }
    RowLayout {
        Layout.fillWidth: true
        visible: page.desktop && page.controller !== null
        Text {
            objectName: "watchedFolderText"
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            color: page.controller && page.controller.watchedFolder !== "" ? VesmorTheme.text1
                                                                           : VesmorTheme.highlightRed
            text: page.controller && page.controller.watchedFolder !== ""
                  ? page.controller.displayWatchedFolder() : qsTr("Watched folder not set!")
        }
        Button {
            objectName: "changeFolderButton"
            text: qsTr("Change")
            onClicked: {
                page.controller.doStopWatcher()
                folderDialog.folder = page.controller.watchedFolder !== "" ? page.controller.watchedFolder
                                                                          : UILoader.writableLocations()["home"]
                folderDialog.open()
            }
        }
        ImageButton {
            objectName: "clearFolderButton"
            width: 24
            height: 24
            iconName: "close"
            tooltipText: qsTr("Clear watched folder")
            visible: page.controller !== null && page.controller.watchedFolder !== ""
            onClicked: page.controller.watchedFolder = ""
        }
    }

    Switch {
        objectName: "autoSendingSwitch"
        visible: page.desktop && page.controller !== null
        text: qsTr("Auto sending")
        checked: page.controller !== null && page.controller.autoSendEnabled
        onToggled: {
            page.controller.autoSendEnabled = checked
            if (checked && page.controller.ghostscriptPath === "")
                page.controller.scanForGhostscriptInstallation()
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: page.desktop && page.controller !== null && page.controller.autoSendEnabled

        Text {
            objectName: "controlFieldsHint"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: VesmorTheme.text2
            text: qsTr("Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least '@@+FAX:(number)@@' to extract the destination number. Additionally the job title and notification email can be extracted by setting '@@+TAG:(jobTitle)@@'.")
        }
        SettingsHeadline { text: qsTr("Path to ghostscript executable") }
        Text {
            objectName: "ghostscriptHint"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: VesmorTheme.text2
            visible: page.controller !== null && page.controller.ghostscriptPath === ""
            text: qsTr("Automatic sending needs a working Ghostscript installation. Install it from your distribution's packages or from the Ghostscript web site, or choose the path of its executable.")
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "ghostscriptPathText"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                color: page.controller && page.controller.ghostscriptPath !== "" ? VesmorTheme.text1
                                                                                 : VesmorTheme.highlightRed
                text: page.controller && page.controller.ghostscriptPath !== "" ? page.controller.ghostscriptPath
                                                                               : qsTr("Ghostscript path not set!")
            }
            Button {
                objectName: "changeGhostscriptButton"
                text: qsTr("Change")
                onClicked: {
                    page.controller.doStopWatcher()
                    ghostscriptDialog.folder = UILoader.writableLocations()["home"]
                    ghostscriptDialog.open()
                }
            }
            Button {
                objectName: "scanGhostscriptButton"
                visible: page.controller !== null && page.controller.ghostscriptPath === ""
                text: qsTr("Scan")
                onClicked: page.controller.scanForGhostscriptInstallation()
            }
            ImageButton {
                objectName: "clearGhostscriptButton"
                width: 24
                height: 24
                iconName: "close"
                tooltipText: qsTr("Clear ghostscript path")
                onClicked: page.controller.ghostscriptPath = ""
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                Layout.fillWidth: true
                color: VesmorTheme.text1
                text: qsTr("Send timeout (secs)")
            }
            TextField {
                objectName: "sendTimeoutField"
                Layout.preferredWidth: 150
                text: page.controller ? String(page.controller.autoSendTimeout) : ""
                validator: RegularExpressionValidator { regularExpression: /[1-9][0-9]{0,8}/ }
                onTextEdited: if (acceptableInput) page.controller.autoSendTimeout = parseInt(text)
            }
            Button {
                objectName: "testGhostscriptButton"
                text: qsTr("Test")
                onClicked: page.controller.testGhostscript()
            }
        }
    }
}
