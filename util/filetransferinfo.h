#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

namespace util {

// One file about to be sent in a chat: what is sent (the local file, or the
// re-encoded image when scaledAndCompressedImage is not empty), under which
// name, and its previews.
class FileTransferInfo
{
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString localFilePath MEMBER localFilePath)
    Q_PROPERTY(QString sanitizedFileName MEMBER sanitizedFileName)
    Q_PROPERTY(qint64 fileSize MEMBER fileSize)
    Q_PROPERTY(QString targetName MEMBER targetName)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString fullPreviewImageBase64 READ fullPreviewImageBase64)
    Q_PROPERTY(bool hasFullPreviewImage READ hasFullPreviewImage)

public:
    QUuid id;
    QString localFilePath;
    QString sanitizedFileName;
    qint64 fileSize = 0;
    QByteArray previewImage; // JPEG, at most 25600 bytes, or empty
    QByteArray scaledAndCompressedImage; // sent instead of the file when not empty
    QByteArray fullPreviewImage; // JPEG, quality 100, longer edge at most 2048
    QString targetName;
    bool selected = false;

    QString fullPreviewImageBase64() const { return QString::fromLatin1(fullPreviewImage.toBase64()); }
    bool hasFullPreviewImage() const { return !fullPreviewImage.isEmpty(); }
    // For the views' thumbnails: the small preview, or the file's icon glyph.
    Q_INVOKABLE bool hasPreviewImage() const { return !previewImage.isEmpty(); }
    Q_INVOKABLE QString previewImageBase64() const { return QString::fromLatin1(previewImage.toBase64()); }
    Q_INVOKABLE QString fileIcon() const;
};

} // namespace util

Q_DECLARE_METATYPE(util::FileTransferInfo)
