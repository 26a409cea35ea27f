#pragma once

#include <QVariant>

class QObject;

namespace data {
class Account;
}

namespace ui {

// The shell reads the account environment's flags by their QML property
// names, so that a flag the environment does not offer reads as the given
// default instead of failing the build of the whole shell.
bool environmentFlag(const data::Account *account, const char *name, bool defaultValue);

// Sets a flag through the environment's invokable setter (for example
// "setShortcutControllerAvailable") or else its writable property; returns
// false when the environment offers neither.
bool setEnvironmentFlag(data::Account *account, const char *property, const char *setter, bool value);

} // namespace ui
