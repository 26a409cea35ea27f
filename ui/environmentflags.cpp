/*
 * Reads and writes boolean flags on the account's environment by name through Qt's meta-object
 * system; without an account or environment, reading gives the default and writing gives false.
 */
#include "environmentflags.h"

#include <QMetaObject>
#include <QMetaProperty>

#include "data/account.h"
#include "data/environment.h"

namespace ui {

bool environmentFlag(const data::Account *account, const char *name, bool defaultValue)
{
    if (!account || !account->environment())
        return defaultValue;
    // A stored false is valid and is returned; only an absent property gives the default.
    const QVariant value = account->environment()->property(name);
    return value.isValid() ? value.toBool() : defaultValue;
}

bool setEnvironmentFlag(data::Account *account, const char *property, const char *setter, bool value)
{
    if (!account || !account->environment())
        return false;
    QObject *environment = account->environment();
    const QMetaObject *meta = environment->metaObject();
    const QByteArray signature = QByteArray(setter) + "(bool)";
    if (meta->indexOfMethod(signature.constData()) >= 0)
        return QMetaObject::invokeMethod(environment, setter, Qt::DirectConnection, Q_ARG(bool, value));
    // Checked first because setProperty on an undeclared name would add a dynamic property, which
    // environmentFlag would then find.
    const int index = meta->indexOfProperty(property);
    if (index >= 0 && meta->property(index).isWritable())
        return environment->setProperty(property, value);
    return false;
}

} // namespace ui
