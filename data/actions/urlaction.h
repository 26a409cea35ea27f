#pragma once

#include "data/actions/action.h"

namespace data {

// Opens a web address through the desktop's handler. Values are
// percent-encoded wherever the template places them, and only an http or
// https address is ever opened.
class UrlAction : public Action
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    UrlAction(const QString &name, ActionIcon icon, bool internal, bool external, bool team, int callStateModeIdx,
              int callDirectionIdx, bool enabled, bool favorite, const QString &url, const QDateTime &timestamp,
              QObject *parent);
    ~UrlAction() override;

    QString url() const { return m_url; }
    // Refuses, with a warning, a value that is not an http or https address.
    void setUrl(const QString &url);

    // The address this action opens for these values; an invalid URL when
    // it would be none or not an http or https address.
    QUrl expandedUrl(const QString &name, const QString &number, const QList<LabelPtr> &labels,
                     const QString &notes) const;

    QJsonObject toJson() const override;
    void executeForCall(const call::PhonecallPtr &call) override;
    void executeForJournalEntry(const JournalEntryPtr &entry) override;

    Q_INVOKABLE void executeActionForJournalEntry(data::JournalEntryQmlProxy journalEntry);

signals:
    void urlChanged();

private:
    void open(const Values &values);

    QString m_url;
};

} // namespace data
