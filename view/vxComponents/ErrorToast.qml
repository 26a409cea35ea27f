import QtQuick

// An error or critical toast: it stays until code removes it.
Toast {
}
