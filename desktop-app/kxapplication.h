#pragma once

#include <QApplication>
#include <QList>

class QCommandLineParser;

namespace service {
class Registry;
}

// The program's one application object. Creates and keeps the service
// registry, runs the set-up, traps exceptions thrown while delivering events,
// restarts on request and shows the main window when the application
// becomes active.
class KxApplication : public QApplication
{
    Q_OBJECT
public:
    KxApplication(int &argc, char **argv);
    ~KxApplication() override;

    service::Registry *registry() const { return m_registry; }

    void setup();
    void createDesktopServices();
    static void addCommandLineOptions(QCommandLineParser &parser);
    static void installSignalHandlers(const QList<int> &quitSignals, const QList<int> &ignoreSignals);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the event loop until the program quits; a quit asked for before
    // (requestQuit()) ends it at once.
    int run();
    // Quits the running event loop, or the one run() starts.
    void requestQuit();
    // Ends the services in the reverse order of their start; the registry
    // is gone after it.
    void endServices();

    // Set in the environment of a copy started by restart(): that copy waits
    // for this one to release the user directory.
    static constexpr const char *kRestartEnv = "VX_RESTART_FROM_PID";

public slots:
    void restart();
    // The arguments a restarted copy gets from this process's command line.
    static QStringList restartArguments(const QStringList &commandLine);
    void finishSetup();
    void onApplicationStateChanged(Qt::ApplicationState state);

protected:
    bool event(QEvent *event) override;

private:
    // Deleted by endServices(), at the latest with the application.
    service::Registry *m_registry;
    bool m_quitRequested = false;
};
