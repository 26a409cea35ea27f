import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// The editor of a time trigger: the time of day in the profile's zone and
// the weekdays.
FullsizePopup {
    id: editor
    objectName: "ConfigureProfileTimeTrigger"

    readonly property var profile: ProfileController.selectedProfile
    readonly property var trigger: ProfileController.selectedProfileTrigger
    readonly property bool editable: profile !== null && profile.editable
    readonly property bool amPm: account.environment.amPm
    // Hours of one or two digits (a blank may stand for the first), two
    // minute digits, in the 12-hour clock an optional AM or PM.
    readonly property var timePattern: amPm ? /^(0?[1-9]|1[0-2]| [1-9]):([0-5][0-9])( ?(AM|PM|am|pm))?$/
                                            : /^([01]?[0-9]|2[0-3]| [0-9]):([0-5][0-9])$/

    closePolicy: Popup.NoAutoClose

    function twoDigits(value) { return (value < 10 ? "0" : "") + value }

    function timeText() {
        if (!trigger)
            return ""
        const time = qsTr("%1:%2").arg(twoDigits(trigger.hour)).arg(twoDigits(trigger.minute))
        if (!amPm)
            return time
        return qsTr("%1:%2 %3").arg(twoDigits(trigger.hour)).arg(twoDigits(trigger.minute))
                               .arg(trigger.am ? account.environment.amText : account.environment.pmText)
    }

    // Writes what the field holds, read from the pattern's groups.
    function applyTime(text) {
        const match = timePattern.exec(text)
        if (!match || !trigger)
            return
        trigger.hour = parseInt(match[1].replace(" ", "0"), 10)
        trigger.minute = parseInt(match[2].replace(" ", "0"), 10)
        if (amPm && match[4] !== undefined)
            trigger.am = match[4].toUpperCase() === "AM"
    }

    function leave() {
        if (editable && ProfileController.profileTimeTriggerEdited) {
            cancelConfirm.visible = true
            return
        }
        MainFormController.configureProfile()
    }

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Configure profile time trigger")
            showCloseButton: true
            radius: editor.miniMode ? 0 : 10
            onCloseButtonClicked: editor.leave()
        }

        Text {
            objectName: "systemProfileNotice"
            Layout.leftMargin: 20
            visible: !editor.editable
            color: VesmorTheme.highlightRed
            text: qsTr("This is a system profile, therefore the time trigger can not be edited")
        }

        ColumnLayout {
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            enabled: editor.editable
            spacing: 5

            SettingsHeadline { text: qsTr("Time") }
            RowLayout {
                spacing: 10
                TextField {
                    id: timeField
                    objectName: "timeField"
                    Layout.preferredWidth: 120
                    placeholderText: editor.amPm ? qsTr("12:00 AM") : qsTr("12:00")
                    validator: RegularExpressionValidator { regularExpression: editor.timePattern }
                    text: editor.timeText()
                    onTextEdited: if (acceptableInput) editor.applyTime(text)
                }
                Row {
                    objectName: "timeSteps"
                    visible: timeField.activeFocus
                    spacing: 2
                    ImageButton {
                        objectName: "increaseHour"; width: 20; height: 20; focusPolicy: Qt.NoFocus
                        iconName: "keyboard_arrow_up"; tooltipText: qsTr("Increase hour")
                        onClicked: { editor.trigger.increaseHour(); timeField.text = editor.timeText() }
                    }
                    ImageButton {
                        objectName: "decreaseHour"; width: 20; height: 20; focusPolicy: Qt.NoFocus
                        iconName: "keyboard_arrow_down"; tooltipText: qsTr("Decrease hour")
                        onClicked: { editor.trigger.decreaseHour(); timeField.text = editor.timeText() }
                    }
                    ImageButton {
                        objectName: "increaseMinute"; width: 20; height: 20; focusPolicy: Qt.NoFocus
                        iconName: "keyboard_double_arrow_up"; tooltipText: qsTr("Increase minute")
                        onClicked: { editor.trigger.increaseMinute(); timeField.text = editor.timeText() }
                    }
                    ImageButton {
                        objectName: "decreaseMinute"; width: 20; height: 20; focusPolicy: Qt.NoFocus
                        iconName: "keyboard_double_arrow_down"; tooltipText: qsTr("Decrease minute")
                        onClicked: { editor.trigger.decreaseMinute(); timeField.text = editor.timeText() }
                    }
                    ImageButton {
                        objectName: "toggleAmPm"; width: 20; height: 20; focusPolicy: Qt.NoFocus
                        visible: editor.amPm
                        iconName: "swap_vert"; tooltipText: qsTr("Toggle am/pm")
                        onClicked: { editor.trigger.am = !editor.trigger.am; timeField.text = editor.timeText() }
                    }
                }
            }

            SettingsHeadline {
                visible: editor.profile !== null && editor.profile.showTimeZone
                text: qsTr("Time Zone")
            }
            Text {
                objectName: "timeZone"
                visible: editor.profile !== null && editor.profile.showTimeZone
                color: VesmorTheme.text2
                text: editor.profile && editor.trigger
                      ? editor.profile.timeZoneName + " " + qsTr("(%1 local)").arg(
                            ProfileController.hourMinuteToLocalTimeFormatted(editor.trigger.hour, editor.trigger.minute,
                                                                             editor.trigger.am))
                      : ""
            }

            SettingsHeadline { text: qsTr("Repeat") }
            Text {
                objectName: "daySummary"
                color: VesmorTheme.text2
                text: editor.trigger ? editor.trigger.displayName : ""
            }
            Flow {
                Layout.fillWidth: true
                spacing: 5
                Repeater {
                    model: [
                        { key: "monday", label: qsTr("Mon") }, { key: "tuesday", label: qsTr("Tue") },
                        { key: "wednesday", label: qsTr("Wed") }, { key: "thursday", label: qsTr("Thu") },
                        { key: "friday", label: qsTr("Fri") }, { key: "saturday", label: qsTr("Sat") },
                        { key: "sunday", label: qsTr("Sun") }
                    ]
                    delegate: CheckBox {
                        required property var modelData
                        objectName: modelData.key
                        text: modelData.label
                        checked: editor.trigger ? editor.trigger[modelData.key] : false
                        onToggled: editor.trigger[modelData.key] = checked
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 20
            spacing: 10
            TextButton {
                objectName: "cancelButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                buttonEnabled: true
                text: qsTr("Cancel")
                onClicked: editor.leave()
            }
            TextButton {
                objectName: "saveButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                visible: editor.editable
                buttonEnabled: editor.editable && timeField.acceptableInput
                text: qsTr("Save")
                onClicked: if (buttonEnabled) ProfileController.saveSelectedProfileTrigger()
            }
        }
    }

    InlineConfirm {
        id: cancelConfirm
        objectName: "cancelConfirm"
        parent: editor.contentItem
        anchors.fill: parent
        visible: false
        title: qsTr("Really cancel?")
        question: qsTr("All changes on this profile time trigger will get lost")
        onYes: {
            visible = false
            MainFormController.configureProfile()
        }
        onNo: visible = false
    }
}
