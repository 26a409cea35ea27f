import QtQuick

// A user script for the fault run "sign-out with large frames in flight":
// presses "Sign in" once on the first login view and prints "SIGNOUT
// synchronised" once the replay has caught up. From then on it looks for
// the file SIGNOUT_FILE (the run writes its path here; reading it needs
// QML_XHR_ALLOW_FILE_READ=1) and, once that exists, resets the login as the
// synchronisation pane's "Reset" does and never signs in again. Prints
// "SIGNOUT requested" when it resets and "SIGNOUT done" when the login pane
// shows again.
Item {
    property int phase: 0
    readonly property string signOutFile: "SIGNOUT_FILE"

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

    function onLoginPane() {
        const form = root.mainForm
        return form && form.main && form.main.objectName === "LoginPane"
            && typeof LoginController !== "undefined" && LoginController.view === "NoCredentials"
    }

    function signOut() {
        phase = 3
        console.info("SIGNOUT requested")
        LoginController.reset()
    }

    Timer {
        interval: 20
        repeat: true
        running: true
        onTriggered: {
            if (phase === 0 && onLoginPane()) {
                const button = findNamed(root.mainForm.main, "signInButton")
                if (button && button.visible && button.enabled) {
                    phase = 1
                    button.clicked()
                }
            } else if (phase === 1 && account.connectionState === 10) {
                phase = 2
                console.info("SIGNOUT synchronised")
            } else if (phase === 2) {
                const request = new XMLHttpRequest()
                request.onreadystatechange = function() {
                    if (request.readyState === XMLHttpRequest.DONE && phase === 2 && request.responseText !== "")
                        signOut()
                }
                request.open("GET", "file://" + signOutFile)
                request.send()
            } else if (phase === 3 && onLoginPane() && account.connectionState === 2) {
                phase = 4
                console.info("SIGNOUT done")
            }
        }
    }
}
