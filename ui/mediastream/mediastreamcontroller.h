#pragma once

#include <QList>
#include <QString>

#include "data/ui/mediastream.h"
#include "ui/abstractcontroller.h"

namespace ui::mediastream {

// The client's list of the media streams of its calls and group calls. Only
// the list and its signals are here so far; the signalling relay with the
// server and the video app joins them with the video calls.
class MediaStreamController : public AbstractController
{
    Q_OBJECT
public:
    MediaStreamController();
    ~MediaStreamController() override;

    // The first stream whose media name or publisher name equals the name.
    MediaStreamPtr findStream(const QString &name) const;
    // Refuses a stream whose effective name is already listed.
    void addStream(const MediaStreamPtr &stream);
    void removeStream(const QString &name);
    QList<MediaStreamPtr> streams() const { return m_streams; }

public slots:
    void initController() override;

signals:
    void streamAdded(MediaStreamPtr stream);
    void streamRemoved(MediaStreamPtr stream);

private:
    QList<MediaStreamPtr> m_streams;
};

} // namespace ui::mediastream
