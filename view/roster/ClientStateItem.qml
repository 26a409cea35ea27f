import QtQuick
import "../vxComponents"

// Where the user's client runs: a smartphone for mobile and standby, a
// computer otherwise; green while available, yellow when abandoned.
MaterialIcon {
    id: stateItem
    objectName: "ClientStateItem"

    property int clientState: 0

    width: 14
    height: 14
    icon: clientState === 4 || clientState === 1 ? "smartphone" : "computer"
    color: clientState === 3 || clientState === 4 ? VesmorTheme.highlightGreen
                                                  : clientState === 2 ? VesmorTheme.highlightYellow : VesmorTheme.text2
}
