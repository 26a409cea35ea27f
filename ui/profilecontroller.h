#pragma once

#include <QString>

#include "data/profile/profile.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class ContactService;
}

namespace ui {

// The status profiles' controller as the roster views use it: the user's
// active profile and status text, and the colour and glyph of a status.
class ProfileController : public AbstractController
{
    Q_OBJECT
public:
    ProfileController();
    ~ProfileController() override;

    // "#rrggbb" of the colour; any other value counts as Green. Purple
    // follows the theme at the time of the call.
    Q_INVOKABLE QString getColor(data::profile::Profile::StatusColor color) const;
    Q_INVOKABLE QString getColorCaption(data::profile::Profile::StatusColor color) const;
    // The Material Icons glyph name; any other value counts as Available.
    Q_INVOKABLE QString getIcon(data::profile::Profile::StatusIcon icon) const;
    Q_INVOKABLE QString getIconName(data::profile::Profile::StatusIcon icon) const;

public slots:
    void initController() override;
    void changeStatusText(const QString &status);
    void changeProfile(const QString &name);

private:
    util::ServiceRef<service::ContactService> m_contactService;
};

} // namespace ui
