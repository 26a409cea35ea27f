/*
 * Opens SQLite databases and takes median timings for benchmarks; the two functions share no
 * state.
 */
#include "storebench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace benchsupport {

QSqlDatabase openDatabase(const QString &path, const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.open();
    return db;
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // An even count gives the upper of the two middle times: 4 runs take index 2.
    return times[times.size() / 2];
}

} // namespace benchsupport
