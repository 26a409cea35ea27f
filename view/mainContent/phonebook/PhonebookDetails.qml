import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import net.vesmor.callback 1.0
import "../../vxComponents"
import "../../label"

// The selected phonebook entry: shown, edited, saved, copied into the other
// phonebook, deleted, or created from a call's number.
Rectangle {
    id: details
    objectName: "PhonebookDetailsView"

    readonly property var entry: PhonebookController.selectedEntry.item
    property bool editing: false
    property bool createFromPhonecall: false
    property bool updateFromPhonecall: false
    property string phoneNumber: ""
    property string chain: ""
    property bool saveFailed: false
    property bool busy: false
    readonly property bool manager: account.isPhonebookManager()
    readonly property bool ordinary: entry !== null && entry.type === "028phonebook"
    readonly property bool stored: entry !== null && entry.id !== ""
    readonly property bool creating: entry !== null && !stored
    readonly property bool companyEntry: entry !== null && entry.source === "VesmorGlobalPhonebook"
    readonly property bool withLabels: entry !== null && entry.labelsModel !== undefined
    readonly property var phoneFields: [officeField, homeField, mobileField, faxField]
    // A local part without blanks, brackets, separators, quotes or umlauts,
    // or a quoted one; then a bracketed IPv4 address or dot-separated labels
    // that end in one of at least two letters.
    readonly property var mailPattern: /^(([^<>()\[\]\\.,;:\s@"äöüß]+(\.[^<>()\[\]\\.,;:\s@"äöüß]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-z\-0-9]+\.)+[a-z]{2,}))$/

    color: VesmorTheme.background1

    function goBack() { MainFormController.goBack() }

    function single(text) { return TextConverter.toSingleLine(text) }

    function format(number) {
        return TextConverter.canonicalizeAndFormatNumber(number)
    }

    // The number goes out on the account's selected device, with the entry
    // as the call's party.
    function dial(number) {
        const device = account.devices.selectedDevice.item
        if (device)
            device.doDial(number, "", PhonebookController.selectedEntry)
        else
            ToastController.warningQml(details.objectName, qsTr("Dial failed, no device is selected"),
                                       "dialFailedNoDevice")
    }

    function sendFax(number) { MainFormController.selectFaxFile(number) }

    // The address is encoded whole but for its at sign, so that nothing in
    // it can add recipients or a subject to the link.
    function sendMail(address) {
        MainFormController.openUrlExternally("mailto:" + encodeURIComponent(address).replace(/%40/g, "@"))
    }

    function resetFields() {
        fullNameField.text = entry ? entry.fullName : ""
        firstNameField.text = entry ? entry.firstName : ""
        lastNameField.text = entry ? entry.lastName : ""
        organisationField.text = entry ? entry.organisation : ""
        officeField.text = entry ? entry.phoneNumber : ""
        homeField.text = entry ? entry.homeNumber : ""
        mobileField.text = entry ? entry.mobileNumber : ""
        faxField.text = entry ? entry.faxNumber : ""
        mailField.text = entry ? entry.email : ""
        notesField.text = entry ? entry.notes : ""
        flick.contentY = 0
    }

    function preSetNumber(number, isFax) {
        if (isFax)
            faxField.text = number
        else
            officeField.text = number
    }

    function edit() {
        if (!entry)
            return
        if (withLabels) {
            // The catalogue may have changed since it was last asked for.
            account.allLabels.doRefresh()
            assignLabels.assignModel.reset(account.allLabels, entry.labelsModel, manager)
        }
        editing = true
    }

    function cancel() {
        const wasCreating = creating
        createFromPhonecall = false
        updateFromPhonecall = false
        resetFields()
        editing = false
        if (wasCreating)
            goBack()
    }

    // Checks the fields; false when nothing may be sent.
    function validate() {
        const mail = mailField.text.toLowerCase()
        if (mail !== "" && !mailPattern.test(mail)) {
            ToastController.warningQml(details.objectName, qsTr("Please enter a valid email."))
            return false
        }
        let dirty = false
        for (const field of phoneFields) {
            if (/[^0-9 +\-()]/.test(field.text)) {
                field.text = field.text.replace(/[^0-9 +\-()]/g, "")
                dirty = true
            }
        }
        if (dirty)
            ToastController.warningQml(details.objectName,
                                       qsTr("Invalid characters have been found in some phone numbers and were cleaned up."))
        if (!entry) {
            editing = false
            return false
        }
        if (fullNameField.text.trim() === "") {
            ToastController.warningQml(details.objectName, qsTr("Please enter a display name before saving this entry."))
            return false
        }
        if (withLabels && !assignLabels.assignModel.isValid()) {
            ToastController.warningQml(details.objectName, qsTr("Can not save labels without values."))
            return false
        }
        return true
    }

    function save() {
        if (!validate())
            return
        entry.fullName = single(fullNameField.text)
        entry.firstName = single(firstNameField.text)
        entry.lastName = single(lastNameField.text)
        entry.organisation = single(organisationField.text)
        entry.phoneNumber = single(officeField.text)
        entry.homeNumber = single(homeField.text)
        entry.mobileNumber = single(mobileField.text)
        entry.faxNumber = single(faxField.text)
        entry.email = single(mailField.text)
        entry.notes = TextConverter.toCleanedText(notesField.text)
        if (withLabels)
            assignLabels.assignModel.syncBack(entry.labelsModel)
        details.wasCreating = creating
        if (createFromPhonecall || updateFromPhonecall)
            entry.doCreateOrUpdateFromPhonecall(chain, phoneNumber, updateFromPhonecall, phonecallCallback)
        else
            entry.doSave(saveCallback)
        resetFields()
    }

    property bool wasCreating: false

    function refreshJournal() {
        if (JournalController)
            JournalController.updateSelectedEntry()
    }

    onEntryChanged: {
        editing = false
        saveFailed = false
        resetFields()
    }
    Component.onCompleted: resetFields()

    Callback {
        id: saveCallback
        onInProgress: details.busy = true
        onDone: details.busy = false
        onSuccess: {
            ToastController.successQml(details.objectName, qsTr("Changes were saved"))
            details.saveFailed = false
            details.editing = false
            if (details.wasCreating) {
                MainFormController.requestPhonebookRefresh()
                details.refreshJournal()
            }
        }
        onFailure: reason => {
            ToastController.warningQml(details.objectName, reason !== "" ? reason : qsTr("Could not save entry"))
            details.saveFailed = true
        }
    }

    Callback {
        id: phonecallCallback
        onInProgress: details.busy = true
        onDone: details.busy = false
        onSuccess: {
            ToastController.successQml(details.objectName,
                qsTr("Phonebook entry was created, journal entries are not changed retrospectively!"))
            MainFormController.requestPhonebookRefresh()
            details.refreshJournal()
            details.goBack()
        }
        onFailure: reason => ToastController.warningQml(details.objectName,
                                                         reason !== "" ? reason : qsTr("Could not create entry"))
    }

    Callback {
        id: deleteCallback
        onInProgress: details.busy = true
        onDone: details.busy = false
        onSuccess: {
            // The deleted entry must leave the phonebook list too.
            MainFormController.requestPhonebookRefresh()
            details.refreshJournal()
            details.goBack()
        }
        onFailure: reason => ToastController.warningQml(details.objectName,
                                                         reason !== "" ? reason : qsTr("Could not delete entry"))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "detailsHeader"
            Layout.fillWidth: true
            Layout.margins: 8
            ImageButton {
                objectName: "backButton"
                iconName: MainFormController.appState === "miniMode" ? "chevron_left" : "close"
                tooltipText: MainFormController.appState === "miniMode" ? qsTr("Back") : qsTr("Close")
                onClicked: details.goBack()
            }
            AvatarComponent {
                objectName: "detailsAvatar"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                contact: details.entry
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "detailsTitle"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: details.entry ? details.entry.fullName : qsTr("Details")
                    color: VesmorTheme.text1
                    font.bold: true
                }
                Text {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    visible: text !== ""
                    text: details.entry ? details.entry.organisation : ""
                    color: VesmorTheme.text2
                }
            }
            MaterialIcon {
                objectName: "saveFailedIcon"
                visible: details.saveFailed
                icon: "warning"
                toolTipText: qsTr("Could not save")
            }
            ImageButton {
                objectName: "saveButton"
                visible: details.editing
                iconName: "save"
                tooltipText: qsTr("Save")
                onClicked: details.save()
            }
            ImageButton {
                objectName: "cancelButton"
                visible: details.editing
                iconName: "cancel"
                tooltipText: qsTr("Cancel")
                onClicked: details.cancel()
            }
            FavoriteEntryButton {
                objectName: "detailsFavorite"
                visible: !details.editing && markAsFavoriteEnabled
                entry: details.entry
            }
            ImageButton {
                id: menuButton
                objectName: "editButton"
                visible: !details.editing && details.entry !== null
                iconName: "edit"
                tooltipText: qsTr("Edit")
                onClicked: entryMenu.popup(menuButton, 0, menuButton.height)
            }
        }

        Flickable {
            id: flick
            objectName: "detailsBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 16
            clip: true

            ColumnLayout {
                id: body
                x: 12
                y: 8
                width: flick.width - 24
                spacing: 6

                PhonebookDetailsSpacer {
                    objectName: "labelsSpacer"
                    icon: "label"
                    visible: labelsSection.visible
                }
                ColumnLayout {
                    id: labelsSection
                    objectName: "labelsSection"
                    Layout.fillWidth: true
                    visible: details.withLabels
                             && (details.editing || (details.companyEntry && details.entry.hasLabels()))
                    Text { text: qsTr("Labels"); color: VesmorTheme.text2 }
                    LabelList {
                        objectName: "entryLabels"
                        Layout.fillWidth: true
                        visible: !details.editing
                        labelListModel: details.withLabels ? details.entry.labelsModel : null
                    }
                    AssignLabels {
                        id: assignLabels
                        objectName: "assignLabels"
                        Layout.fillWidth: true
                        visible: details.editing
                    }
                }

                PhonebookDetailsSpacer { objectName: "personSpacer"; icon: "person" }
                EditablePhonebookField { id: fullNameField; objectName: "fullNameField"; label: qsTr("Full Name"); editable: details.editing }
                Text {
                    objectName: "sourceName"
                    text: details.entry ? details.entry.sourceName : ""
                    color: VesmorTheme.text2
                }
                Text {
                    objectName: "readOnlyNote"
                    visible: details.manager && details.entry !== null && !details.ordinary
                    text: qsTr("Phonebook entry cannot be changed")
                    color: VesmorTheme.text2
                }
                EditablePhonebookField { id: firstNameField; objectName: "firstNameField"; label: qsTr("First Name"); editable: details.editing }
                EditablePhonebookField { id: lastNameField; objectName: "lastNameField"; label: qsTr("Last Name"); editable: details.editing }
                EditablePhonebookField { id: organisationField; objectName: "organisationField"; label: qsTr("Organisation"); editable: details.editing }

                PhonebookDetailsSpacer { objectName: "phoneSpacer"; icon: "phone" }
                EditablePhonebookField {
                    id: officeField
                    objectName: "officeField"
                    label: qsTr("Office")
                    telephone: true
                    editable: details.editing && details.ordinary
                    onActivated: details.dial(text)
                }
                EditablePhonebookField {
                    id: homeField
                    objectName: "homeField"
                    label: qsTr("Home")
                    telephone: true
                    editable: details.editing
                    onActivated: details.dial(text)
                }
                EditablePhonebookField {
                    id: mobileField
                    objectName: "mobileField"
                    label: qsTr("Mobile")
                    telephone: true
                    editable: details.editing
                    onActivated: details.dial(text)
                }
                EditablePhonebookField {
                    id: faxField
                    objectName: "faxField"
                    label: qsTr("Fax")
                    number: true
                    editable: details.editing && details.ordinary
                    tooltip: qsTr("Send fax to: %1")
                    onActivated: details.sendFax(text)
                }

                PhonebookDetailsSpacer { objectName: "mailSpacer"; icon: "mail" }
                EditablePhonebookField {
                    id: mailField
                    objectName: "mailField"
                    label: qsTr("Mail")
                    editable: details.editing && details.ordinary
                    clickable: true
                    onActivated: details.sendMail(text)
                }

                PhonebookDetailsSpacer { objectName: "notesSpacer"; icon: "note" }
                Text { text: qsTr("Notes"); color: VesmorTheme.text2 }
                TextArea {
                    id: notesField
                    objectName: "notesField"
                    Layout.fillWidth: true
                    readOnly: !details.editing
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                }
            }
        }
    }

    LockingPane {
        visible: details.busy
    }

    Menu {
        id: entryMenu
        objectName: "entryMenu"
        MenuItem {
            objectName: "copyToPrivate"
            text: qsTr("Copy to private")
            height: visible ? implicitHeight : 0
            visible: details.entry !== null && details.entry.source !== "VesmorPrivatePhonebook"
            enabled: !details.creating
            onTriggered: {
                PhonebookController.copyToVesmorPhonebook(false, PhonebookController.selectedEntry)
                details.edit()
            }
        }
        MenuItem {
            objectName: "copyToGlobal"
            text: qsTr("Copy to global")
            height: visible ? implicitHeight : 0
            visible: details.entry !== null && details.entry.source !== "VesmorGlobalPhonebook"
            enabled: details.manager && !details.creating
            onTriggered: {
                PhonebookController.copyToVesmorPhonebook(true, PhonebookController.selectedEntry)
                details.edit()
            }
        }
        MenuItem {
            objectName: "editEntry"
            text: qsTr("Edit")
            height: visible ? implicitHeight : 0
            visible: details.stored && !details.entry.readOnly && details.ordinary && !details.editing
            onTriggered: details.edit()
        }
        MenuItem {
            objectName: "deleteEntry"
            text: qsTr("Delete")
            height: visible ? implicitHeight : 0
            visible: details.stored && !details.entry.readOnly && details.ordinary && !details.editing
            onTriggered: details.entry.doDelete(deleteCallback)
        }
        MenuItem {
            objectName: "createEntry"
            text: qsTr("Create")
            height: visible ? implicitHeight : 0
            visible: details.createFromPhonecall
            onTriggered: details.save()
        }
    }

    // An icon and a rule above each section of the body.
    component PhonebookDetailsSpacer: RowLayout {
        property alias icon: spacerIcon.icon
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 6
        MaterialIcon {
            id: spacerIcon
            objectName: "spacerIcon"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            color: VesmorTheme.text2
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: VesmorTheme.background2
        }
    }

    // A caption with its value: a text field while editable, else
    // selectable text. Numbers are shown formatted and handed on raw;
    // outside editing a click on a set value emits `activated`. The
    // telephone numbers dial, and their context menu also transfers the
    // running call to the number or sends it to the dial pad.
    component EditablePhonebookField: ColumnLayout {
        id: field
        property string label: ""
        property alias text: input.text
        property bool editable: false
        property bool telephone: false
        property bool number: telephone
        property bool clickable: telephone || tooltip !== ""
        // "%1" is the shown number.
        property string tooltip: telephone ? qsTr("Dial: %1") : ""
        signal activated()
        Layout.fillWidth: true
        spacing: 2
        Text { text: field.label; color: VesmorTheme.text2 }
        TextField {
            id: input
            Layout.fillWidth: true
            visible: field.editable
            readOnly: !field.editable
        }
        SelectableText {
            objectName: "value"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: !field.editable
            text: field.number && input.text !== "" ? details.format(input.text) : input.text
            textToCopyToDialpad: input.text
            acceptLeftClick: field.clickable && input.text !== ""
            tooltipText: field.tooltip !== "" && input.text !== "" ? field.tooltip.arg(text) : ""
            onClickedOnText: field.activated()
            Component.onCompleted: {
                if (field.telephone) {
                    addTransferEntry()
                    addCopyToDialpadEntry()
                }
            }
        }
    }
}
