import QtQuick

// Shown when the server refused the stored sign-in: the login view that
// explains it and leads back to the sign-in.
Item {
    objectName: "WrongCredentials"

    Loader {
        objectName: "wrongCredentialsView"
        anchors.fill: parent
        source: "auth/AuthInvalid.qml"
    }
}
