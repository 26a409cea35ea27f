#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

#include "data/call/phonecall.h"
#include "data/journal/journalentry.h"
#include "data/label.h"

namespace data {

// A user-defined call action: a program to start or a web address to open
// with the data of a call or journal entry filled into its templates.
//
// Held by shared pointers (the action list keeps the lasting one) and given
// a QObject parent by its creator; whoever owns the parent releases the
// shared pointers first.
class Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(bool internal READ internal WRITE setInternal NOTIFY internalChanged)
    Q_PROPERTY(bool external READ external WRITE setExternal NOTIFY externalChanged)
    Q_PROPERTY(data::Action::ActionIcon icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool team READ team WRITE setTeam NOTIFY teamChanged)
    Q_PROPERTY(bool manual READ manual NOTIFY manualChanged)
    Q_PROPERTY(int callStateModeIdx READ callStateModeIdx WRITE setCallStateModeIdx NOTIFY callStateModeIdxChanged)
    Q_PROPERTY(int callDirectionIdx READ callDirectionIdx WRITE setCallDirectionIdx NOTIFY callDirectionIdxChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)

public:
    enum ActionIcon : qint32 {
        OpenInNew = 0,
        ContactData = 1,
        Email = 2,
        EmailAlt = 3,
        Archive = 4,
        ArchiveAlt = 5,
        Analyse = 6,
        AnalyseAlt = 7,
        Url = 8,
        MobileAction = 9,
        Database = 10,
        Send = 11,
        SendAlt = 12,
        Home = 13,
        Website = 14,
        Webhook = 15,
        Bookmarks = 16,
        Note = 17,
        Schedule = 18,
        Communicate = 19,
        Critical = 20,
    };
    Q_ENUM(ActionIcon)

    // Values are stored as passed, without validation and without signals.
    Action(int type, const QString &name, ActionIcon icon, bool internal, bool external, bool team,
           int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QDateTime &timestamp,
           QObject *parent);
    ~Action() override;

    // Reads the stored form that toJson writes: "type" exactly 0 makes an
    // app action, anything else a URL action; flags count only as the number
    // 1. The id stays a fresh one; the container's key is set with setId.
    static QSharedPointer<Action> fromJson(const QJsonObject &json, QObject *parent);

    // Fills the placeholders "${name}", "${number}", "${number_e123}",
    // "${number_display}", "${journalNotes}" and each label's placeholder in
    // one pass over the template: text that a value brings in is never
    // searched again. With encode, every value is percent-encoded (all but
    // the unreserved characters of RFC 3986).
    static QString expandPlaceholders(const QString &text, const QString &name, const QString &number,
                                      const QList<LabelPtr> &labels, const QString &notes, bool encode);
    // The same for one argument of a program: a value that begins the
    // argument loses its control characters and leading dashes, so that no
    // name or number can become an option of the program.
    static QString expandArgument(const QString &text, const QString &name, const QString &number,
                                  const QList<LabelPtr> &labels, const QString &notes);

    QUuid id() const { return m_id; }
    void setId(const QUuid &id) { m_id = id; }
    bool internal() const { return m_internal; }
    void setInternal(bool internal);
    bool external() const { return m_external; }
    void setExternal(bool external);
    bool team() const { return m_team; }
    void setTeam(bool team);
    bool manual() const { return !m_internal && !m_external && !m_team; }
    ActionIcon icon() const { return m_icon; }
    void setIcon(ActionIcon icon);
    int callStateModeIdx() const { return m_callStateModeIdx; }
    void setCallStateModeIdx(int index);
    int callDirectionIdx() const { return m_callDirectionIdx; }
    void setCallDirectionIdx(int index);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool favorite() const { return m_favorite; }
    void setFavorite(bool favorite);
    int type() const { return m_type; }
    void setType(int type);
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }

    virtual QJsonObject toJson() const = 0;
    virtual void executeForCall(const call::PhonecallPtr &call) = 0;
    virtual void executeForJournalEntry(const JournalEntryPtr &entry) = 0;

    Q_INVOKABLE void executeActionWithProxy(data::call::PhonecallQmlProxy proxy);

signals:
    void internalChanged();
    void externalChanged();
    void iconChanged();
    void teamChanged();
    void manualChanged();
    void callStateModeIdxChanged();
    void callDirectionIdxChanged();
    void nameChanged();
    void enabledChanged();
    void favoriteChanged(bool favorite);
    void typeChanged();
    void doRemove(QUuid id);
    void actionFailed();

protected:
    // The members of toJson that both kinds share; the kind adds "action".
    QJsonObject commonJson() const;

    struct Values
    {
        QString name;
        QString number;
        QList<LabelPtr> labels;
        QString notes;
    };
    static Values valuesOf(const call::PhonecallPtr &call);
    static Values valuesOf(const JournalEntryPtr &entry);

private:
    QUuid m_id;
    QString m_name;
    ActionIcon m_icon;
    bool m_internal;
    bool m_external;
    bool m_team;
    int m_callStateModeIdx;
    int m_callDirectionIdx;
    bool m_enabled;
    int m_type;
    bool m_favorite;
    QDateTime m_timestamp;
};

using ActionPtr = QSharedPointer<Action>;

} // namespace data
