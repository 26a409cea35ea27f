/*
 * Holds the data of one file transfer and carries signals between those who show it and those who
 * run it. Requests leave through doAccept and doAbort, which change nothing here; the outcome
 * comes back through setState and the other setters. Progress is passed on as a signal and not
 * stored.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include "data/rosteruser.h"

namespace data {

class FileTransfer;
using FileTransferPtr = QSharedPointer<FileTransfer>;

// One file transfer offered between the user and one colleague: its state,
// direction, the file and an error text. Any state may follow any other.
class FileTransfer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FileTransferState state READ state NOTIFY stateChanged)
    Q_PROPERTY(data::RosterUser *participant READ participant CONSTANT)
    Q_PROPERTY(bool outbound READ outbound CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(double fileSize READ fileSize CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl CONSTANT)

public:
    enum FileTransferState {
        Offer = 0,
        Start = 1,
        Transfer = 2,
        Aborted = 3,
        Error = 4,
        Finished = 5,
    };
    Q_ENUM(FileTransferState)

    explicit FileTransfer(const RosterUserPtr &participant, QObject *parent = nullptr);
    ~FileTransfer() override;

    FileTransferState state() const { return m_state; }
    // Emits stateChanged on every call, also for the same state.
    void setState(FileTransferState state);
    // Borrowed pointer: use participantPtr where the participant must outlive the transfer.
    RosterUser *participant() const { return m_participant.data(); }
    RosterUserPtr participantPtr() const { return m_participant; }
    bool outbound() const { return m_outbound; }
    // This setter, like those for id, size and URL, emits nothing while QML sees the properties as
    // CONSTANT, so values belong in place before QML reads them.
    void setOutbound(bool outbound) { m_outbound = outbound; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    double fileSize() const { return m_fileSize; }
    void setFileSize(double size) { m_fileSize = size; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    QString errorText() const { return m_errorText; }
    void setErrorText(const QString &errorText);
    QUrl fileUrl() const { return m_fileUrl; }

public slots:
    void setLocalUrl(const QUrl &localFileUrl) { m_fileUrl = localFileUrl; }

signals:
    void stateChanged();
    void fileNameChanged();
    void errorTextChanged();
    // A listener that connects late learns nothing about earlier progress.
    void progressChanged(double done, double total);
    void doAccept(const QUrl &folderUrl);
    void doAbort();

private:
    FileTransferState m_state = Offer;
    // The shared pointer keeps the participant alive as long as the transfer, and const rules out
    // a later change of participant.
    const RosterUserPtr m_participant;
    QUrl m_fileUrl;
    double m_fileSize = 0;
    bool m_outbound = false;
    QString m_fileName;
    QString m_errorText;
    QString m_id;
};

} // namespace data

Q_DECLARE_METATYPE(data::FileTransferPtr)
