#pragma once

#include <QObject>

namespace ui {

// One pass over the user directory that deletes log files and ".dot" files
// older than 30 days. Runs on a thread of its own and touches nothing but
// the file system and the log.
class CleanUpWorker : public QObject
{
    Q_OBJECT
public slots:
    void run();

signals:
    void cleanupDone();
};

} // namespace ui
