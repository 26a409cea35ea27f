/*
 * Draws square JPEG pictures with a name's initials on a coloured ground and puts them on
 * contacts. applyGeneratedAvatar passes the contact's full name and a hue taken from its phone
 * number to generateAvatarImage, which gets its text from lettersOf.
 */
#include "service/initialsavatar.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>

#include "data/contact.h"
#include "util/random.h"

// The category name is the one IdentityService logs under, so a single logging rule controls both.
Q_LOGGING_CATEGORY(lcInitialsAvatar, "service.IdentityService")

namespace service::initialsavatar {

QString lettersOf(const QString &name)
{
    // Punctuation, brackets and the characters from '+' to '=' (digits
    // included) never become letters.
    static const QRegularExpression strip(QStringLiteral(R"([!@#$%^&*\[\]{}()_`~?>"'|\\+-=]+)"));
    QString cleaned = name;
    cleaned.remove(strip);
    cleaned = cleaned.simplified();
    // A name made up only of stripped characters is used as it stands: "123" gives "12".
    const QString source = cleaned.isEmpty() ? name : cleaned;

    QString letters;
    if (source.size() <= 2) {
        letters = source;
    } else {
        // The first two words count, not the last: "Anna Maria Berg" gives "AM", while the single
        // word "Anna" gives "AN".
        const QStringList parts = source.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (parts.size() == 1)
            letters = parts.first().left(2);
        else
            letters = parts.at(0).left(1) + parts.at(1).left(1);
    }
    return letters.toUpper();
}

// The last three digits are wrapped into the colour circle: a number ending in 725 gives 725 % 360
// = 5. Text that is not a number gives 0.
int hueOfNumber(const QString &phoneNumber)
{
    QString digits;
    if (phoneNumber.size() >= 3)
        digits = phoneNumber.right(3);
    else if (phoneNumber.size() == 2)
        digits = phoneNumber.left(1);
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value % 360 : 0;
}

QByteArray generateAvatarImage(const QString &name, int hue)
{
    qCDebug(lcInitialsAvatar) << "generating avatar image for" << name;
    const QString letters = lettersOf(name);
    // The cast turns a negative hue into a very large number, so one test catches both ends of the
    // range; passing -1 picks a random hue.
    if (unsigned(hue) > 359u)
        hue = util::randomInt(0, 359);

    QImage image(Edge, Edge, QImage::Format_RGB32);
    image.fill(QColor::fromHsl(hue, 128, 90, 255));
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::white);
        QFont font(QStringLiteral("Monospace"));
        font.setPointSize(205);
        font.setWeight(QFont::Light);
        font.setItalic(false);
        font.setStyleStrategy(QFont::PreferQuality);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, letters);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", JpegQuality);
    return bytes;
}

void applyGeneratedAvatar(const QSharedPointer<data::Contact> &contact)
{
    if (!contact)
        return;
    // A contact without a full name gets empty avatar data, not a picture.
    const QString fullName = contact->fullName();
    const QByteArray avatar =
            fullName.isEmpty() ? QByteArray("") : generateAvatarImage(fullName, hueOfNumber(contact->phoneNumber()));
    // setAvatar announces a change itself; an unchanged avatar is announced
    // here, so that every call ends in exactly one avatarChanged.
    const bool unchanged = contact->avatar() == avatar;
    contact->setAvatar(avatar);
    if (unchanged)
        emit contact->avatarChanged();
}

} // namespace service::initialsavatar
