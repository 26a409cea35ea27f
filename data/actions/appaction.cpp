#include "data/actions/appaction.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>

Q_DECLARE_LOGGING_CATEGORY(lcAction)

namespace data {

namespace {

// Keeps at most MaxCapturedBytes of what the channel delivers; reading the
// rest keeps the pipe from filling up and stalling the program.
void capture(QProcess *process, QProcess::ProcessChannel channel, QByteArray *kept)
{
    process->setReadChannel(channel);
    const QByteArray chunk = process->readAll();
    const qsizetype room = AppAction::MaxCapturedBytes - kept->size();
    if (room > 0)
        kept->append(chunk.left(room));
}

} // namespace

AppAction::AppAction(const QString &name, ActionIcon icon, bool internal, bool external, bool team,
                     int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString &appPath,
                     const QString &appParameters, const QDateTime &timestamp, QObject *parent)
    : Action(0, name, icon, internal, external, team, callStateModeIdx, callDirectionIdx, enabled, favorite, timestamp,
             parent),
      m_appPath(appPath), m_appParameters(appParameters)
{}

AppAction::~AppAction() = default;

void AppAction::setAppPath(const QString &appPath)
{
    if (appPath == m_appPath)
        return;
    m_appPath = appPath.trimmed();
    emit appPathChanged();
}

void AppAction::setAppParameters(const QString &appParameters)
{
    if (appParameters == m_appParameters)
        return;
    m_appParameters = appParameters;
    emit appParametersChanged();
}

QJsonObject AppAction::toJson() const
{
    QJsonObject json = commonJson();
    QJsonObject action;
    action.insert(QLatin1String("appPath"), m_appPath);
    action.insert(QLatin1String("appParameters"), m_appParameters);
    json.insert(QLatin1String("action"), action);
    return json;
}

QStringList AppAction::arguments(const QString &name, const QString &number, const QList<LabelPtr> &labels,
                                 const QString &notes) const
{
    QStringList arguments = QProcess::splitCommand(m_appParameters);
    for (QString &argument : arguments)
        argument = expandArgument(argument, name, number, labels, notes);
    return arguments;
}

QProcess *AppAction::createProcess(const Values &values)
{
    auto *process = new QProcess(this);
    process->setProgram(m_appPath);
    process->setArguments(arguments(values.name, values.number, values.labels, values.notes));
    // Nothing is ever written to a program: a program that reads its input
    // sees its end at once instead of waiting for ever.
    process->setStandardInputFile(QProcess::nullDevice());
    return process;
}

void AppAction::startProcess(QProcess *process)
{
    const QPointer<QProcess> guarded(process);
    auto output = QSharedPointer<QByteArray>::create();
    auto errors = QSharedPointer<QByteArray>::create();
    connect(process, &QProcess::readyReadStandardOutput, this, [guarded, output] {
        if (guarded)
            capture(guarded, QProcess::StandardOutput, output.data());
    });
    connect(process, &QProcess::readyReadStandardError, this, [guarded, errors] {
        if (guarded)
            capture(guarded, QProcess::StandardError, errors.data());
    });
    connect(process, &QProcess::finished, this,
            [this, guarded, output, errors](int exitCode, QProcess::ExitStatus exitStatus) {
                if (!guarded)
                    return;
                guarded->deleteLater();
                capture(guarded, QProcess::StandardOutput, output.data());
                capture(guarded, QProcess::StandardError, errors.data());
                const bool success = exitCode == 0 && exitStatus == QProcess::NormalExit;
                if (success) {
                    qCInfo(lcAction) << "App Action" << m_appPath << "finished";
                    if (!lcAction().isDebugEnabled())
                        return;
                } else {
                    qCInfo(lcAction).nospace()
                            << "App Action " << m_appPath << " failed. Exit code: " << exitCode
                            << ", ExitStatus: " << QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus);
                }
                qCInfo(lcAction) << "stdout:" << *output;
                qCInfo(lcAction) << "stderr:" << *errors;
                if (!success)
                    emit actionFailed();
            });
    connect(process, &QProcess::errorOccurred, this, [this, guarded](QProcess::ProcessError error) {
        QString text;
        if (guarded) {
            guarded->deleteLater();
            text = guarded->errorString();
        }
        qCWarning(lcAction) << "Failed to execute action cmd: " << guarded.data()
                            << " Process Error:" << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error)
                            << "Error Message:" << text;
        emit actionFailed();
    });
    process->start(QIODevice::ReadWrite);
}

void AppAction::executeForCall(const call::PhonecallPtr &call)
{
    if (m_appPath.isEmpty() || !call)
        return;
    QProcess *process = createProcess(valuesOf(call));
    if (lcAction().isDebugEnabled())
        qCDebug(lcAction).noquote() << "Executing App Action for phonecall " << call->id() << ": " << m_appPath << " "
                                    << process->arguments();
    else
        qCInfo(lcAction) << "Executing App Action for phonecall " << call->id();
    startProcess(process);
}

void AppAction::executeForJournalEntry(const JournalEntryPtr &entry)
{
    if (m_appPath.isEmpty() || !entry)
        return;
    QProcess *process = createProcess(valuesOf(entry));
    if (lcAction().isDebugEnabled())
        qCDebug(lcAction).noquote() << "Executing App Action for journal entry " << entry->name << ": " << m_appPath
                                    << " " << process->arguments();
    else
        qCInfo(lcAction) << "Executing App Action for journal entry" << entry->name;
    startProcess(process);
}

void AppAction::executeActionForJournalEntry(data::JournalEntryQmlProxy journalEntry)
{
    executeForJournalEntry(journalEntry.itemPtr());
}

} // namespace data
