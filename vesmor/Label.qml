import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal

// Plain text unless a view asks for a format (and escapes what it inserts).
T.Label {
    textFormat: Text.PlainText
    color: !enabled ? Universal.chromeDisabledLowColor : Universal.foreground
    linkColor: Universal.accent
}
