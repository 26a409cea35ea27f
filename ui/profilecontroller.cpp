/*
 * Gives the roster views the look of a status and passes the user's changes of status text and
 * profile on to the contact service. The two slots need initController to have run, since it
 * fetches that service. The colour, caption and icon getters work without it: they rest on fixed
 * values, the icon table and, for Purple, the theme found in the registry at that moment.
 */
#include "ui/profilecontroller.h"

#include "service/contactservice.h"
#include "service/registry.h"
#include "ui/vesmortheme.h"

namespace ui {

namespace {

// One icon of the table: what is drawn and what it is called.
struct IconRow
{
    const char *glyph;
    // Untranslated source text, only marked for translation here; getIconName translates it when
    // asked.
    const char *name;
};

// Indexed by the icon's value minus one.
constexpr IconRow kIcons[] = {
    {"radio_button_unchecked", QT_TRANSLATE_NOOP("ui::ProfileController", "Available")},
    {"home", QT_TRANSLATE_NOOP("ui::ProfileController", "Homeoffice")},
    {"construction", QT_TRANSLATE_NOOP("ui::ProfileController", "Hard working")},
    {"block", QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd")},
    {"remove_circle", QT_TRANSLATE_NOOP("ui::ProfileController", "Dnd alternative")},
    {"group", QT_TRANSLATE_NOOP("ui::ProfileController", "Meeting")},
    {"free_breakfast", QT_TRANSLATE_NOOP("ui::ProfileController", "Coffee")},
    {"emoji_food_beverage", QT_TRANSLATE_NOOP("ui::ProfileController", "Tea")},
    {"smoking_rooms", QT_TRANSLATE_NOOP("ui::ProfileController", "Smoking")},
    {"dinner_dining", QT_TRANSLATE_NOOP("ui::ProfileController", "Dining")},
    {"pause_circle", QT_TRANSLATE_NOOP("ui::ProfileController", "Pause")},
    {"restaurant", QT_TRANSLATE_NOOP("ui::ProfileController", "Lunch")},
    {"event", QT_TRANSLATE_NOOP("ui::ProfileController", "Calendar")},
    {"query_builder", QT_TRANSLATE_NOOP("ui::ProfileController", "Clock")},
    {"shopping_cart", QT_TRANSLATE_NOOP("ui::ProfileController", "Shopping")},
    {"beach_access", QT_TRANSLATE_NOOP("ui::ProfileController", "Beach")},
    {"terrain", QT_TRANSLATE_NOOP("ui::ProfileController", "Nature")},
    {"bedtime", QT_TRANSLATE_NOOP("ui::ProfileController", "Moon")},
    {"child_friendly", QT_TRANSLATE_NOOP("ui::ProfileController", "Stroller")},
    {"sick", QT_TRANSLATE_NOOP("ui::ProfileController", "Sick")},
    {"commute", QT_TRANSLATE_NOOP("ui::ProfileController", "Commute")},
    {"directions_walk", QT_TRANSLATE_NOOP("ui::ProfileController", "Walking")},
    {"directions_car", QT_TRANSLATE_NOOP("ui::ProfileController", "Car")},
    {"directions_bus", QT_TRANSLATE_NOOP("ui::ProfileController", "Bus")},
    {"directions_train", QT_TRANSLATE_NOOP("ui::ProfileController", "Train")},
    {"two_wheeler", QT_TRANSLATE_NOOP("ui::ProfileController", "Motorbike")},
    {"directions_bike", QT_TRANSLATE_NOOP("ui::ProfileController", "Bike")},
    {"flight", QT_TRANSLATE_NOOP("ui::ProfileController", "Plane")},
    {"task_alt", QT_TRANSLATE_NOOP("ui::ProfileController", "Checkmark")},
    {"help_outline", QT_TRANSLATE_NOOP("ui::ProfileController", "Help")},
    {"highlight_off", QT_TRANSLATE_NOOP("ui::ProfileController", "Cross")},
    {"error_outline", QT_TRANSLATE_NOOP("ui::ProfileController", "Exclamationmark")},
    {"where_to_vote", QT_TRANSLATE_NOOP("ui::ProfileController", "Pin")},
    {"anchor", QT_TRANSLATE_NOOP("ui::ProfileController", "Anchor")},
};

// Finds the row of an icon and never reads outside the table. Value 2 gives index 1, "home"; with
// 34 rows, values such as 0 or 35 fall back to the first row, Available.
const IconRow &iconRow(data::profile::Profile::StatusIcon icon)
{
    const int index = int(icon) - 1;
    return kIcons[index >= 0 && index < int(std::size(kIcons)) ? index : 0];
}

} // namespace

ProfileController::ProfileController() = default;
ProfileController::~ProfileController() = default;

// Must run before changeStatusText or changeProfile, which use the service without a check.
void ProfileController::initController()
{
    m_contactService = registry()->get<service::ContactService>();
}

void ProfileController::changeStatusText(const QString &status)
{
    m_contactService->changeStatusText(status);
}

void ProfileController::changeProfile(const QString &name)
{
    m_contactService->changeProfile(name);
}

// Maps a status colour to its hex text. Only Purple has two shades, the lighter one for the dark
// theme.
QString ProfileController::getColor(data::profile::Profile::StatusColor color) const
{
    using P = data::profile::Profile;
    switch (color) {
    case P::Red: return QStringLiteral("#d20134");
    case P::Yellow: return QStringLiteral("#fbbe2f");
    case P::Blue: return QStringLiteral("#7ac0f5");
    case P::Purple: {
        // Both the registry and the theme may be absent; the call then returns the darker purple,
        // as for a theme other than Dark.
        const auto theme = registry() && registry()->contains<VesmorTheme>() ? registry()->get<VesmorTheme>()
                                                                           : QSharedPointer<VesmorTheme>();
        return theme && theme->theme() == VesmorTheme::Dark ? QStringLiteral("#ac6fd6") : QStringLiteral("#6a0dad");
    }
    // Green has no case of its own: it and unknown values end here, and getColorCaption falls back
    // in the same way, so colour and caption agree.
    default: return QStringLiteral("#54d074");
    }
}

QString ProfileController::getColorCaption(data::profile::Profile::StatusColor color) const
{
    using P = data::profile::Profile;
    switch (color) {
    case P::Red: return tr("Red");
    case P::Yellow: return tr("Yellow");
    case P::Blue: return tr("Blue");
    case P::Purple: return tr("Purple");
    default: return tr("Green");
    }
}

QString ProfileController::getIcon(data::profile::Profile::StatusIcon icon) const
{
    return QString::fromLatin1(iconRow(icon).glyph);
}

QString ProfileController::getIconName(data::profile::Profile::StatusIcon icon) const
{
    // The lookup works because the table marks its texts with this class's name as context, the
    // one tr uses. A row marked with another context would stay untranslated.
    return tr(iconRow(icon).name);
}

} // namespace ui
