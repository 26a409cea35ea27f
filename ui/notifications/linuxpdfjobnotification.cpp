#include "linuxpdfjobnotification.h"

#include <QLoggingCategory>

#include "ui/pdffaxjob.h"

Q_LOGGING_CATEGORY(lcLinuxPdfJobNotification, "ui.LinuxPdfJobNotification")

namespace ui {

LinuxPdfJobNotification::LinuxPdfJobNotification(const QString &iconDir, const QSharedPointer<PDFFaxJob> &job)
    : LinuxNotification(iconDir, false), m_job(job)
{
    m_actionHandlers[QStringLiteral("openForm")] = [this](const auto &) { emit doOpenForm(); };
    m_actionHandlers[QStringLiteral("abort")] = [this](const auto &) {
        emit m_job->doAbortAutoSend();
        emit doOpenForm();
    };
    connect(m_job.data(), &PDFFaxJob::doSendFile, this, &LinuxNotification::doHide);
    connect(m_job.data(), &PDFFaxJob::doAbortAutoSend, this, &LinuxNotification::doHide);
    subscribeActionInvoked();
}

QString LinuxPdfJobNotification::tag() const
{
    return QStringLiteral("pdfJob~%1").arg(m_job->jobId());
}

QString LinuxPdfJobNotification::title() const
{
    return tr("New PDF fax job.");
}

QStringList LinuxPdfJobNotification::body() const
{
    return {m_job->jobTitle()};
}

QString LinuxPdfJobNotification::icon() const
{
    return {};
}

QStringList LinuxPdfJobNotification::actions() const
{
    return {QStringLiteral("default"), tr("Open Chat"),         QStringLiteral("openForm"),
            tr("Open form"),           QStringLiteral("abort"), tr("Abort")};
}

void LinuxPdfJobNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    if (actionKey == QLatin1String("default")) {
        qCDebug(lcLinuxPdfJobNotification) << "User clicked the notification body. Let's open the chat window...";
        emit doRequestActive();
    }
    runHandler(actionKey);
    emit doHide();
}

} // namespace ui
