#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "data/profiles/abstractprofileaction.h"
#include "data/profiles/abstractprofiletrigger.h"
#include "data/profiles/profile.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace data::profile {
class StatusColorList;
class StatusIconList;
} // namespace data::profile
namespace service {
class ContactService;
class ProfileService;
} // namespace service
namespace util::ui {
class Callback;
}

namespace ui {

class HourModel;
class MainFormController;
class MinuteModel;
class VesmorTheme;

// Behind the profile views: the profile in the editor (a fetched copy or a
// new one, owned here), the action and trigger in their editors (clones),
// the edited flags, the colour and icon choices and the templates. Nothing
// goes to the server while actions or triggers are edited; the whole
// profile is sent on save.
class ProfileController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/profiles/abstractprofileaction.h")
    Q_MOC_INCLUDE("data/profiles/abstractprofiletrigger.h")
    Q_MOC_INCLUDE("data/profiles/statuslists.h")
    Q_MOC_INCLUDE("ui/profiles/profiletimemodels.h")
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(data::profile::Profile *selectedProfile READ selectedProfile NOTIFY selectedProfileChanged)
    Q_PROPERTY(data::profile::AbstractProfileAction *selectedProfileAction READ selectedProfileAction WRITE
                       setSelectedProfileAction NOTIFY selectedProfileActionChanged)
    Q_PROPERTY(data::profile::AbstractProfileTrigger *selectedProfileTrigger READ selectedProfileTrigger WRITE
                       setSelectedProfileTrigger NOTIFY selectedProfileTriggerChanged)
    Q_PROPERTY(bool profileEdited READ profileEdited NOTIFY profileEditedChanged)
    Q_PROPERTY(bool profileActionEdited READ profileActionEdited NOTIFY profileActionEditedChanged)
    Q_PROPERTY(bool profileTimeTriggerEdited READ profileTimeTriggerEdited NOTIFY profileTimeTriggerEditedChanged)
    Q_PROPERTY(ui::HourModel *hourModel READ hourModel NOTIFY hourModelChanged)
    Q_PROPERTY(ui::MinuteModel *minuteModel READ minuteModel NOTIFY minuteModelChanged)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
public:
    ProfileController();
    ~ProfileController() override;

    data::profile::Profile *selectedProfile() const { return m_selectedProfile.data(); }
    data::profile::AbstractProfileAction *selectedProfileAction() const { return m_selectedAction.data(); }
    // Edits a clone of the action (same id) in the action editor.
    void setSelectedProfileAction(data::profile::AbstractProfileAction *action);
    data::profile::AbstractProfileTrigger *selectedProfileTrigger() const { return m_selectedTrigger.data(); }
    void setSelectedProfileTrigger(data::profile::AbstractProfileTrigger *trigger);
    bool profileEdited() const { return m_profileEdited; }
    bool profileActionEdited() const { return m_profileActionEdited; }
    bool profileTimeTriggerEdited() const { return m_profileTimeTriggerEdited; }
    HourModel *hourModel() const { return m_hourModel; }
    MinuteModel *minuteModel() const { return m_minuteModel; }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);

    // The clock that "today" of the local-time conversion is read from.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    Q_INVOKABLE QVariant actionTemplates();
    Q_INVOKABLE QVariant triggerTemplates(data::profile::Profile *profile);
    // Built on the first call, then the same lists: the purple of the
    // colour list is the theme's at that first call.
    Q_INVOKABLE const data::profile::StatusColorList *statusColors();
    Q_INVOKABLE const data::profile::StatusIconList *statusIcons();

    // "#rrggbb" of the colour; any other value counts as Green. Purple
    // follows the theme at the time of the call.
    Q_INVOKABLE QString getColor(data::profile::Profile::StatusColor color) const;
    Q_INVOKABLE QString getColorCaption(data::profile::Profile::StatusColor color) const;
    // The Material Icons glyph name; any other value counts as Available.
    Q_INVOKABLE QString getIcon(data::profile::Profile::StatusIcon icon) const;
    Q_INVOKABLE QString getIconName(data::profile::Profile::StatusIcon icon) const;
    QString getIconSection(data::profile::Profile::StatusIcon icon) const;
    // A trigger time of the selected profile's zone as local time, "hh:mm"
    // or "hh:mm AP"; empty without a selected profile.
    Q_INVOKABLE QString hourMinuteToLocalTimeFormatted(int hour, int minute, bool isAm) const;

public slots:
    void initController() override;
    void createAction(int idx, bool activateAction);
    void createTrigger(const QString &type);
    void saveSelectedProfileAction();
    void saveSelectedProfileTrigger();
    void createTmpProfile();
    // Virtual so that the status line's view test can note the texts sent.
    virtual void changeStatusText(const QString &status);
    void changeProfile(const QString &name);
    void editProfile(const QString &name);
    void deleteProfile(const QString &name);
    void cleanupSelectedProfile();
    void createProfile(data::profile::Profile *profile, util::ui::Callback *callback);
    void updateProfile(data::profile::Profile *profile, util::ui::Callback *callback);

signals:
    void selectedProfileChanged();
    void selectedProfileActionChanged();
    void profileEditedChanged();
    void profileActionEditedChanged();
    void profileTimeTriggerEditedChanged();
    void selectedProfileTriggerChanged();
    void selectedMsTeamsInCallTriggerChanged();
    void hourModelChanged();
    void minuteModelChanged();
    void currentTabChanged();

private:
    void onProfileReceived(data::profile::Profile *profile);
    void setProfileEdited(bool edited);
    void setProfileActionEdited(bool edited);
    void setProfileTimeTriggerEdited(bool edited);

    util::ServiceRef<service::ContactService> m_contactService;
    util::ServiceRef<service::ProfileService> m_profileService;
    util::ServiceRef<MainFormController> m_mainFormController;
    util::ServiceRef<VesmorTheme> m_theme;
    QPointer<data::profile::Profile> m_selectedProfile;
    QPointer<data::profile::AbstractProfileAction> m_selectedAction;
    QPointer<data::profile::AbstractProfileTrigger> m_selectedTrigger;
    data::profile::StatusColorList *m_colors = nullptr;
    data::profile::StatusIconList *m_icons = nullptr;
    QList<data::profile::AbstractProfileAction *> m_actionTemplates;
    bool m_profileEdited = false;
    bool m_profileActionEdited = false;
    bool m_profileTimeTriggerEdited = false;
    HourModel *m_hourModel = nullptr;
    MinuteModel *m_minuteModel = nullptr;
    int m_currentTab = 0;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
};

} // namespace ui
