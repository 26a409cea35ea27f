#pragma once

#include <QSharedPointer>

#include "platform/notifications/linuxnotification.h"

namespace ui {

class PDFFaxJob;

// A new PDF fax job found in the watched folder. Hides itself after any
// click, and when the job is sent or its automatic sending is aborted.
class LinuxPdfJobNotification : public LinuxNotification
{
    Q_OBJECT
public:
    LinuxPdfJobNotification(const QString &iconDir, const QSharedPointer<PDFFaxJob> &job);

    QString tag() const override;
    QString title() const override;
    QStringList body() const override;
    QString icon() const override;
    QStringList actions() const override;

signals:
    void doOpenForm();

protected slots:
    void onDbusActionInvoked(uint id, const QString &actionKey) override;

private:
    QSharedPointer<PDFFaxJob> m_job;
};

} // namespace ui
