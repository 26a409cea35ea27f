#pragma once

#include <QPointer>
#include <QString>

#include "data/linekeys/blfset.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class BlfSetService;
}
namespace util::ui {
class Callback;
}

namespace ui {

// Drives the line-key editor: holds the set of the selected device being
// edited, tracks unsaved changes, adds, removes and moves keys, keeps the
// editable keys numbered, checks the keys before saving and runs the
// confirmation of a reset to the administrator's keys. The editor takes
// only the set that answers its newest request for the selected device.
class BlfSetController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(data::BlfSet *blfSet READ blfSet NOTIFY blfSetChanged)
    Q_PROPERTY(util::ui::Callback *resetBlfCallback READ resetBlfCallback CONSTANT)
    Q_PROPERTY(QString selectedDeviceId READ selectedDeviceId NOTIFY selectedDeviceIdChanged)
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName NOTIFY selectedDeviceIdChanged)
    Q_PROPERTY(int adminBlfSetKeyDefinitionsCount READ adminBlfSetKeyDefinitionsCount NOTIFY blfSetChanged)

public:
    BlfSetController();
    ~BlfSetController() override;

    void initController() override;

    bool saved() const { return m_saved; }
    void setSaved(bool saved);
    data::BlfSet *blfSet() const { return m_blfSet; }
    util::ui::Callback *resetBlfCallback() const { return m_resetBlfCallback; }
    QString selectedDeviceId() const { return m_selectedDeviceId; }
    // The number of the request whose set the editor waits for; 0 for none.
    int pendingRequest() const { return m_pendingRequest; }
    void setSelectedDeviceId(const QString &deviceId);
    QString selectedDeviceName() const;
    int adminBlfSetKeyDefinitionsCount() const;

    // Names the editable keys "Line Key <n>"; a read-only key sets the count
    // to the number that ends its name.
    void renumberKeys();

public slots:
    void getBlfSetModelForDevice(const QString &deviceId);
    void addKey();
    void addKeyAtIndex(int index);
    void removeByKeyName(const QString &keyName);
    void reset(const QString &deviceId);
    void save();
    void cancel();
    void move(int from, int to);

    void onBlfSetReceived(data::BlfSet *blfSet, const QString &deviceId, int requestNumber);

signals:
    void savedChanged();
    void blfSetChanged();
    void selectedDeviceIdChanged();

private:
    void hold(data::BlfSet *blfSet);
    void reopenEditor();

    util::ServiceRef<service::BlfSetService> m_service;
    QPointer<data::BlfSet> m_blfSet;
    util::ui::Callback *m_resetBlfCallback = nullptr;
    QString m_selectedDeviceId;
    // The number of the newest request made for the selected device.
    int m_pendingRequest = 0;
    bool m_saved = true;
};

} // namespace ui
