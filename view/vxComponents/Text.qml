import QtQuick as Q

// Plain text unless a view asks for more, so that names and messages from
// the server are never read as markup.
Q.Text {
    textFormat: Q.Text.PlainText
}
