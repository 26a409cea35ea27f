/*
 * Declares the messenger entry, its attached file and the wrapper that carries an entry into QML.
 * Entries come from create() or, for a database row, from fromRecord(), and are held through
 * shared pointers from then on. To QML nearly all properties are constant, so an entry should be
 * filled before it is shown; the handled mark, the local file and its availability are the ones
 * that announce changes. Column positions are kept in a separate type, so that one look-up can
 * serve all rows of a query.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QSqlRecord>
#include <QString>

#include <cstddef>

#include "data/contact.h"
#include "data/journal/journalannotation.h"
#include "data/querycolumns.h"
#include "util/qmlshared.h"

namespace data {

// A forward declaration is enough, since the account is only passed by pointer here.
class Account;

// The file attached to a messenger message.
struct WhatsappFileInfo
{
    QString objectName;
    QString displayName;
    QString description;
    qint64 size = 0;
    QString preview; // Base64 JPEG, empty when none
    // Empty while there is no local copy; fileIsAvailableOffline() is derived from it.
    QString localFile;
};

// One line of a messenger conversation: a message between a team and an
// outside number, a note or annotation on one, or a delivery error. The
// shared pointer is its only owner.
class WhatsappEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy sender READ senderProxy CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy team READ teamProxy CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString msg READ msg CONSTANT)
    Q_PROPERTY(int symbol READ symbolValue CONSTANT)
    Q_PROPERTY(qint64 handled READ handled NOTIFY handledChanged)
    Q_PROPERTY(bool outbound READ outbound CONSTANT)
    Q_PROPERTY(QString preview READ preview CONSTANT)
    Q_PROPERTY(bool hasFile READ hasFile CONSTANT)
    Q_PROPERTY(QString localFile READ localFile WRITE setLocalFile NOTIFY localFileChanged)
    Q_PROPERTY(bool fileIsAvailableOffline READ fileIsAvailableOffline NOTIFY fileIsAvailableOfflineChanged)
    Q_PROPERTY(QString fileDisplayName READ fileDisplayName CONSTANT)
    Q_PROPERTY(QString fileDescription READ fileDescription CONSTANT)
    Q_PROPERTY(QString lastHandled READ lastHandled CONSTANT)
    Q_PROPERTY(WhatsappEntryType type READ type CONSTANT)

public:
    // These numbers are read straight from the type column of the messenger rows, so existing
    // values must not be renumbered.
    enum WhatsappEntryType {
        Message = 0,
        Note = 1,
        Annotation = 2,
        Error = 3
    };
    Q_ENUM(WhatsappEntryType)

    ~WhatsappEntry() override;

    // The constructor is private, so new entries are made here, and the object is owned by a
    // shared pointer from the start.
    static QSharedPointer<WhatsappEntry> create();
    // The positions of the columns fromRecord reads, in the records of one
    // query (made from the query's record or any of its rows).
    static constexpr std::size_t ColumnCount = 15;
    // The positions hold only for records with the same column layout; a query with other columns
    // or another order needs its own object.
    struct Columns : QueryColumns<ColumnCount>
    {
        // Matches the fixed list of column names against the layout; the order of that list
        // decides which index stands for which field.
        explicit Columns(const QSqlRecord &layout);
    };

    // The entry of one messenger row; null for an empty record.
    static QSharedPointer<WhatsappEntry> fromRecord(const QSqlRecord &record, Account *account);
    // The same for a row of the query whose columns were looked up before.
    static QSharedPointer<WhatsappEntry> fromRecord(const QSqlRecord &record, const Columns &columns, Account *account);

    QString name() const { return m_name; }
    QString source() const { return m_source; }
    ContactPtr sender() const { return m_sender; }
    ContactPtr team() const { return m_team; }
    // QML gets the contact in a value wrapper, while C++ callers take the shared pointer from
    // sender(). Without a sender the wrapper is made from a null pointer.
    ContactQmlProxy senderProxy() const { return ContactQmlProxy(m_sender); }
    ContactQmlProxy teamProxy() const { return ContactQmlProxy(m_team); }
    QString target() const { return m_target; }
    QDateTime time() const { return m_time; }
    QString number() const { return m_number; }
    QString displayName() const { return m_displayName; }
    QString msg() const { return m_msg; }
    JournalAnnotation::NoteSymbol symbol() const { return m_symbol; }
    // The symbol as a plain number, the form in which the property hands it to QML.
    int symbolValue() const { return int(m_symbol); }
    // 0 or less: unhandled (-1 never marked); else the second it was marked.
    qint64 handled() const { return m_handled; }
    bool outbound() const;
    QString preview() const;
    bool hasFile() const;
    QString localFile() const { return m_file.localFile; }
    // Looks only at the stored path, not at whether the file still exists on disk.
    bool fileIsAvailableOffline() const { return !m_file.localFile.isEmpty(); }
    QString fileDisplayName() const { return m_file.displayName; }
    QString fileDescription() const { return m_file.description; }
    QString lastHandled() const { return m_lastHandled; }
    WhatsappEntryType type() const { return m_type; }
    QString wamid() const { return m_wamid; }
    int timeNanos() const { return m_timeNanos; }
    QString body() const { return m_body; }
    // Returns a copy: changing it has no effect on the entry until it is passed to setFile().
    WhatsappFileInfo file() const { return m_file; }

    // The setters emit their signals for C++ listeners too. A QML binding to a property declared
    // CONSTANT does not follow them, so call these before the entry reaches a view.
    void setName(const QString &value);
    void setSource(const QString &value);
    void setTarget(const QString &value);
    void setTime(const QDateTime &value);
    void setTimeNanos(int value);
    void setWamid(const QString &value);
    void setNumber(const QString &value);
    void setDisplayName(const QString &value);
    void setMsg(const QString &value);
    void setBody(const QString &value);
    void setSender(const ContactPtr &value);
    void setTeam(const ContactPtr &value);
    void setHandled(qint64 value);
    void setLastHandled(const QString &value);
    void setSymbol(JournalAnnotation::NoteSymbol value);
    void setType(WhatsappEntryType value);
    void setFile(const WhatsappFileInfo &value);
    void setLocalFile(const QString &value);

signals:
    void nameChanged();
    void sourceChanged();
    void targetChanged();
    void timeChanged();
    void wamidChanged();
    void numberChanged();
    void displayNameChanged();
    void timeNanosChanged();
    void senderChanged();
    void teamChanged();
    void handledChanged();
    void symbolChanged();
    void msgChanged();
    void fileChanged();
    void localFileChanged();
    void fileIsAvailableOfflineChanged();
    void bodyChanged();
    void lastHandledChanged();
    void typeChanged();

private:
    // Private, so that no entry can be made on the stack or without its shared pointer.
    WhatsappEntry();

    QString m_name;
    QString m_source;
    ContactPtr m_sender;
    ContactPtr m_team;
    QString m_target;
    QDateTime m_time;
    QString m_number;
    QString m_displayName;
    QString m_msg;
    JournalAnnotation::NoteSymbol m_symbol = JournalAnnotation::None;
    // Starts at -1, never marked; an entry read from a row takes the column's value instead, or 0
    // as the fallback.
    qint64 m_handled = -1;
    QString m_lastHandled;
    WhatsappEntryType m_type = Message;
    QString m_wamid;
    int m_timeNanos = 0;
    QString m_body;
    // Without an attachment all its strings are empty, which is what preview(), hasFile() and
    // fileIsAvailableOffline() test.
    WhatsappFileInfo m_file;
};

using WhatsappEntryPtr = QSharedPointer<WhatsappEntry>;

// QML value wrapper of a shared messenger entry.
class WhatsappEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappEntry *item READ item CONSTANT)
public:
    // Made without an entry; the journal model returns such a wrapper for a row out of range.
    WhatsappEntryQmlProxy() = default;
    explicit WhatsappEntryQmlProxy(const WhatsappEntryPtr &entry) : m_item(entry) {}
    // A raw pointer for QML that does not extend the entry's life; C++ code that keeps the entry
    // should take itemPtr().
    WhatsappEntry *item() const { return m_item.data(); }
    WhatsappEntryPtr itemPtr() const { return m_item; }
    bool operator==(const WhatsappEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<WhatsappEntry> m_item;
};

} // namespace data

// Lets a QVariant carry the shared pointer. The macro has to stand outside the namespace, hence
// the qualified name.
Q_DECLARE_METATYPE(data::WhatsappEntryPtr)
