import QtQuick

// The server refused the connection for good (a client version it no longer
// supports, an instance that is gone). Nothing the user can do here would
// change that, so the bar offers no close button; the details popup repeats
// the message.
Toast {
}
