import QtQuick
import QtQuick.Controls

// The details of a file transfer's toast.
ToastPopup {
    id: popup

    FileTransferToastButtons {
        transfer: popup.toastItem ? popup.toastItem.options["transfer"] : null
        onCloseRequested: popup.close()
    }
}
