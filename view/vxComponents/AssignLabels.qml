import QtQuick
import net.vesmor.assignLabelListModel

// Every label of the account with a check box and a value field, for the
// phonebook entry being edited.
Flow {
    id: flow

    property AssignLabelListModel assignModel: AssignLabelListModel { }

    spacing: 8

    Repeater {
        model: flow.assignModel
        delegate: AssignLabelCell {
            label: model.label
            maximumWidth: flow.width
        }
    }
}
