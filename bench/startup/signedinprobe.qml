import QtQuick

// The user script of the signed-in start-up benchmark (signed-in.sh copies
// it): presses "Sign in" when the login view asks for it (the first start of
// a user directory; a second start signs in with what the first one stored)
// and prints, as milliseconds since the epoch, the first frame of the main
// window ("STARTUP frame") and the first frame that shows the signed-in
// window with the roster ("STARTUP signedin"); "STARTUP pressed" when it had
// to press "Sign in".
Item {
    id: probe

    property bool signInPressed: false
    property bool framed: false
    property bool signedIn: false

    function report(what, value) { console.info("STARTUP " + what + " " + value) }

    function findNamed(item, name) {
        if (!item)
            return null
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

    // The main layout with its roster, connected to the server: a window
    // opens the main layout before it knows whether there are credentials,
    // so the layout alone is no sign-in.
    function showsRoster() {
        const form = root.mainForm
        return form && form.main && form.main.objectName === "MainLayout"
                && typeof account !== "undefined" && account.isOnline
                && probe.findNamed(form.main, "RosterView") !== null
    }

    Connections {
        target: root.mainForm
        function onFrameSwapped() {
            const now = Date.now()
            if (!probe.framed) {
                probe.framed = true
                probe.report("frame", now)
            }
            if (!probe.signedIn && probe.showsRoster()) {
                probe.signedIn = true
                probe.report("signedin", now)
            }
        }
    }

    // Looks for the sign-in button; the frames themselves are caught above.
    Timer {
        interval: 50
        repeat: true
        running: !probe.signedIn
        onTriggered: {
            const form = root.mainForm
            if (probe.signInPressed || !form || !form.main || form.main.objectName !== "LoginPane"
                    || typeof LoginController === "undefined" || LoginController.view !== "NoCredentials")
                return
            const button = probe.findNamed(form.main, "signInButton")
            if (button && button.visible && button.enabled) {
                probe.signInPressed = true
                probe.report("pressed", Date.now())
                button.clicked()
            }
        }
    }
}
