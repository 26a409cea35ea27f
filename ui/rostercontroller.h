/*
 * Gives QML two independent selection ids as properties: a write runs the setter slot, and the
 * change signal then makes bound views read the getter again.
 */
#pragma once

#include <QString>

#include "ui/abstractcontroller.h"

namespace ui {

// Controller of the contact views. Holds which doorbell and which extension
// switch the detail views show.
class RosterController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedDoorbell READ selectedDoorbell WRITE setSelectedDoorbell NOTIFY selectedDoorbellChanged)
    Q_PROPERTY(QString selectedExtensionSwitch READ selectedExtensionSwitch WRITE setSelectedExtensionSwitch NOTIFY selectedExtensionSwitchChanged)
public:
    RosterController();
    ~RosterController() override;

    QString selectedDoorbell() const { return m_selectedDoorbell; }
    QString selectedExtensionSwitch() const { return m_selectedExtensionSwitch; }

public slots:
    void setSelectedDoorbell(const QString &id);
    void setSelectedExtensionSwitch(const QString &id);
    void initController() override;

signals:
    void selectedDoorbellChanged();
    void selectedExtensionSwitchChanged();

private:
    // Both ids start as null strings and are held only in memory, so nothing is selected until a
    // setter runs.
    QString m_selectedDoorbell;
    QString m_selectedExtensionSwitch;
};

} // namespace ui
