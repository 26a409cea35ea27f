#pragma once

#include <QStringListModel>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

// The recent redirection targets, newest first, at most six: every target
// the user's phone state reports joins the head of the list, which the
// settings keep across restarts.
class RedirectionController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QStringListModel *redirectionHistory READ redirectionHistory NOTIFY redirectionHistoryChanged)
    Q_PROPERTY(int recentRedirectionIndex READ recentRedirectionIndex NOTIFY redirectionHistoryChanged)
public:
    static constexpr int HistoryLength = 6;

    RedirectionController();
    ~RedirectionController() override;

    void initController() override;

    QStringListModel *redirectionHistory() { return &m_history; }
    // The row of the current redirection target, -1 when it is not listed.
    int recentRedirectionIndex() const;

    // Puts the number at the head of the history; an empty one changes
    // nothing.
    Q_INVOKABLE void addNumberInHistory(const QString &newNumber);

public slots:
    void stop() override;

signals:
    void redirectionHistoryChanged();

private slots:
    void onMyPhoneStateChanged();
    void onConnected();

private:
    QStringListModel m_history;
    util::ServiceRef<service::SettingsStore> m_settingsStore;
};

} // namespace ui
