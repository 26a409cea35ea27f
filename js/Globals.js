.pragma library

// View-state memory shared by every view for the life of the QML engine:
// scope name -> (key -> value).
var session = {}
