import QtQuick

// The main window's layout while the video app runs: the app shows in the
// system browser, so this client draws nothing here.
Item {
    property string url: ""
}
