import QtQuick

// A user script for the fault run "sign-out with large frames in flight":
// presses "Sign in" once on the first login view, then, once the event
// replay is under way (a tenth stored), resets the login as the
// synchronisation pane's "Reset" does, and never signs in again. Prints
// "SIGNOUT requested" when it resets and "SIGNOUT done" when the login pane
// shows again.
Item {
    property int phase: 0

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
            } else if (phase === 1 && account.syncPercentage >= 10 && account.syncPercentage < 100) {
                phase = 2
                console.info("SIGNOUT requested at " + account.syncPercentage + "%")
                LoginController.reset()
            } else if (phase === 2 && onLoginPane() && account.connectionState === 2) {
                phase = 3
                console.info("SIGNOUT done")
            }
        }
    }
}
