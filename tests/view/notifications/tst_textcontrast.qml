import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtTest
import net.vesmor.theme
import "../../support/livetheme.js" as LiveTheme
import "../../../view/mainContent/settings" as Settings
import "../../../view/vxComponents" as Components
import "../../../view/call" as Call
import "../../../view/mainContent/chat" as Chat
import "../../../view/mainContent/fax" as Fax
import "../../../view/mainContent/journal" as Journal

// Every text of the settings pages, the notification windows, the popups and
// the toasts reads on what it is drawn on, in either theme and after a
// switch from the other one: none keeps QML's default black, nor a colour
// of the other theme, nor a theme's colour on a bar of fixed colour.
Item {
    id: root
    width: 1400
    height: 800
    // As the main form: the controls' own style follows the theme.
    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background1
    }

    Component { id: settingsComponent; Settings.SettingsView { width: 1000; height: 700 } }
    Component { id: genericComponent; Components.GenericNotification { } }
    Component { id: viewHeaderComponent; Components.ViewHeader { width: 400; showBackButton: true; showCloseButton: true } }
    Component { id: missedComponent; Call.MissedCallNotification { } }
    Component { id: conferenceComponent; Call.ConferenceCallNotification { } }
    Component { id: singleChatComponent; Chat.SingleChatNotification { } }
    Component { id: groupChatComponent; Chat.GroupChatNotification { } }
    Component { id: faxJobComponent; Fax.PdfJobNotification { } }
    Component { id: whatsappComponent; Journal.WhatsappNotification { } }
    // A popup takes the controls' style from the main form's window.
    Component {
        id: muteComponent
        Components.MuteChatPopup { parent: root; Universal.theme: root.Universal.theme }
    }
    Component { id: emojiComponent; Components.EmojiPane { width: 400; height: 400 } }
    Component {
        id: toastsComponent
        Components.ToastArea { width: root.width; model: ToastController.infiniteToastProxyModel }
    }

    // What the walk must tell apart: a text on its parent's fill, on a bar
    // painted below it by a sibling, through a plain item, under a
    // translucent fill (which does not count), a hidden one, and one on the
    // light theme's backdrop below the fixture.
    Component {
        id: walkFixture
        Item {
            width: 300
            height: 240
            Rectangle {
                width: 300
                height: 200
                color: "#191919"
                Text { objectName: "blackOnDark"; text: "black on dark"; color: "black" }
                Item {
                    y: 40
                    width: 300
                    height: 40
                    Rectangle { anchors.fill: parent; color: "#fbbe2f" }
                    Text { objectName: "greyOnYellow"; text: "grey on the yellow bar"; color: "#444444" }
                }
                Item {
                    y: 80
                    width: 300
                    height: 40
                    Text { objectName: "whiteOnDark"; text: "white through an item"; color: "white" }
                }
                Rectangle {
                    y: 120
                    width: 300
                    height: 40
                    color: "#80ffffff"
                    Text { objectName: "greyUnderGlass"; text: "grey under glass"; color: "#3b3b3b" }
                }
                Text { y: 160; objectName: "hidden"; visible: false; text: "hidden"; color: "black" }
            }
            Text { y: 210; objectName: "whiteOnLight"; text: "white on the backdrop"; color: "white" }
        }
    }

    TestCase {
        name: "TextContrast"
        when: windowShown

        // A text in a colour that ignores the theme has at most 1.6: QML's
        // black on the dark theme's backgrounds 1.2 to 1.5, the light
        // theme's text colour on them 1.2 to 1.6, the dark theme's on the
        // light ones 1.1. The lowest the design's own accents reach is 2.5
        // (the red on the dark theme's grey).
        readonly property real minimum: 2

        readonly property var anna: ({ item: { fullName: "Anna Berg", name: "users/user-2" } })
        readonly property var team: ({ item: { fullName: "Team North", name: "groups/group-5" } })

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

        function cleanup() {
            TestHelper.setDarkTheme(false)
            TestHelper.clearToasts()
            TestHelper.setFaxNumber("")
            PDFWatcherController.autoSendEnabled = false
        }

        // Each scene builds its views and returns the trees to look at, with
        // the colour of the window each is drawn in.
        function settingsScene() {
            // With a fax device the PDF watcher's page shows; with automatic
            // sending on, its hints and time-out too.
            TestHelper.setFaxNumber("100")
            PDFWatcherController.autoSendEnabled = true
            const view = createTemporaryObject(settingsComponent, root)
            tryVerify(() => findNamed(view, "PdfWatcherSettings") !== null
                      && findNamed(view, "NotificationSettingsSection") !== null, 5000)
            verify(findNamed(view, "controlFieldsHint").visible)
            verify(findNamed(view, "messagesDurationField").visible)
            return [{ item: view }]
        }

        function notificationScene() {
            const windows = [
                createTemporaryObject(genericComponent, root,
                                      { title: "Update", body: "A new version is ready", closeTimeout: 600000 }),
                createTemporaryObject(missedComponent, root, {
                    journalEntryProxy: { item: { displayName: "Anna Berg", number: "+49 30 1234567",
                                                 voicemailEntry: false } } }),
                createTemporaryObject(conferenceComponent, root),
                createTemporaryObject(singleChatComponent, root, {
                    closeTimeout: 600000,
                    messageProxy: { item: { body: "Lunch at noon?", fileName: "", sender: anna } } }),
                createTemporaryObject(groupChatComponent, root, {
                    closeTimeout: 600000,
                    messageProxy: { item: { body: "Stand-up moved", fileName: "", sender: anna,
                                            receiver: team } } }),
                createTemporaryObject(faxJobComponent, root,
                                      { pdfFaxJob: TestHelper.startFaxJob("job-1", "+49 30 7654321", 600) }),
                createTemporaryObject(whatsappComponent, root, {
                    closeTimeout: 600000,
                    whatsappEntryProxy: { item: { displayName: "Carl", number: "+49 171 555", msg: "On my way",
                                                  preview: "" } } })
            ]
            return windows.map(w => ({ item: w.contentItem, window: w }))
        }

        function popupScene() {
            const mute = createTemporaryObject(muteComponent, root, { group: team.item })
            mute.open()
            tryCompare(mute, "opened", true, 5000)
            const emoji = createTemporaryObject(emojiComponent, root)
            return [{ item: mute.contentItem.parent }, { item: emoji }]
        }

        // A lasting toast of each kind on its bar of fixed colour.
        function toastScene() {
            const area = createTemporaryObject(toastsComponent, root)
            for (let type = 0; type < 4; ++type)
                TestHelper.raise(type, "Toast of kind " + type, -1)
            tryVerify(() => area.height > 0 && TestHelper.toastCount() >= 4, 5000)
            return [{ item: area }]
        }

        // A bold title or a mark in an accent colour needs 3:1 on what it is
        // drawn on: the missed-call window's title, and the close mark of
        // every toast bar (the success bar's green among them). The marks
        // that are a page's only way back or out (the settings page's close
        // and menu marks, a view header's back and close marks) read as a
        // text does, 4.5:1.
        function test_accentsReadOnWhatTheyAreDrawnOn_data() {
            const rows = []
            const accents = [{ name: "missed-call title", minimum: 3 }, { name: "toast close marks", minimum: 3 },
                             { name: "settings header marks", minimum: 4.5 },
                             { name: "view header marks", minimum: 4.5 }]
            for (const accent of accents) {
                const row = { accent: accent.name, minimum: accent.minimum }
                rows.push(Object.assign({ tag: accent.name + ", light", built: false, shown: false }, row))
                rows.push(Object.assign({ tag: accent.name + ", dark", built: true, shown: true }, row))
                rows.push(Object.assign({ tag: accent.name + ", switched to dark", built: false, shown: true }, row))
                rows.push(Object.assign({ tag: accent.name + ", switched to light", built: true, shown: false }, row))
            }
            return rows
        }

        function test_accentsReadOnWhatTheyAreDrawnOn(data) {
            TestHelper.setDarkTheme(data.built)
            let parts = []
            if (data.accent === "settings header marks") {
                const view = createTemporaryObject(settingsComponent, root, { width: 400 })
                const header = findNamed(view, "settingsHeader")
                tryVerify(() => findNamed(header, "menuButton").visible)
                parts = [{ item: findNamed(header, "closeButton") }, { item: findNamed(header, "menuButton") }]
            } else if (data.accent === "view header marks") {
                const header = createTemporaryObject(viewHeaderComponent, root)
                parts = [{ item: findNamed(header, "closeButton") }, { item: findNamed(header, "backButton") }]
            } else if (data.accent === "missed-call title") {
                const window = createTemporaryObject(missedComponent, root, {
                    journalEntryProxy: { item: { displayName: "Anna Berg", number: "+49 30 1234567",
                                                 voicemailEntry: false } } })
                parts = [{ item: findNamed(window.contentItem, "notificationTitle"), window: window }]
            } else {
                const area = toastScene()[0].item
                const marks = []
                const collect = item => {
                    if (item.objectName === "closeButton" && item.visible)
                        marks.push({ item: item })
                    const children = item.children || []
                    for (let i = 0; i < children.length; ++i)
                        collect(children[i])
                }
                collect(area)
                parts = marks
                const bars = marks.map(mark => LiveTheme.backgroundOf(mark.item.contentItem, VesmorTheme.background1))
                verify(bars.some(bar => Qt.colorEqual(bar, VesmorTheme.highlightGreen)), bars.join(", "))
            }
            verify(parts.length > 0 && parts.every(part => LiveTheme.textCount(part.item) === 1))
            TestHelper.setDarkTheme(data.shown)
            const wrong = LiveTheme.lowContrastSettled(parts, data.minimum, VesmorTheme.background1, wait)
            verify(wrong.length === 0, wrong.join("\n"))
        }

        function test_walkFindsWhatATextIsDrawnOn() {
            TestHelper.setDarkTheme(false)
            const fixture = createTemporaryObject(walkFixture, root)
            const names = LiveTheme.lowContrast(fixture, minimum, "white").map(entry => entry.match(/:(\w+) "/)[1])
            compare(names.sort(), ["blackOnDark", "greyUnderGlass", "whiteOnLight"])
            compare(LiveTheme.textCount(fixture), 5)
        }

        function test_textsReadOnWhatTheyAreDrawnOn_data() {
            const rows = []
            for (const scene of ["settings", "notification", "popup", "toast"]) {
                rows.push({ tag: scene + ", light", scene: scene, built: false, shown: false })
                rows.push({ tag: scene + ", dark", scene: scene, built: true, shown: true })
                rows.push({ tag: scene + ", switched to dark", scene: scene, built: false, shown: true })
                rows.push({ tag: scene + ", switched to light", scene: scene, built: true, shown: false })
            }
            return rows
        }

        function test_textsReadOnWhatTheyAreDrawnOn(data) {
            TestHelper.setDarkTheme(data.built)
            const parts = data.scene === "settings" ? settingsScene()
                        : data.scene === "notification" ? notificationScene()
                        : data.scene === "popup" ? popupScene() : toastScene()
            TestHelper.setDarkTheme(data.shown)
            const wrong = LiveTheme.lowContrastSettled(parts, minimum, VesmorTheme.background1, wait)
            let texts = 0
            for (const part of parts)
                texts += LiveTheme.textCount(part.item)
            // The walk saw the views' texts.
            verify(texts >= 4 * parts.length, texts + " texts")
            verify(wrong.length === 0, wrong.length + " of " + texts + " texts:\n" + wrong.slice(0, 12).join("\n"))
            if (data.scene === "settings" && data.built === data.shown) {
                const view = parts[0].item
                const theme = data.shown ? "dark" : "light"
                view.jumpToNotificationSettings()
                waitForRendering(view)
                TestHelper.saveScreenshot(view, "settings-notifications-" + theme)
                view.jumpToPDFWatcherSettings()
                waitForRendering(view)
                TestHelper.saveScreenshot(view, "settings-pdfwatcher-" + theme)
            }
        }
    }
}
