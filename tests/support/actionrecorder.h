#pragma once

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStringList>

#include "service/settingsstore.h"
#include "ui/actions/actionscontroller.h"

// Call actions for view tests: each starts a small script that appends one
// line per run to a file of its own, the arguments it received each in
// brackets ("[Bob][201][]" for name, number and notes; a line break inside
// an argument as "|"). The actions are stored as the controller stores
// them and restored from there.
class ActionRecorder
{
public:
    explicit ActionRecorder(const QString &dir) : m_dir(dir)
    {
        QDir().mkpath(dir);
        m_script = QDir(dir).filePath(QStringLiteral("note-arguments.sh"));
        QFile script(m_script);
        if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            script.write("#!/bin/sh\n"
                         "out=\"$1\"\n"
                         "shift\n"
                         "line=\"\"\n"
                         "for argument in \"$@\"; do\n"
                         "  line=\"$line[$(printf '%s' \"$argument\" | tr '\\n' '|')]\"\n"
                         "done\n"
                         "printf '%s\\n' \"$line\" >> \"$out\"\n");
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        }
    }

    // Actions "name:flags" in this order (f favourite, e enabled, m a
    // program that does not exist instead of the script).
    void setActions(ui::ActionsController *controller, service::SettingsStore *settings, const QStringList &actions)
    {
        QJsonObject json;
        for (int i = 0; i < actions.size(); ++i) {
            const QString name = actions.at(i).section(u':', 0, 0);
            const QString flags = actions.at(i).section(u':', 1);
            QFile::remove(runsFile(name));
            const QString program =
                    flags.contains(u'm') ? QDir(m_dir).filePath(QStringLiteral("missing-program")) : m_script;
            const QJsonObject action{
                    {QStringLiteral("appPath"), program},
                    {QStringLiteral("appParameters"),
                     QStringLiteral("\"%1\" \"${name}\" \"${number}\" \"${journalNotes}\"").arg(runsFile(name))}};
            json.insert(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(i + 1, 12, 10, QLatin1Char('0')),
                        QJsonObject{{QStringLiteral("type"), 0},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("icon"), i % 3},
                                    {QStringLiteral("enabled"), flags.contains(u'e') ? 1 : 0},
                                    {QStringLiteral("favorite"), flags.contains(u'f') ? 1 : 0},
                                    {QStringLiteral("timestamp"), 1000 + i},
                                    {QStringLiteral("action"), action}});
        }
        if (json.isEmpty())
            settings->remove(ui::ActionsController::SettingsKey);
        else
            settings->setJsonObject(ui::ActionsController::SettingsKey, json);
        controller->restoreActions();
    }

    // One line per finished run of the named action.
    QStringList runs(const QString &name) const
    {
        QFile file(runsFile(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString runsFile(const QString &name) const
    {
        // Names of test actions are plain words; anything else is kept out
        // of the path.
        QString safe = name;
        for (QChar &c : safe)
            if (!c.isLetterOrNumber())
                c = u'_';
        return QDir(m_dir).filePath(safe + QStringLiteral(".runs"));
    }

    QString m_dir;
    QString m_script;
};
