// The support archive of a user directory with a 150 MB log database and 2000
// small files: how long the window waits (compression straight from the
// user directory, clean-up) and how large the archive is.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#include "ui/desktop/supportinformationcontroller.h"

namespace {

// Log records as the log database holds them: timestamps, categories and
// messages with ids, repetitive but not uniform.
void writeLogDatabase(const QString &path, qint64 size)
{
    static const char *const categories[] = {"service.ChatService", "service.ConnectionService",
                                             "ui.MainFormController", "service.StoreService", "cmd.IqDispatcher"};
    static const char *const messages[] = {"message stored", "reconnect scheduled in", "layout loaded", "query took ms",
                                           "answer for request"};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QRandomGenerator random(42);
    QByteArray block;
    qint64 written = 0;
    qint64 time = 1765000000000;
    while (written < size) {
        block.clear();
        for (int i = 0; i < 4096; ++i) {
            time += random.bounded(1, 2000);
            block += QByteArray::number(time) + '|' + categories[random.bounded(5)] + '|' + messages[random.bounded(5)]
                     + ' ' + QByteArray::number(random.generate(), 16) + ' '
                     + QByteArray::number(random.bounded(100000)) + '\n';
        }
        file.write(block);
        written += block.size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir userDir;
    QTemporaryDir target;
    const QString logDb = userDir.filePath(QStringLiteral("log/vesmor-log.db"));
    QDir().mkpath(QFileInfo(logDb).absolutePath());
    writeLogDatabase(logDb, 150LL * 1024 * 1024);
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        QDir().mkpath(userDir.filePath(QStringLiteral("files%1").arg(i % 20)));
        QFile file(userDir.filePath(QStringLiteral("files%1/file%2.json").arg(i % 20).arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray content;
        for (int j = 0; j < 64; ++j)
            content += "{\"key\":" + QByteArray::number(random.bounded(1000000)) + "}\n";
        file.write(content);
    }

    // The steps of createSupportInformation that take the time; the live log
    // database sits under the user directory, left out by its suffix and
    // written as "log.db".
    QElapsedTimer clock;
    clock.start();
    const QString work = userDir.filePath(QStringLiteral("vesmorSupportInfo"));
    QDir().mkdir(work);
    const QString archive = ui::SupportInformationController::archiveName(target.path());
    const bool ok = ui::SupportInformationController::writeArchive(archive, work, logDb, userDir.path());
    QDir(work).removeRecursively();
    const double seconds = clock.nsecsElapsed() / 1e9;

    std::printf("archive written: %s\n", ok ? "yes" : "no");
    std::printf("duration: %.3f s (goal: under 3 s)\n", seconds);
    std::printf("archive size: %.1f MB (log database %.1f MB)\n", QFileInfo(archive).size() / 1048576.0,
                QFileInfo(logDb).size() / 1048576.0);
    return ok ? 0 : 1;
}
