.pragma library

// What a user's press meets, for the view tests that click as a user does
// (see tests/support/e2eprobe.qml, whose real presses these follow): the
// topmost item at a point of the window's scene that takes the mouse, and
// whether an item can be clicked there now.

// The topmost item under `item` at the scene point (x, y) that takes the
// mouse (a mouse area, a button or a text field), as the window's delivery
// meets it first; null when none does.
function mouseTargetAt(scene, item, x, y) {
    const list = item.children || []
    const children = []
    for (let index = 0; index < list.length; ++index)
        children.push({ child: list[index], index: index })
    children.sort((a, b) => (b.child.z - a.child.z) || (b.index - a.index))
    for (const entry of children) {
        const child = entry.child
        // A clear item still takes presses, as the window delivers them;
        // a hidden or disabled one does not.
        if (!child.visible || !child.enabled)
            continue
        const local = child.mapFromItem(scene, x, y)
        if (child.clip && !child.contains(local))
            continue
        const hit = mouseTargetAt(scene, child, x, y)
        if (hit)
            return hit
        if (typeof child.pressed === "boolean" && child.acceptedButtons !== Qt.NoButton && child.contains(local))
            return child
        // A text field takes the press that places its cursor.
        if (typeof child.cursorPosition === "number" && typeof child.selectByMouse === "boolean"
                && child.contains(local))
            return child
        // A text takes the press on a link it draws there.
        if (typeof child.linkAt === "function" && child.contains(local) && child.linkAt(local.x, local.y) !== "")
            return child
        // A popup, or the dimmed backdrop of a modal one, takes the click
        // where it lies.
        if (String(item).startsWith("QQuickOverlay") && child.contains(local))
            return item
    }
    return null
}

// Whether one of the two items contains the other.
function related(a, b) {
    for (let each = b; each; each = each.parent) {
        if (each === a)
            return true
    }
    for (let each = a; each; each = each.parent) {
        if (each === b)
            return true
    }
    return false
}

// Whether the item and every item around it are visible.
function shown(item) {
    if (!item || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
        return false
    for (let each = item; each; each = each.parent) {
        if (!each.visible || each.opacity <= 0)
            return false
    }
    return true
}

// Why a press in the middle of the item would not reach it now ("not
// there", "not shown", "covered by …"), or "" when it would. `scene` is the
// window's whole scene (its content item, with the popups over it).
function whyNotClickable(scene, item) {
    return whyNotClickableAt(scene, item, item ? pressPoint(item) : null)
}

// The point of the item a user presses, in its own coordinates: for a text
// that draws a link the first place where its link (`href`, or any) is
// drawn, otherwise the middle; null when the text lacks the link asked for.
function pressPoint(item, href) {
    if (typeof item.linkAt === "function") {
        for (let y = 1; y < item.height; y += 3) {
            for (let x = 1; x < item.width; x += 3) {
                const link = item.linkAt(x, y)
                if (link !== "" && (href === undefined || link === href))
                    return Qt.point(x, y)
            }
        }
        if (href !== undefined)
            return null
    }
    return Qt.point(item.width / 2, item.height / 2)
}

// As whyNotClickable, for a press at the item's point `point`.
function whyNotClickableAt(scene, item, point) {
    if (!item)
        return "not there"
    if (!shown(item))
        return "not shown"
    if (!point)
        return "its link is not drawn"
    const at = item.mapToItem(scene, point.x, point.y)
    if (at.x < 0 || at.y < 0 || at.x >= scene.width || at.y >= scene.height)
        return "outside the window"
    const top = mouseTargetAt(scene, scene, at.x, at.y)
    if (!top || !related(item, top)) {
        let names = []
        for (let each = top; each && names.length < 4; each = each.parent)
            names.push(each.objectName || String(each))
        return "covered by " + (top ? names.join(" in ") : "nothing that takes the press")
    }
    return ""
}

// Clicks the item (or what `target()` gives) as a user does, for the test
// case `test`: waits until a press in its middle would reach it and it
// stands still, then presses and releases the left button there; fails with
// the reason when it cannot within `patience` ms.
function click(test, scene, target, what, patience) {
    let why = ""
    let place = ""
    let item = null
    const deadline = Date.now() + (patience || 20000)
    for (;;) {
        item = typeof target === "function" ? target() : target
        why = whyNotClickable(scene, item)
        if (why === "") {
            const point = pressPoint(item)
            const at = item.mapToItem(scene, point.x, point.y)
            const now = Math.round(at.x) + " " + Math.round(at.y)
            if (now === place)
                break
            place = now
            why = "moving"
        }
        if (Date.now() > deadline)
            test.fail(what + " can be clicked: " + why)
        test.wait(50)
    }
    const point = pressPoint(item)
    test.mousePress(item, point.x, point.y)
    test.mouseRelease(item, point.x, point.y)
}
