#include "ui/pdffaxjob.h"

#include <QTimer>

namespace ui {

namespace {
constexpr int kTickMs = 1000;
int s_tickMs = kTickMs;
} // namespace

class PDFFaxJobPrivate
{
public:
    QString jobId;
    QString fileName;
    bool autoSend = false;
    int autoSendTimeout = 0;
    QTimer timer;
    QString faxNumber;
    QString jobTitle;
};

PDFFaxJob::PDFFaxJob(const QString &jobId, const QString &fileName, QObject *parent, bool autoSend, int autoSendTimeout)
    : QObject(parent), d(new PDFFaxJobPrivate)
{
    d->jobId = jobId;
    d->fileName = fileName;
    d->autoSend = autoSend;
    d->autoSendTimeout = autoSendTimeout;
}

PDFFaxJob::~PDFFaxJob() = default;

QString PDFFaxJob::jobId() const
{
    return d->jobId;
}
QString PDFFaxJob::fileName() const
{
    return d->fileName;
}
bool PDFFaxJob::autoSend() const
{
    return d->autoSend;
}
int PDFFaxJob::autoSendTimeout() const
{
    return d->autoSendTimeout;
}
QString PDFFaxJob::faxNumber() const
{
    return d->faxNumber;
}
QString PDFFaxJob::jobTitle() const
{
    return d->jobTitle;
}
void PDFFaxJob::setFaxNumber(const QString &faxNumber)
{
    d->faxNumber = faxNumber;
}
void PDFFaxJob::setJobTitle(const QString &jobTitle)
{
    d->jobTitle = jobTitle;
}

void PDFFaxJob::startAutoSendTimer()
{
    if (!d->autoSend || d->autoSendTimeout == 0)
        return;
    connect(&d->timer, &QTimer::timeout, this, &PDFFaxJob::onTick, Qt::UniqueConnection);
    connect(this, &PDFFaxJob::doAbortAutoSend, &d->timer, &QTimer::stop, Qt::UniqueConnection);
    d->timer.setSingleShot(false);
    d->timer.start(s_tickMs);
}

void PDFFaxJob::setTickInterval(int ms)
{
    s_tickMs = ms > 0 ? ms : kTickMs;
}

void PDFFaxJob::onTick()
{
    --d->autoSendTimeout;
    if (d->autoSendTimeout != 0) {
        emit autoSendTimeoutChanged();
        return;
    }
    d->timer.stop();
    emit doSendFile();
}

} // namespace ui
