#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

namespace data {
class Contact;
}

namespace service {

// Initials avatars: a square picture with one or two capital letters on a
// coloured background, drawn from a display name. Used for the own account
// and for contacts, groups and other roster items without a picture.
namespace initialsavatar {

constexpr int Edge = 512;
constexpr int JpegQuality = 50;

// The one or two capital letters drawn for a name.
QString lettersOf(const QString &name);
// The hue taken from the last three characters of a phone number.
int hueOfNumber(const QString &phoneNumber);
// JPEG bytes of the avatar; a hue outside 0..359 picks a random one. With
// a hue in range the result depends only on the arguments. Safe on any
// thread.
QByteArray generateAvatarImage(const QString &name, int hue);
// Gives the contact an avatar from its full name and phone number; a contact
// without a full name gets an empty avatar. Emits avatarChanged either way.
void applyGeneratedAvatar(const QSharedPointer<data::Contact> &contact);

} // namespace initialsavatar

} // namespace service
