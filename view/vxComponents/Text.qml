import QtQuick as Q

// Plain text unless a view asks for more, so that names and messages from
// the server are never read as markup; in the theme's text colour unless a
// view chooses another, so that no text is drawn in QML's black on the dark
// theme's backgrounds.
Q.Text {
    textFormat: Q.Text.PlainText
    color: VesmorTheme.text1
}
