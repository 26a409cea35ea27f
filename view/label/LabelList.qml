import QtQuick

// The labels of one label list model as a flow of cells.
Flow {
    id: labels
    objectName: "LabelList"

    property var labelListModel: null
    property bool editMode: false
    property bool hovered: false
    property bool forceLightLabels: false
    property bool showAll: false
    readonly property int count: repeater.count

    signal clickedOnLabel(string label)
    signal removeLabel(string displayName)

    spacing: 10

    Repeater {
        id: repeater
        model: labels.labelListModel ? labels.labelListModel.visibleLabels : null
        delegate: LabelCell {
            required property var model
            label: model.label ? model.label.item : null
            editMode: labels.editMode
            forceLightLabels: labels.forceLightLabels
            onClickedOnLabelCell: (text) => labels.clickedOnLabel(text)
            onRemoveLabel: (displayName) => labels.removeLabel(displayName)
        }
    }
}
