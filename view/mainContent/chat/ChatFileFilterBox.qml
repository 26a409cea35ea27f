import QtQuick

// The filter field of the file list.
ChatMediaFilterBox {
    objectName: "fileFilterBox"
}
