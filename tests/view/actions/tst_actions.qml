import QtQuick
import QtTest
import "../../../view/mainContent/settings" as Settings

// The actions settings views with the real actions controller.
Item {
    id: root
    width: 1000
    height: 700

    Component { id: cellComponent; Settings.ActionCell { width: 600 } }
    Component { id: formComponent; Settings.Action { width: 600 } }
    Component { id: sectionComponent; Settings.Actions { width: 800 } }

    // The popups opened, with their options (a SignalSpy would take the
    // signal's one-argument form).
    QtObject {
        id: popups
        property var opened: []
        readonly property int count: opened.length
        function clear() { opened = [] }
    }
    Connections {
        target: MainFormController
        function onOpenPopup(path, options, callback) { popups.opened = popups.opened.concat([[path, options]]) }
    }

    TestCase {
        name: "ActionViews"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            ActionsController.resetActions()
            popups.clear()
        }

        function cleanup() { ActionsController.resetActions() }

        // Each placeholder stands whole on one line, as a user types it, also
        // in a narrow section.
        function test_placeholdersStayWhole() {
            const section = createTemporaryObject(sectionComponent, root, { width: 320 })
            const flow = findNamed(section, "placeholders")
            const items = () => {
                const found = []
                for (let i = 0; i < flow.children.length; ++i) {
                    if (flow.children[i].objectName === "placeholder")
                        found.push(flow.children[i])
                }
                return found
            }
            compare(items().map(item => item.text),
                    ["${name}", "${number}", "${number_e123}", "${number_display}", "${journalNotes}",
                     "${KXC_LABEL-<id>}", "${KXC_SKILL-<id>}"])
            // Once laid out, every one fits the width on a line of its own.
            tryVerify(() => items().every(item => item.x + item.width <= flow.width + 1), 5000)
            const lineHeight = items()[0].height
            for (const item of items()) {
                compare(item.height, lineHeight, item.text)
                compare(item.lineCount, 1, item.text)
            }
        }

        function test_deleteQuestionEscapesTheName() {
            ActionsController.addUrlAction("<img src=x>&<b>")
            const action = ActionsController.selectedAction
            verify(action !== null)
            popups.clear()
            const cell = createTemporaryObject(cellComponent, root, { myAction: action })
            mouseClick(findNamed(cell, "deleteAction"))
            compare(popups.count, 1)
            compare(popups.opened[0][0], "vxComponents/RequestPopup.qml")
            const question = popups.opened[0][1]["question"]
            verify(question.indexOf("<b>&lt;img src=x&gt;&amp;&lt;b&gt;</b>") >= 0, question)
            compare(popups.opened[0][1]["questionFormat"], Text.StyledText)
        }

        function test_editorHints() {
            ActionsController.addAppAction("Program")
            const form = createTemporaryObject(formComponent, root, { myAction: ActionsController.selectedAction })
            const parameters = findNamed(form, "appParametersField").placeholderText
            verify(parameters.indexOf("${KXC_LABEL-8}") >= 0, parameters)
            verify(parameters.indexOf("${KXC_LABEL_8}") < 0, parameters)
            const path = findNamed(form, "appPathField").placeholderText
            verify(!path.startsWith("~"), path)
            verify(path.endsWith("/myapp"), path)
        }

        function test_listShowsEveryAction() {
            const section = createTemporaryObject(sectionComponent, root)
            verify(!findNamed(section, "configuredHeadline").visible)
            ActionsController.addUrlAction("First")
            ActionsController.addAppAction("Second")
            ActionsController.saveActions()
            tryVerify(() => findNamed(section, "configuredHeadline").visible)
            const names = []
            const children = findNamed(section, "configuredHeadline").parent.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "ActionCell")
                    names.push(findNamed(children[i], "actionName").text)
            }
            compare(names, ["First", "Second"])
        }
    }
}
