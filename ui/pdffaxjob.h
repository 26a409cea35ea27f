#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>

namespace ui {

class PDFFaxJobPrivate;

// One PDF of the watched fax folder on its way through the fax controller:
// its job id, file, number and title, and for an automatic send the
// countdown that ends in doSendFile().
class PDFFaxJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString jobId READ jobId CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(bool autoSend READ autoSend CONSTANT)
    Q_PROPERTY(int autoSendTimeout READ autoSendTimeout NOTIFY autoSendTimeoutChanged)
    Q_PROPERTY(QString faxNumber READ faxNumber CONSTANT)
    Q_PROPERTY(QString jobTitle READ jobTitle CONSTANT)
public:
    PDFFaxJob(const QString &jobId, const QString &fileName, QObject *parent = nullptr, bool autoSend = false,
              int autoSendTimeout = 0);
    ~PDFFaxJob() override;

    QString jobId() const;
    QString fileName() const;
    bool autoSend() const;
    int autoSendTimeout() const;
    QString faxNumber() const;
    QString jobTitle() const;

    // Neither emits anything.
    void setFaxNumber(const QString &faxNumber);
    void setJobTitle(const QString &jobTitle);

    // Counts down once a second from autoSendTimeout; nothing for a job
    // without automatic sending or with no time left.
    void startAutoSendTimer();

    // Length of one countdown step in milliseconds for countdowns started
    // from now on (1000 unless set; 0 restores it); tests shorten it.
    static void setTickInterval(int ms);

signals:
    void autoSendTimeoutChanged();
    void doSendFile();
    void doAbortAutoSend();

private:
    void onTick();

    QScopedPointer<PDFFaxJobPrivate> d;
};

using PDFFaxJobPtr = QSharedPointer<PDFFaxJob>;

} // namespace ui

using PDFFaxJobPtr = ui::PDFFaxJobPtr;

Q_DECLARE_METATYPE(ui::PDFFaxJob *)
Q_DECLARE_METATYPE(ui::PDFFaxJobPtr)
