/*
 * Drives the editing of status profiles. A profile delivered by the profile service becomes the
 * selected one; the user's choice of an action or trigger in it is cloned, edited as a copy and
 * handed back to the profile's lists on saving, and the whole profile is then sent to the service.
 * Three flags tell the views what has unsaved changes, and the main form controller is told which
 * form to show after each step. The rest supplies the choices the editor offers: templates,
 * colours, icons and times. initController must come first, as it fetches the services.
 */
#include "ui/profiles/profilecontroller.h"

#include <QMetaEnum>
#include <QTimeZone>

#include "data/account.h"
#include "data/environment.h"
#include "data/profiles/abstractprofileaction.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/profiles/statuslists.h"
#include "service/contacts/contactservice.h"
#include "service/profiles/profileservice.h"
#include "service/registry.h"
#include "ui/mainformcontroller.h"
#include "ui/profiles/profiletimemodels.h"
#include "ui/vesmortheme.h"
#include "util/ui/callback.h"

namespace ui {

namespace {

// One icon of the table with the heading it is listed under.
struct ProfileIconRow
{
    const char *glyph;
    // Name and section are untranslated source texts, marked with this class's name as context so
    // that tr finds them later.
    const char *name;
    // Rows that belong together repeat the same text, so their translated sections are equal too.
    const char *section;
};

// Indexed by the icon's value minus one.
constexpr ProfileIconRow kProfileIcons[] = {
        {"radio_button_unchecked", QT_TRANSLATE_NOOP("ui::ProfileController", "Available"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Available")},
        {"home", QT_TRANSLATE_NOOP("ui::ProfileController", "Homeoffice"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Available")},
        {"construction", QT_TRANSLATE_NOOP("ui::ProfileController", "Hard working"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Available")},
        {"block", QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd"), QT_TRANSLATE_NOOP("ui::ProfileController", "DND")},
        {"remove_circle", QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd alternative"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "DND")},
        {"group", QT_TRANSLATE_NOOP("ui::ProfileController", "Meeting"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "DND")},
        {"free_breakfast", QT_TRANSLATE_NOOP("ui::ProfileController", "Coffee"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"emoji_food_beverage", QT_TRANSLATE_NOOP("ui::ProfileController", "Tea"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"smoking_rooms", QT_TRANSLATE_NOOP("ui::ProfileController", "Smoking"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"dinner_dining", QT_TRANSLATE_NOOP("ui::ProfileController", "Dining"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"pause_circle", QT_TRANSLATE_NOOP("ui::ProfileController", "Pause"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"restaurant", QT_TRANSLATE_NOOP("ui::ProfileController", "Lunch"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
        {"event", QT_TRANSLATE_NOOP("ui::ProfileController", "Calendar"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Appointments")},
        {"query_builder", QT_TRANSLATE_NOOP("ui::ProfileController", "Clock"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Appointments")},
        {"shopping_cart", QT_TRANSLATE_NOOP("ui::ProfileController", "Shopping"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Appointments")},
        {"beach_access", QT_TRANSLATE_NOOP("ui::ProfileController", "Beach"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work")},
        {"terrain", QT_TRANSLATE_NOOP("ui::ProfileController", "Nature"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work")},
        {"bedtime", QT_TRANSLATE_NOOP("ui::ProfileController", "Moon"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work")},
        {"child_friendly", QT_TRANSLATE_NOOP("ui::ProfileController", "Stroller"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work")},
        {"sick", QT_TRANSLATE_NOOP("ui::ProfileController", "Sick"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Vacation / Non-Work")},
        {"commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Commute"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"directions_walk", QT_TRANSLATE_NOOP("ui::ProfileController", "Walking"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"directions_car", QT_TRANSLATE_NOOP("ui::ProfileController", "Car"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"directions_bus", QT_TRANSLATE_NOOP("ui::ProfileController", "Bus"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"directions_train", QT_TRANSLATE_NOOP("ui::ProfileController", "Train"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"two_wheeler", QT_TRANSLATE_NOOP("ui::ProfileController", "Motorbike"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"directions_bike", QT_TRANSLATE_NOOP("ui::ProfileController", "Bike"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"flight", QT_TRANSLATE_NOOP("ui::ProfileController", "Plane"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
        {"task_alt", QT_TRANSLATE_NOOP("ui::ProfileController", "Checkmark"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
        {"help_outline", QT_TRANSLATE_NOOP("ui::ProfileController", "Help"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
        {"highlight_off", QT_TRANSLATE_NOOP("ui::ProfileController", "Cross"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
        {"error_outline", QT_TRANSLATE_NOOP("ui::ProfileController", "Exclamationmark"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
        {"where_to_vote", QT_TRANSLATE_NOOP("ui::ProfileController", "Pin"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
        {"anchor", QT_TRANSLATE_NOOP("ui::ProfileController", "Anchor"),
         QT_TRANSLATE_NOOP("ui::ProfileController", "Symbols")},
};

// Finds the row of an icon, with the first row for values outside the table. Value 4 gives index
// 3, "block"; the table has 34 rows, so 0 and 35 both give Available. The order of the rows must
// follow the icon values.
const ProfileIconRow &iconRow(data::profile::Profile::StatusIcon icon)
{
    const int index = int(icon) - 1;
    return kProfileIcons[index >= 0 && index < int(std::size(kProfileIcons)) ? index : 0];
}

} // namespace

ProfileController::ProfileController() = default;

// The colour and icon lists and the templates belong to the account.
ProfileController::~ProfileController() = default;

// Fetches the services and builds the time models. The link to profileReceived is what brings a
// profile into the editor, so no profile can arrive before this has run.
void ProfileController::initController()
{
    m_contactService = registry()->get<service::ContactService>();
    m_profileService = registry()->get<service::ProfileService>();
    m_mainFormController = registry()->get<MainFormController>();
    m_theme = registry()->get<VesmorTheme>();
    data::Account *acc = account();
    // Without an account or its environment the model is built for the 24-hour clock.
    m_hourModel = new HourModel(acc && acc->environment() && acc->environment()->amPm(), acc);
    m_minuteModel = new MinuteModel(this);
    connect(m_profileService.data(), &service::ProfileService::profileReceived, this,
            &ProfileController::onProfileReceived);
}

// Makes the delivered profile the selected one, takes ownership of it and opens the profile form
// on its first tab.
void ProfileController::onProfileReceived(data::profile::Profile *profile)
{
    setCurrentTab(0);
    // The service may deliver the object that is already selected; deleting it then would destroy
    // the profile about to be shown. The deletion of another one is deferred, so code still using
    // it in this pass can finish.
    if (m_selectedProfile && m_selectedProfile != profile)
        m_selectedProfile->deleteLater();
    profile->setParent(this);
    m_selectedProfile = profile;
    // From here on a change of the profile's data marks it as edited.
    connect(profile, &data::profile::Profile::profileDataChanged, this, [this] { setProfileEdited(true); });
    // The flag may still be set from the profile before; a freshly received one starts unedited.
    setProfileEdited(false);
    // Announced before the form is opened, so that the form finds the new selection.
    emit selectedProfileChanged();
    m_mainFormController->configureProfile();
}

// Emits only when the value really changes, so a series of edits notifies the views once and not
// at each keystroke. The two setters below work alike.
void ProfileController::setProfileEdited(bool edited)
{
    if (m_profileEdited == edited)
        return;
    m_profileEdited = edited;
    emit profileEditedChanged();
}

void ProfileController::setProfileActionEdited(bool edited)
{
    if (m_profileActionEdited == edited)
        return;
    m_profileActionEdited = edited;
    emit profileActionEditedChanged();
}

// Set for triggers of each kind that goes through setSelectedProfileTrigger, not just for time
// triggers.
void ProfileController::setProfileTimeTriggerEdited(bool edited)
{
    if (m_profileTimeTriggerEdited == edited)
        return;
    m_profileTimeTriggerEdited = edited;
    emit profileTimeTriggerEditedChanged();
}

void ProfileController::setCurrentTab(int tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    emit currentTabChanged();
}

// Opens an action of the selected profile for editing. The form works on a clone, so the profile's
// own action keeps its values until saveSelectedProfileAction hands the clone to the list. Without
// a selected profile or an action nothing happens.
void ProfileController::setSelectedProfileAction(data::profile::AbstractProfileAction *action)
{
    if (!m_selectedProfile || !action)
        return;
    // The previous selection stays a child of the account; nothing refers
    // to it any more.
    data::profile::AbstractProfileAction *clone = action->clone(account());
    m_selectedAction = clone;
    // The first change marks the profile as edited as well, even before the action is saved into
    // it.
    connect(clone, &data::profile::AbstractProfileAction::profileActionChanged, this, [this] {
        setProfileActionEdited(true);
        setProfileEdited(true);
    });
    // Only the action's flag is reset; the profile may hold earlier unsaved changes and keeps its
    // own.
    setProfileActionEdited(false);
    emit selectedProfileActionChanged();
    m_mainFormController->configureProfileAction();
}

// The counterpart of setSelectedProfileAction for triggers: the clone is edited and
// saveSelectedProfileTrigger hands it back. The form opened is the time trigger's, whatever the
// trigger's type.
void ProfileController::setSelectedProfileTrigger(data::profile::AbstractProfileTrigger *trigger)
{
    if (!m_selectedProfile || !trigger)
        return;
    data::profile::AbstractProfileTrigger *clone = trigger->clone(account());
    m_selectedTrigger = clone;
    connect(clone, &data::profile::AbstractProfileTrigger::profileTriggerChanged, this, [this] {
        setProfileTimeTriggerEdited(true);
        setProfileEdited(true);
    });
    setProfileTimeTriggerEdited(false);
    emit selectedProfileTriggerChanged();
    m_mainFormController->configureProfileTimeTrigger();
}

// Starts a new action. The index is an action kind, the same number actionTemplates passes to
// createProfileAction, and not a row of the template list. A kind that yields no action leaves the
// selection as it is.
void ProfileController::createAction(int idx, bool activateAction)
{
    data::profile::AbstractProfileAction *action = data::profile::createProfileAction(idx, account());
    if (!action)
        return;
    // Decides later, in saveSelectedProfileAction, which of the profile's two lists receives the
    // action.
    action->setActivateAction(activateAction);
    m_selectedAction = action;
    emit selectedProfileActionChanged();
    m_mainFormController->configureProfileAction();
}

// Starts a new trigger of the named type. An unknown name creates nothing and leaves the selected
// trigger in place, though the signal is still emitted.
void ProfileController::createTrigger(const QString &type)
{
    if (type == QLatin1StringView("MsTeamsInCallTrigger")) {
        m_selectedTrigger = new data::profile::MsTeamsInCallTrigger(account());
        // This trigger goes into the profile at once, without a form of its own. The save needs a
        // selected profile and does nothing without one.
        saveSelectedProfileTrigger();
    } else if (type == QLatin1StringView("ProfileTimeTrigger")) {
        m_selectedTrigger = new data::profile::ProfileTimeTrigger(account());
        // The time trigger is only selected here; it joins the profile when the form calls
        // saveSelectedProfileTrigger.
        m_mainFormController->configureProfileTimeTrigger();
    }
    emit selectedProfileTriggerChanged();
}

// Hands the edited action to the selected profile and returns to the profile form. It changes the
// profile held here; createProfile or updateProfile sends it to the service.
void ProfileController::saveSelectedProfileAction()
{
    if (!m_selectedAction || !m_selectedProfile)
        return;
    // Refreshed before the list takes the action, so that the list gets it with a name that fits
    // the edited values.
    m_selectedAction->updateDisplayName();
    // An action runs either when the profile is activated or when it is deactivated, and each case
    // has its own list.
    data::profile::ProfileActionList *list = m_selectedAction->activateAction()
                                                     ? m_selectedProfile->activateActions()
                                                     : m_selectedProfile->deactivateActions();
    list->saveProfileAction(m_selectedAction.data());
    m_mainFormController->configureProfile();
}

// Works like saveSelectedProfileAction, except that a profile has a single trigger list.
// createTrigger also calls it directly.
void ProfileController::saveSelectedProfileTrigger()
{
    if (!m_selectedTrigger || !m_selectedProfile)
        return;
    m_selectedTrigger->updateDisplayName();
    m_selectedProfile->profileTriggerList()->saveProfileTrigger(m_selectedTrigger.data());
    m_mainFormController->configureProfile();
}

// Puts an empty profile, owned by this controller, into the editor without asking the service. It
// exists only here until createProfile sends it.
void ProfileController::createTmpProfile()
{
    setCurrentTab(0);
    auto *profile = new data::profile::Profile(this);
    // An account named "office" gives "office/profiles/profile-new". Without an account the part
    // before the first slash is empty.
    profile->setName(QStringLiteral("%1/profiles/profile-new").arg(account() ? account()->name() : QString()));
    // The new object can never be the selected one, so the identity check of onProfileReceived is
    // not needed here.
    if (m_selectedProfile)
        m_selectedProfile->deleteLater();
    m_selectedProfile = profile;
    emit selectedProfileChanged();
    m_mainFormController->configureProfile();
}

void ProfileController::changeStatusText(const QString &status)
{
    m_contactService->changeStatusText(status);
}

void ProfileController::changeProfile(const QString &name)
{
    m_contactService->changeProfile(name);
}

// Only passes the request on; the editor opens when the service emits profileReceived and
// onProfileReceived takes the profile over.
void ProfileController::editProfile(const QString &name)
{
    m_profileService->editProfile(name);
}

// The selected profile of the editor is not touched by this.
void ProfileController::deleteProfile(const QString &name)
{
    m_profileService->deleteProfile(name);
}

// Ends the editing of a profile. Further calls do nothing until another profile is selected.
void ProfileController::cleanupSelectedProfile()
{
    if (!m_selectedProfile)
        return;
    m_selectedProfile->deleteLater();
    // The deletion is deferred, so the pointer is cleared at once; views that read the selection
    // on the signal then find none rather than an object about to vanish.
    m_selectedProfile = nullptr;
    emit selectedProfileChanged();
}

// Sends a new profile to the service. The selection is dropped only when the callback reports
// success, so after a failure the profile is still in the editor. Without a callback the selection
// stays in either case.
void ProfileController::createProfile(data::profile::Profile *profile, util::ui::Callback *callback)
{
    // Connected before the request is made, so a success reported during the call is not missed.
    if (callback)
        connect(callback, &util::ui::Callback::success, this, &ProfileController::cleanupSelectedProfile);
    m_profileService->createProfile(profile, callback);
}

// Treats the callback and the selection as createProfile does, but for a profile the service
// already knows.
void ProfileController::updateProfile(data::profile::Profile *profile, util::ui::Callback *callback)
{
    if (callback)
        connect(callback, &util::ui::Callback::success, this, &ProfileController::cleanupSelectedProfile);
    m_profileService->updateProfile(profile, callback);
}

// Returns one sample action per kind the editor offers. They are built at the first call and
// reused afterwards, so frequent calls from the views create no new objects.
QVariant ProfileController::actionTemplates()
{
    using A = data::profile::AbstractProfileAction;
    if (m_actionTemplates.isEmpty()) {
        // The order of the kinds here is the order in which the views receive the templates.
        for (int type : {A::ChangeFollowMe, A::SetGsmMode, A::QueueLogin, A::QueueLogout, A::QueuePause,
                         A::QueueUnpause, A::SetLocation, A::UnsetLocation, A::MuteGroup, A::UnmuteGroup,
                         A::SetOutboundRoute, A::SetRedirectNumber, A::UnsetRedirect})
            m_actionTemplates << data::profile::createProfileAction(type, account());
    }
    return QVariant::fromValue(m_actionTemplates);
}

// Returns the triggers that may still be added to the profile. The time trigger is always among
// them, as a profile can have several; the in-call trigger is offered only to a profile that does
// not have one yet. A null profile gets the time trigger alone.
QVariant ProfileController::triggerTemplates(data::profile::Profile *profile)
{
    // One pair for the whole process: QML bindings call this often.
    static QPointer<data::profile::AbstractProfileTrigger> timeTemplate;
    // The guarded pointers turn null when the account that owns the templates deletes them, and
    // the next call then makes new ones for the current account.
    static QPointer<data::profile::AbstractProfileTrigger> inCallTemplate;
    if (!timeTemplate)
        timeTemplate = new data::profile::ProfileTimeTrigger(account());
    if (!inCallTemplate)
        inCallTemplate = new data::profile::MsTeamsInCallTrigger(account());
    QList<data::profile::AbstractProfileTrigger *> templates{timeTemplate.data()};
    bool hasInCall = false;
    if (profile) {
        for (const auto &trigger : profile->profileTriggerList()->profileTriggers()) {
            // The type is told by the object's class, not by its name, so a renamed trigger still
            // counts.
            if (qobject_cast<data::profile::MsTeamsInCallTrigger *>(trigger.data()))
                hasInCall = true;
        }
    }
    if (profile && !hasInCall)
        templates << inCallTemplate.data();
    return QVariant::fromValue(templates);
}

// Builds the list of colours at the first call and returns the same list from then on.
const data::profile::StatusColorList *ProfileController::statusColors()
{
    if (!m_colors) {
        m_colors = new data::profile::StatusColorList(account());
        // The entries come from the enum's own keys in their declared order, so a colour added to
        // the enum shows up without a change here. Until getColor and getColorCaption know it, it
        // appears as Green.
        const QMetaEnum keys = QMetaEnum::fromType<data::profile::Profile::StatusColor>();
        for (int i = 0; i < keys.keyCount(); ++i) {
            const auto value = data::profile::Profile::StatusColor(keys.value(i));
            data::profile::StatusColor color;
            color.name = getColorCaption(value);
            color.color = QColor(getColor(value));
            color.colorVal = value;
            m_colors->addStatusColor(color);
        }
    }
    return m_colors;
}

// Built once from the enum, like statusColors. An icon added to the enum also needs its row in the
// table; without one it is listed with the glyph, name and section of Available.
const data::profile::StatusIconList *ProfileController::statusIcons()
{
    if (!m_icons) {
        m_icons = new data::profile::StatusIconList(account());
        const QMetaEnum keys = QMetaEnum::fromType<data::profile::Profile::StatusIcon>();
        for (int i = 0; i < keys.keyCount(); ++i) {
            const auto value = data::profile::Profile::StatusIcon(keys.value(i));
            data::profile::StatusIcon icon;
            icon.icon = getIcon(value);
            icon.iconVal = value;
            icon.section = getIconSection(value);
            icon.name = getIconName(value);
            m_icons->addStatusIcon(icon);
        }
    }
    return m_icons;
}

// Converts a wall time in the selected profile's time zone to the system's local time and formats
// it for the account's clock style. Without a selected profile the text is empty. isAm matters
// only with the 12-hour clock.
QString ProfileController::hourMinuteToLocalTimeFormatted(int hour, int minute, bool isAm) const
{
    if (!m_selectedProfile)
        return QString();
    const bool twelveHourClock = account() && account()->environment() && account()->environment()->amPm();
    // The remainder turns 12 into 0 before the afternoon's twelve hours are added: 12 AM gives 0,
    // 12 PM gives 12 and 3 PM gives 15. Hours outside 1 to 12 are taken as 24-hour values.
    if (twelveHourClock && hour >= 1 && hour <= 12)
        hour = hour % 12 + (isAm ? 0 : 12);
    const QTime time(hour, minute);
    // The offset between two zones can change with the season, so the conversion is made for the
    // current day, and the same hour may read differently at another time of year.
    const QDate today = m_now().date();
    // A profile without a zone of its own uses the system's.
    const QTimeZone zone =
            m_selectedProfile->timeZone().isValid() ? m_selectedProfile->timeZone() : QTimeZone::systemTimeZone();
    QDateTime inZone(today, time, zone);
    if (!inZone.isValid()) {
        // A wall time inside the zone's spring-forward gap: read it with the
        // offset before the gap, which moves it forward by the gap.
        const QDateTime asUtc(today, time, Qt::UTC);
        // Taken a day earlier, so that it is the offset in force before the change. For a gap from
        // 02:00 to 03:00 with offsets +1 and +2, 02:30 minus one hour is 01:30 UTC, which the zone
        // shows as 03:30.
        const int offsetBefore = zone.offsetFromUtc(asUtc.addDays(-1));
        inZone = QDateTime::fromSecsSinceEpoch(asUtc.toSecsSinceEpoch() - offsetBefore, zone);
    }
    // The date is not shown, so a shift past midnight is not visible: 23:30 in UTC reads 00:30 in
    // a system zone one hour ahead.
    const QDateTime local = inZone.toLocalTime();
    // With AP in the format hh counts to twelve, so 15:05 reads "03:05 PM"; without it the same
    // time stays "15:05".
    return local.toString(twelveHourClock ? QStringLiteral("hh:mm AP") : QStringLiteral("hh:mm"));
}

// Returns the hex text of a status colour. statusColors fills its list from it as well.
QString ProfileController::getColor(data::profile::Profile::StatusColor color) const
{
    using P = data::profile::Profile;
    switch (color) {
    case P::Red:
        return QStringLiteral("#d20134");
    case P::Yellow:
        return QStringLiteral("#fbbe2f");
    case P::Blue:
        return QStringLiteral("#7ac0f5");
    case P::Purple: {
        // The theme is looked up in the registry rather than taken from the member, so the call
        // also works before initController. Without a registry or a theme it returns the darker
        // purple.
        const auto theme = registry() && registry()->contains<VesmorTheme>() ? registry()->get<VesmorTheme>()
                                                                             : QSharedPointer<VesmorTheme>();
        return theme && theme->theme() == VesmorTheme::Dark ? QStringLiteral("#ac6fd6") : QStringLiteral("#6a0dad");
    }
    // Green and unknown values share this result, and getColorCaption names them Green to match.
    default:
        return QStringLiteral("#54d074");
    }
}

QString ProfileController::getColorCaption(data::profile::Profile::StatusColor color) const
{
    using P = data::profile::Profile;
    switch (color) {
    case P::Red:
        return tr("Red");
    case P::Yellow:
        return tr("Yellow");
    case P::Blue:
        return tr("Blue");
    case P::Purple:
        return tr("Purple");
    default:
        return tr("Green");
    }
}

QString ProfileController::getIcon(data::profile::Profile::StatusIcon icon) const
{
    return QString::fromLatin1(iconRow(icon).glyph);
}

// Translated at each call, so the text follows the translator installed at that time.
QString ProfileController::getIconName(data::profile::Profile::StatusIcon icon) const
{
    return tr(iconRow(icon).name);
}

// The heading an icon is grouped under: Coffee and Tea, for example, both give the translation of
// "Pause". An icon outside the table gives that of "Available".
QString ProfileController::getIconSection(data::profile::Profile::StatusIcon icon) const
{
    return tr(iconRow(icon).section);
}

} // namespace ui
