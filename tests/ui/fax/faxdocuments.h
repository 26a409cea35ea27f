/*
 * Helpers that write test input to disk, a small PDF or an executable script, and report failure
 * by returning false.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vxtest {

// A one-page PDF made with ps2pdf whose text holds the given lines.
inline bool makeFaxPdf(const QString &path, const QStringList &lines)
{
    QByteArray ps = "%!PS\n/Helvetica findfont 12 scalefont setfont\n";
    int y = 720;
    for (const QString &line : lines) {
        QByteArray text = line.toUtf8();
        // Backslashes go first; done last, the step would double those just added before the
        // parentheses. "a(b" becomes "a\(b".
        text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        ps += "72 " + QByteArray::number(y) + " moveto (" + text + ") show\n";
        y -= 20;
    }
    ps += "showpage\n";
    const QString source = path + QStringLiteral(".ps");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(ps) != ps.size())
        return false;
    file.close();
    const int rc = QProcess::execute(QStringLiteral("ps2pdf"), {source, path});
    QFile::remove(source);
    return rc == 0 && QFile::exists(path);
}

// An executable shell script standing in for a program.
inline bool makeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

} // namespace vxtest
