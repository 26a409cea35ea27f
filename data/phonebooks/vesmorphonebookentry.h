#pragma once

#include "data/phonebookentry.h"

namespace vx::cmd::phonebook {
class PhonebookEntry;
}

namespace data {

class LabelListModel;
class VesmorPhonebookEntry;
using VesmorPhonebookEntryPtr = QSharedPointer<VesmorPhonebookEntry>;

// An entry of the company or the private phonebook on the server, built
// from and written back into the legacy phonebook record.
class VesmorPhonebookEntry : public PhonebookEntry
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label.h")
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool isPrivate READ isPrivate CONSTANT)
    Q_PROPERTY(data::LabelListModel *labelsModel READ labelsModel CONSTANT)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)

public:
    // The type of an ordinary entry, the only one the views edit.
    static constexpr const char *kOrdinaryType = "028phonebook";

    // A new entry, not yet stored.
    VesmorPhonebookEntry(const QString &name, bool isPrivate, bool readOnly, const QString &source);
    // An entry received from the server.
    VesmorPhonebookEntry(const vx::cmd::phonebook::PhonebookEntry &record, bool readOnly, const QString &source);
    ~VesmorPhonebookEntry() override;

    static VesmorPhonebookEntryPtr createNew(const QString &name, bool isPrivate, bool readOnly, const QString &source);
    static VesmorPhonebookEntryPtr createShared(const vx::cmd::phonebook::PhonebookEntry &record, bool readOnly,
                                                const QString &source);

    // A record of a user's private phonebook: type exactly "identity" and
    // an owner named.
    static bool isIdentityEntry(const vx::cmd::phonebook::PhonebookEntry &record);
    // The decimal id of "phonebooks/phonebook-17" or of "17"; 0 for text
    // that is no number or does not fit 32 bits. `ok` tells which.
    static int legacyIdOf(const QString &id, bool *ok = nullptr);

    void updateFromLegacy(const vx::cmd::phonebook::PhonebookEntry &record);
    // Fills id, names, numbers, e-mail, organisation, notes and labels;
    // type, phonebookType and phonebookName are left to the caller.
    void writeToLegacy(vx::cmd::phonebook::PhonebookEntry &record) const;

    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    bool isPrivate() const { return m_isPrivate; }
    LabelListModel *labelsModel() const { return m_labels; }
    QString type() const { return m_type; }
    void setType(const QString &type);
    Q_INVOKABLE bool hasLabels() const;

    bool canCopyToVesmorPb() const override { return false; }

signals:
    void notesChanged();
    void doCreateOrUpdateFromPhonecall(const QString &chain, const QString &phoneNumber, bool update,
                                       util::ui::Callback *callback);
    void doCreateOrUpdateFromPhonecall(const QString &chain, const QString &phoneNumber, bool update);
    void doCreateOrUpdateFromPhonecall(const QString &chain, const QString &phoneNumber);
    void typeChanged();
    void doMove(util::ui::Callback *callback);
    void doMove();
    void doCopy(util::ui::Callback *callback);
    void doCopy();

private:
    void forwardShortRequests();

    QString m_notes;
    const bool m_isPrivate;
    LabelListModel *m_labels;
    QString m_type;
};

} // namespace data

Q_DECLARE_METATYPE(data::VesmorPhonebookEntryPtr)
