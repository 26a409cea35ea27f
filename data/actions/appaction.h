#pragma once

#include "data/actions/action.h"

class QProcess;

namespace data {

// Starts a program with one line of arguments. The line is split into
// arguments first and each argument is expanded on its own, so a value never
// adds or splits an argument; no shell is involved at any point.
class AppAction : public Action
{
    Q_OBJECT
    Q_PROPERTY(QString appPath READ appPath WRITE setAppPath NOTIFY appPathChanged)
    Q_PROPERTY(QString appParameters READ appParameters WRITE setAppParameters NOTIFY appParametersChanged)

public:
    // What a run keeps of a program's standard output and error each, for
    // the log; the rest is read and dropped.
    static constexpr qsizetype MaxCapturedBytes = 64 * 1024;

    AppAction(const QString &name, ActionIcon icon, bool internal, bool external, bool team, int callStateModeIdx,
              int callDirectionIdx, bool enabled, bool favorite, const QString &appPath, const QString &appParameters,
              const QDateTime &timestamp, QObject *parent);
    ~AppAction() override;

    QString appPath() const { return m_appPath; }
    // Stored without surrounding white space.
    void setAppPath(const QString &appPath);
    QString appParameters() const { return m_appParameters; }
    void setAppParameters(const QString &appParameters);

    // The program's arguments for these values.
    QStringList arguments(const QString &name, const QString &number, const QList<LabelPtr> &labels,
                          const QString &notes) const;

    QJsonObject toJson() const override;
    void executeForCall(const call::PhonecallPtr &call) override;
    void executeForJournalEntry(const JournalEntryPtr &entry) override;

    Q_INVOKABLE void executeActionForJournalEntry(data::JournalEntryQmlProxy journalEntry);

signals:
    void appPathChanged();
    void appParametersChanged();

private:
    QProcess *createProcess(const Values &values);
    void startProcess(QProcess *process);

    QString m_appPath;
    QString m_appParameters;
};

} // namespace data
