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
    // Writes every file and folder below `folder` into a new zip archive,
    // named relative to `folder`. False when the archive could not be made.
    static bool compressFolder(const QString &folder, const QString &archive);
    // Copies the entries of `source` that pass isSupportFile, recursively.
    static void copyFolder(const QString &source, const QString &destination);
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
