#pragma once

#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>
#include <QString>

#include "ui/abstractcontroller.h"

namespace service {
class ToastService;
}

namespace ui {

class ClientController;
class PlatformController;

// Collects what support staff need (the client's files from the user
// directory, the log database and the system description) into one zip
// archive in a folder the user chose. Runs on the GUI thread: the window
// waits until the archive is written.
class SupportInformationController : public AbstractController
{
    Q_OBJECT
public:
    SupportInformationController();
    ~SupportInformationController() override;

    Q_INVOKABLE void createSupportInformation(const QString &folder = QString());

    // Whether an entry of the user directory goes into the archive.
    static bool isSupportFile(const QFileInfo &info);
    // Writes the archive: everything in `workFolder` (hidden entries too),
    // the log database as "log.db" and the entries of `userDir` that pass
    // isSupportFile, recursively, all named relative to their folder. False
    // (and no file left) when the archive could not be written.
    static bool writeArchive(const QString &archive, const QString &workFolder, const QString &logDb,
                             const QString &userDir);
    // The first archive name in `folder` that does not exist yet.
    static QString archiveName(const QString &folder);

public slots:
    void initController() override;

signals:
    void gatherPlatformSpecificLogs(QDir dir);
    void mobileSupportInfoCreated(QString file);

private:
    void showFailure();

    QSharedPointer<service::ToastService> m_toasts;
    QSharedPointer<ClientController> m_client;
    QSharedPointer<PlatformController> m_platform;
};

} // namespace ui
