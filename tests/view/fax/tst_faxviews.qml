import QtQuick
import QtTest
import "../../../view/call" as Call
import "../../../view/vxComponents" as Components

Item {
    id: root
    width: 1000
    height: 700

    Component { id: sendFaxComponent; Call.SendFaxView { } }
    Component {
        id: toastComponent
        Item {
            property alias bar: bar
            // The toast bar reads its record from the context as `toast`.
            property var toast: ({ item: null })
            Components.SendFaxToast { id: bar }
        }
    }

    TestCase {
        name: "FaxViews"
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
            if (item.contentItem && item.contentItem !== item)
                return findNamed(item.contentItem, name)
            return null
        }

        function openDrawer(id, number, name) {
            FaxController.reset(id, number, name)
            const view = createTemporaryObject(sendFaxComponent, root)
            view.open()
            tryVerify(() => view.opened)
            return view
        }

        function test_sendNeedsANumber() {
            const view = openDrawer("7", "", "Letter")
            const send = findNamed(view.contentItem, "sendFaxButton")
            verify(send)
            compare(send.enabled, false)
            view.send()
            compare(FaxController.requests, [])

            FaxController.currentFaxJobNumber = "0711 22"
            tryCompare(send, "enabled", true)
            mouseClick(send)
            compare(FaxController.requests, ["send:7:0711 22:Letter"])
            tryVerify(() => !view.opened)
        }

        function test_editsAreWrittenBack() {
            const view = openDrawer("8", "1", "Letter")
            const title = findNamed(view.contentItem, "jobTitleField")
            const dialpad = findNamed(view.contentItem, "faxDialpad")
            verify(title && dialpad)
            title.forceActiveFocus()
            title.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of "Invoice")
                keyClick(c)
            compare(FaxController.currentFaxJobName, "Invoice")
            dialpad.phoneNumber = "0711 99"
            compare(FaxController.currentFaxJobNumber, "0711 99")
        }

        function test_cancelCancelsTheCurrentJob() {
            const view = openDrawer("9", "", "Letter")
            const cancel = findNamed(view.contentItem, "cancelFaxButton")
            verify(cancel)
            verify(cancel.enabled)
            mouseClick(cancel)
            compare(FaxController.requests, ["cancel:9"])
            tryVerify(() => !view.opened)
        }

        function test_toastAbortStopsTheCountdown() {
            const job = TestHelper.startFaxJob("40", "0711 22", 30)
            const holder = createTemporaryObject(toastComponent, root)
            holder.bar.pdfFaxJob = job
            compare(holder.bar.text, "Automatically send fax 40 to 0711 22 in 30 seconds")
            tryCompare(job, "autoSendTimeout", 29, 5000)
            tryCompare(holder.bar, "text", "Automatically send fax 40 to 0711 22 in 29 seconds")
            let aborted = 0
            job.doAbortAutoSend.connect(() => ++aborted)
            const abort = findNamed(holder.bar, "abortLink")
            verify(abort)
            mouseClick(abort)
            compare(aborted, 1)
            const left = job.autoSendTimeout
            // A second job started now ticks as the first would have.
            const clock = TestHelper.startFaxJob("41", "1", 30)
            tryCompare(clock, "autoSendTimeout", 28, 5000)
            compare(job.autoSendTimeout, left)
        }
    }
}
