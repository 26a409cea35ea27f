#pragma once

#include "data/rosteritem.h"
#include "util/qmlshared.h"

namespace util::ui {
class Callback;
}

namespace data {

class ExtensionSwitch;
using ExtensionSwitchPtr = QSharedPointer<ExtensionSwitch>;

// An on/off switch of the telephony system in the roster. Toggling is a
// request (doChangeState); the state changes only with the server's update.
class ExtensionSwitch : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString extension READ extension WRITE setExtension NOTIFY extensionChanged)

public:
    explicit ExtensionSwitch(const QString &name);
    ~ExtensionSwitch() override;

    static ExtensionSwitchPtr create(const QString &name);

    bool state() const { return m_state; }
    void setState(bool state);
    QString extension() const { return m_extension; }
    void setExtension(const QString &extension);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;

signals:
    void stateChanged();
    void extensionChanged();
    void doChangeState(bool state, util::ui::Callback *callback = nullptr);

private:
    bool m_state = false;
    QString m_extension;
};

class ExtensionSwitchQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ExtensionSwitch *item READ item CONSTANT)
public:
    ExtensionSwitchQmlProxy() = default;
    explicit ExtensionSwitchQmlProxy(const ExtensionSwitchPtr &item) : m_item(item) {}
    ExtensionSwitch *item() const { return m_item.data(); }
    ExtensionSwitchPtr itemPtr() const { return m_item; }
    bool operator==(const ExtensionSwitchQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<ExtensionSwitch> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::ExtensionSwitchPtr)
