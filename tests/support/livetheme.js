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

// --- contrast of the texts a view draws

// Relative luminance of a colour as WCAG 2 defines it.
function luminance(colour) {
    const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
}

// The colour a translucent colour gives over an opaque one.
function blend(colour, over) {
    const a = colour.a
    return Qt.rgba(colour.r * a + over.r * (1 - a), colour.g * a + over.g * (1 - a),
                   colour.b * a + over.b * (1 - a), 1)
}

// The WCAG contrast ratio of a text colour on an opaque background, 1 to 21.
function contrast(text, background) {
    const a = luminance(blend(text, background))
    const b = luminance(background)
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
}

function shown(item) {
    return item && item.visible !== false && item.opacity > 0
}

// A rectangle that paints one opaque colour over all of itself.
function opaqueFill(item) {
    return shown(item) && item.radius !== undefined && item.border !== undefined && isColour(item.color)
            && item.color.a > 0.99 && !item.gradient && item.opacity > 0.99
}

function covers(item, scenePoint) {
    const p = item.mapFromItem(null, scenePoint.x, scenePoint.y)
    return p.x >= 0 && p.y >= 0 && p.x <= item.width && p.y <= item.height
}

// The colour of the topmost opaque rectangle within item's tree (item
// included) that lies under scenePoint, or null.
function fillAt(item, scenePoint) {
    if (!shown(item))
        return null
    const children = item.children || []
    const order = []
    for (let i = 0; i < children.length; ++i)
        order.push(i)
    // Drawn in z order, children of equal z in their order.
    order.sort((a, b) => children[a].z - children[b].z || a - b)
    for (let k = order.length - 1; k >= 0; --k) {
        const found = fillAt(children[order[k]], scenePoint)
        if (found)
            return found
    }
    return opaqueFill(item) && covers(item, scenePoint) ? item.color : null
}

// The opaque colour a text is drawn on: the topmost opaque rectangle
// painted before it under its centre, among its own children's lower
// siblings and up through its parents (a popup's background is a sibling
// of its content), else the window's colour.
function backgroundOf(text, windowColour) {
    const centre = text.mapToItem(null, text.width / 2, text.height / 2)
    let node = text
    while (node.parent) {
        const parent = node.parent
        const siblings = parent.children || []
        let own = -1
        for (let i = 0; i < siblings.length && own < 0; ++i) {
            if (siblings[i] === node)
                own = i
        }
        let best = null
        let bestZ = -Infinity
        for (let i = 0; i < siblings.length; ++i) {
            const sibling = siblings[i]
            const below = sibling.z < node.z || (sibling.z === node.z && own >= 0 && i < own)
            if (sibling === node || !below || sibling.z < bestZ)
                continue
            const found = fillAt(sibling, centre)
            if (found) {
                best = found
                bestZ = sibling.z
            }
        }
        if (best)
            return best
        if (opaqueFill(parent))
            return parent.color
        node = parent
    }
    return windowColour
}

function isText(item) {
    return typeof item.text === "string" && isColour(item.color) && item.font !== undefined
            && item.horizontalAlignment !== undefined
}

function collectTexts(item, path, out) {
    if (!shown(item))
        return
    if (isText(item) && item.text.trim() !== "" && item.enabled !== false && item.width > 0)
        out.push({ item: item, path: path })
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        collectTexts(children[i], path + "/" + i + ":" + (children[i].objectName || ""), out)
}

// Every shown, enabled text under item whose colour has less than minimum
// contrast against what it is drawn on, as "place "text": colour on
// background (ratio)".
function lowContrast(item, minimum, windowColour) {
    const texts = []
    collectTexts(item, "", texts)
    const out = []
    for (const entry of texts) {
        const background = backgroundOf(entry.item, windowColour)
        const ratio = contrast(entry.item.color, background)
        if (ratio < minimum) {
            out.push(entry.path + " \"" + entry.item.text.substring(0, 40) + "\": " + entry.item.color
                     + " on " + background + " (" + ratio.toFixed(2) + ")")
        }
    }
    return out
}

// How many texts lowContrast looks at under item.
function textCount(item) {
    const texts = []
    collectTexts(item, "", texts)
    return texts.length
}

// lowContrast over several trees, each { item, window } (window: the window
// the tree is drawn in, if not the main one, whose colour is background),
// looked at again until none is left or three seconds have passed, as a
// test's tryVerify does: a control's colour may glide to a new theme's.
// wait is the test case's wait().
function lowContrastSettled(trees, minimum, background, wait) {
    const measure = () => {
        let out = []
        for (const tree of trees)
            out = out.concat(lowContrast(tree.item, minimum, tree.window ? tree.window.color : background))
        return out
    }
    let out = measure()
    for (let waited = 0; out.length > 0 && waited < 3000; waited += 50) {
        wait(50)
        out = measure()
    }
    return out
}
