import QtQuick

// A file at full size with its actions.
ChatMediaPopup {
    objectName: "ChatFilePopup"
    isMedia: false
}
