import QtQuick

// The debug mode is on: the client logs in detail and uploads more of its
// log. The debug-mode controller shows it while the mode lasts.
Toast {
    detailsPopupPath: "vxComponents/DebugModeToastPopup.qml"
}
