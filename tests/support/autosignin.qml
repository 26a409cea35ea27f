import QtQuick

// A user script for starts that must sign in with nobody at the keyboard
// (scripts/demo): presses "Sign in" once on the first login view. The
// browser sign-in then runs through whatever the desktop opens URLs with.
Item {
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

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            const form = root.mainForm
            if (!form || !form.main || form.main.objectName !== "LoginPane"
                || typeof LoginController === "undefined" || LoginController.view !== "NoCredentials")
                return
            const button = findNamed(form.main, "signInButton")
            if (button && button.visible && button.enabled) {
                running = false
                button.clicked()
            }
        }
    }
}
