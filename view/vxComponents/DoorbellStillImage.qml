import QtQuick

// The still image of a door intercom, scaled into the item.
Image {
    objectName: "DoorbellStillImage"
    asynchronous: true
    cache: false
    fillMode: Image.PreserveAspectFit
}
