.pragma library

// The colours a view draws, for the view tests of a live theme switch: every
// colour property of every visible item under an item, keyed by the item's
// place in the tree ("/<child index>:<object name>" from the item down), so
// that a view switched live can be compared with the same view built in the
// theme it was switched to.

function isColour(value) {
    return value !== null && typeof value === "object" && value.hsvHue !== undefined && value.a !== undefined
}

function walk(item, path, out) {
    if (!item || item.visible === false || item.opacity === 0)
        return
    for (const key in item) {
        let value
        try {
            value = item[key]
        } catch (e) {
            continue
        }
        if (isColour(value) && value.a > 0)
            out[path + "." + key] = value.toString()
    }
    if (item.border && isColour(item.border.color) && item.border.width > 0)
        out[path + ".border.color"] = item.border.color.toString()
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        walk(children[i], path + "/" + i + ":" + (children[i].objectName || ""), out)
    // A popup's content is not among its children.
    if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
        walk(item.contentItem, path + "/content", out)
}

function colours(item) {
    const out = {}
    walk(item, "", out)
    return out
}

// The places whose colour differs between two walks, or that only one of
// them has, as "place: live colour / fresh colour".
function differences(live, fresh) {
    const out = []
    for (const key in live) {
        if (live[key] !== fresh[key])
            out.push(key + ": " + live[key] + " / " + fresh[key])
    }
    for (const key in fresh) {
        if (live[key] === undefined)
            out.push(key + ": - / " + fresh[key])
    }
    return out
}

function count(walked) {
    return Object.keys(walked).length
}
