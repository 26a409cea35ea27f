#pragma once

#include <QString>

#include "ui/abstractcontroller.h"

namespace ui {

// The messenger's controller: the team whose messenger chats are shown.
class WhatsappController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedTeam READ selectedTeam WRITE setSelectedTeam NOTIFY selectedTeamChanged)
public:
    WhatsappController();
    ~WhatsappController() override;

    QString selectedTeam() const { return m_selectedTeam; }
    void setSelectedTeam(const QString &name);

public slots:
    void initController() override {}

signals:
    void selectedTeamChanged();

private:
    QString m_selectedTeam;
};

} // namespace ui
