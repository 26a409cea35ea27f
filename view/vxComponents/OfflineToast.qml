import QtQuick

// The client has been unable to reach the server for a while. It keeps
// trying by itself; the toast goes once the connection synchronises again.
Toast {
}
