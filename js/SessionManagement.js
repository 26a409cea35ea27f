.import "Globals.js" as Globals

// Values that survive while a view is destroyed and created again.
function set(scope, key, value) {
    if (Globals.session[scope] === undefined)
        Globals.session[scope] = {}
    Globals.session[scope][key] = value
}

function get(scope, key, defaultValue) {
    const values = Globals.session[scope]
    if (values !== undefined && Object.prototype.hasOwnProperty.call(values, key))
        return values[key]
    return defaultValue
}

function gets(scope, key) {
    return get(scope, key, "")
}

function clear() {
    Globals.session = {}
}
