import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// One label offered for a phonebook entry: a check box, the label's name and,
// while it is ticked, the value for the entry.
Item {
    id: cell

    property var label: null
    readonly property var item: label ? label.item : null
    property real maximumWidth: 400

    implicitWidth: Math.min(row.implicitWidth, maximumWidth)
    implicitHeight: row.implicitHeight
    width: implicitWidth
    height: implicitHeight

    // Copied once per change of the label, without bindings, so that typing
    // does not fight the model.
    function load() {
        if (!item)
            return
        check.checked = item.assigned
        nameText.text = item.displayName + ": "
        valueField.text = item.value
    }

    onItemChanged: load()
    Component.onCompleted: load()

    RowLayout {
        id: row
        spacing: 4

        CheckBox {
            id: check
            objectName: "assignCheck"
            onClicked: {
                if (cell.item)
                    cell.item.assigned = checked
            }
        }

        Text {
            id: nameText
            objectName: "labelName"
            color: VesmorTheme.text1
            textFormat: Text.PlainText
            elide: Text.ElideRight
            Layout.maximumWidth: cell.maximumWidth / 2
        }

        TextField {
            id: valueField
            objectName: "labelValue"
            visible: check.checked
            maximumLength: 45
            Layout.preferredWidth: check.checked
                                   ? Math.min(contentWidth + 30,
                                              cell.maximumWidth - check.width - nameText.width - 2 * row.spacing)
                                   : 25
            onTextChanged: {
                if (cell.item && TextConverter)
                    cell.item.value = TextConverter.toPlainTextSingleLine(text)
                else if (cell.item)
                    cell.item.value = text
            }
        }
    }
}
