#pragma once

#include <QString>

#include "data/audio/audioentry.h"

namespace vx::cmd::monitor {
class Record;
}

namespace data::recording {

// One recorded audio file of a finished call, as the server lists it for a
// journal entry. Fixed at construction apart from the playback state.
class Record : public AudioEntry
{
    Q_OBJECT
    Q_PROPERTY(QString rule READ rule CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(long size READ size CONSTANT)

public:
    Record(const QString &recordId, const vx::cmd::monitor::Record &record, QObject *parent = nullptr);

    QString id() const { return m_id; }
    QString rule() const { return m_rule; }
    QString file() const { return m_file; }
    QString format() const { return m_format; }
    QString type() const { return m_type; }
    qint64 size() const { return m_size; }

    QString downloadFileName() const override;
    QSharedPointer<vx::cmd::Command> createTransferCommand(bool forPlayer) const override;

private:
    QString m_id;
    QString m_rule;
    QString m_file;
    QString m_format;
    QString m_type;
    qint64 m_size = 0;
};

} // namespace data::recording
