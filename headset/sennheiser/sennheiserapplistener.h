#pragma once

#include <QObject>
#include <QTimer>

namespace sennheiser {

// Tells whether the headset vendor's desktop application is running, by
// probing its TCP port on the loopback address at a fixed period.
class SennheiserAppListener : public QObject
{
    Q_OBJECT
public:
    explicit SennheiserAppListener(QObject *parent = nullptr);

    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }

signals:
    void appStarted();
    void appStopped();

public slots:
    void startListening(int checkPeriod);
    void startListening();
    void stopListening();
    // Blocks for up to one second while the port does not answer.
    void checkAppState();

private:
    QTimer m_checkTimer;
    int m_port = 0;
    bool m_appRunning = false;
};

} // namespace sennheiser
