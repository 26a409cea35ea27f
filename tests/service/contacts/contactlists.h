#pragma once

#include <QString>
#include <QStringList>

#include "contact.pb.h"

// The signed-in user's contact folders as the tests' contact lists name them,
// and the helper that puts a folder with its contacts into a list.
namespace contactlists {

inline const QString kFavorites = QStringLiteral("users/user-42/contactlist/favorites");
inline const QString kGroupFolder = QStringLiteral("users/user-42/contactlist/group-3");
inline const QString kRoleFolder = QStringLiteral("users/user-42/contactlist/role-1");
inline const QString kColleagues = QStringLiteral("users/user-42/contactlist/colleagues");

inline void addFolder(vx::proto::contact::ContactList &list, const QString &name, const QString &displayName,
                      const QStringList &contacts)
{
    auto *folder = list.add_contactfolders();
    folder->set_name(name.toStdString());
    folder->set_displayname(displayName.toStdString());
    for (const QString &c : contacts)
        folder->add_contactitems()->set_contact(c.toStdString());
}

} // namespace contactlists
