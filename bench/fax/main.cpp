// Prints, median of 5 runs: the time from a one-page PDF saved into the
// watched folder (automatic sending, timeout 0) until NewJobInfo reaches the
// test server, less the watcher's 2 s settling wait; and the time of a 10 MiB
// upload from the request to the created job. Goal: under 400 ms and under
// 300 ms on loopback.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

#include "../../tests/support/systemtruststore.h"
#include "tests/ui/fax/faxdocuments.h"
#include "tests/ui/fax/faxfixture.h"
#include "ui/fax/ghostscriptworker.h"
#include "ui/fax/pdfwatcher.h"
#include "ui/fax/pdfwatchercontroller.h"

namespace {

constexpr int Runs = 5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));

    QString gs;
    if (!ui::pdf::GhostscriptWorker::findGhostscript(gs)) {
        out << "Ghostscript not found\n";
        return 1;
    }
    vxtest::FaxFixture fixture;
    ui::PDFWatcherController *watcher = nullptr;
    if (!fixture.start([&] {
            watcher = new ui::PDFWatcherController();
            watcher->setPriority(100);
            fixture.client.registry->add(watcher);
        })
        || !fixture.waitConnected()) {
        out << "client did not connect\n";
        return 1;
    }
    fixture.client.server.setFaxDevice(QStringLiteral("100"));
    fixture.client.account()->setFaxNumber(QStringLiteral("100"));

    QTemporaryDir folder;
    watcher->setAutoSendEnabled(true);
    watcher->setAutoSendTimeout(0);
    watcher->setGhostscriptPath(gs);
    watcher->setWatchedFolder(QUrl::fromLocalFile(folder.path()).toString());

    QList<double> road;
    for (int run = 0; run < Runs; ++run) {
        const QString staging = fixture.files.filePath(QStringLiteral("scan%1.pdf").arg(run));
        if (!vxtest::makeFaxPdf(staging, {QStringLiteral("@@+FAX:0711 22@@")}))
            return 1;
        if (!vxtest::waitFor([&] { return watcher->isWatching(); }, 30000))
            return 1;
        const int before = int(fixture.client.server.faxJobs().size());
        QElapsedTimer clock;
        clock.start();
        QFile::rename(staging, folder.filePath(QStringLiteral("scan%1.pdf").arg(run)));
        if (!vxtest::waitFor([&] { return fixture.client.server.faxJobs().size() > before; }, 60000))
            return 1;
        road << double(clock.elapsed() - ui::PDFWatcher::ScanInterval);
        vxtest::waitFor([&] { return watcher->jobs().isEmpty(); }, 30000);
    }

    QList<double> upload;
    const QString big = fixture.makeFile(QStringLiteral("big.pdf"), 10 * 1024 * 1024);
    for (int run = 0; run < Runs; ++run) {
        QSignalSpy jobs(fixture.fax, &ui::FaxController::newFaxJob);
        QElapsedTimer clock;
        clock.start();
        fixture.fax->doSendFaxFile(QUrl::fromLocalFile(big), QStringLiteral("1"), true);
        if (!jobs.wait(60000))
            return 1;
        upload << double(clock.elapsed());
    }

    out << "folder to NewJobInfo, less the 2 s wait: " << median(road) << " ms (goal < 400)\n";
    out << "10 MiB upload: " << median(upload) << " ms (goal < 300)\n";
    fixture.client.stop();
    return 0;
}
