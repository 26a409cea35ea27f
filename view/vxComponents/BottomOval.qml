import QtQuick
import net.vesmor.theme

// A filled ellipse twice as wide as its parent, centred under it.
Canvas {
    id: oval

    property color backgroundColor: VesmorTheme.theme === Vesmor.Dark ? VesmorTheme.highlightBorder
                                                                       : VesmorTheme.background2

    width: parent ? parent.width * 2 : 0
    height: 600
    x: parent ? -parent.width / 2 : 0

    onBackgroundColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = backgroundColor
        ctx.beginPath()
        ctx.ellipse(0, 0, width, height)
        ctx.fill()
    }
}
