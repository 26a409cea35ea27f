#pragma once

#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <algorithm>

// The log lines of the softphone's tests, written from any thread (the SIP
// thread logs too), each as "category: message". Installed with
// qInstallMessageHandler(siplog::capture).
namespace siplog {

inline QStringList s_lines;
inline QMutex s_linesMutex;

inline void capture(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&s_linesMutex);
    s_lines.append(QString::fromUtf8(context.category) + QStringLiteral(": ") + text);
}

inline int loggedCount(const QString &text)
{
    QMutexLocker lock(&s_linesMutex);
    return int(std::count_if(s_lines.cbegin(), s_lines.cend(), [&text](const QString &l) { return l.contains(text); }));
}

inline bool logged(const QString &text)
{
    return loggedCount(text) > 0;
}

} // namespace siplog
