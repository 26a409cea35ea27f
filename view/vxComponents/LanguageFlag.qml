import QtQuick

// A small flag beside a language's name in the language choice.
Item {
    id: flag

    property string code: ""

    implicitWidth: 24
    implicitHeight: 16

    // Tricolours: three bands, across (horizontal) or side by side, with the
    // middle band of the given share of the flag.
    readonly property var bands: ({
        "de": { across: true, colors: ["#000000", "#dd0000", "#ffce00"], middle: 1 / 3 },
        "nl": { across: true, colors: ["#ae1c28", "#ffffff", "#21468b"], middle: 1 / 3 },
        "es": { across: true, colors: ["#aa151b", "#f1bf00", "#aa151b"], middle: 1 / 2 },
        "fr": { across: false, colors: ["#002654", "#ffffff", "#ce1126"], middle: 1 / 3 },
        "it": { across: false, colors: ["#009246", "#ffffff", "#ce2b37"], middle: 1 / 3 }
    })
    readonly property var band: bands[code] !== undefined ? bands[code] : null

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "#40000000"
        z: 1
    }

    Repeater {
        model: flag.band !== null ? 3 : 0
        Rectangle {
            required property int index
            readonly property real outer: (1 - flag.band.middle) / 2
            readonly property real start: index === 0 ? 0 : index === 1 ? outer : outer + flag.band.middle
            readonly property real share: index === 1 ? flag.band.middle : outer
            color: flag.band.colors[index]
            x: flag.band.across ? 0 : start * flag.width
            y: flag.band.across ? start * flag.height : 0
            width: flag.band.across ? flag.width : Math.ceil(share * flag.width)
            height: flag.band.across ? Math.ceil(share * flag.height) : flag.height
        }
    }

    // The Union Flag, drawn for English.
    Canvas {
        anchors.fill: parent
        visible: flag.code === "en"
        onPaint: {
            const ctx = getContext("2d")
            const w = width, h = height
            ctx.fillStyle = "#012169"
            ctx.fillRect(0, 0, w, h)
            ctx.lineCap = "butt"
            ctx.strokeStyle = "#ffffff"
            ctx.lineWidth = h / 5
            ctx.beginPath(); ctx.moveTo(0, 0); ctx.lineTo(w, h); ctx.moveTo(w, 0); ctx.lineTo(0, h); ctx.stroke()
            ctx.strokeStyle = "#c8102e"
            ctx.lineWidth = h / 12
            ctx.beginPath(); ctx.moveTo(0, 0); ctx.lineTo(w, h); ctx.moveTo(w, 0); ctx.lineTo(0, h); ctx.stroke()
            ctx.fillStyle = "#ffffff"
            ctx.fillRect(w / 2 - h / 5, 0, 2 * h / 5, h)
            ctx.fillRect(0, h / 2 - h / 5, w, 2 * h / 5)
            ctx.fillStyle = "#c8102e"
            ctx.fillRect(w / 2 - h / 9, 0, 2 * h / 9, h)
            ctx.fillRect(0, h / 2 - h / 9, w, 2 * h / 9)
        }
    }
}
