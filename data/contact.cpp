/*
 * Holds a contact's data, signals real changes, and keeps two process-wide stores for avatars.
 * Some fields live in a details block that is created with the first value worth storing.
 * setAvatar() registers the picture's bytes under a hash of their content, defaultAvatar() finds
 * them again by that id, and the destructor gives up the contact's share. The other store caches
 * images up to a byte budget. Each store has its own mutex, held during every access to it.
 */
#include "contact.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QSqlRecord>

#include "recordcolumns.h"

namespace data {

namespace {

// One picture shared by the contacts whose bytes give the same id. The count is the number of
// registrations still open; the entry goes when it falls to zero.
struct AvatarEntry
{
    QByteArray bytes;
    int refCount = 0;
};

struct AvatarRegistry
{
    QMutex mutex;
    QHash<QString, AvatarEntry> entries;
};

struct AvatarImageCache
{
    QMutex mutex;
    // The limit is in bytes, not images, because cacheAvatarImage() passes each image's size as
    // its cost.
    QCache<QByteArray, QImage> images{int(Contact::avatarCacheBudget())};
};

// Function-local statics: created on first use from any thread, kept until
// the process ends.
AvatarRegistry &avatarRegistry()
{
    static AvatarRegistry registry;
    return registry;
}

AvatarImageCache &avatarImageCache()
{
    static AvatarImageCache cache;
    return cache;
}

QString builtInAvatarResource(const QString &avatarId)
{
    if (avatarId == QLatin1StringView("light-person-icon"))
        return QStringLiteral(":/theme/light-person-icon.png");
    if (avatarId == QLatin1StringView("dark-person-icon"))
        return QStringLiteral(":/theme/dark-person-icon.png");
    if (avatarId == QLatin1StringView("outboundrule-avatar"))
        return QStringLiteral(":/theme/outboundrule-avatar.png");
    if (avatarId == QLatin1StringView("ai-vesmor"))
        return QStringLiteral(":/theme/ai-vesmor.png");
    if (avatarId == QLatin1StringView("meta-logo"))
        return QStringLiteral(":/theme/meta_logo.png");
    // An empty path tells defaultAvatar() that the id is not built in and that the registry has to
    // be searched.
    return QString();
}

// Stores text and reports whether it changed; null and empty count as equal.
bool assign(QString &field, const QString &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void keepCppOwnership(QObject *object)
{
    // An object without a parent that an invokable method returns to QML would otherwise pass to
    // the engine, whose collector could delete it while C++ still holds it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

Contact::Contact(const QString &name) : QObject(nullptr), m_id(name), m_name(name)
{
    keepCppOwnership(this);
}

// The tag parameter selects this overload, which differs from the other in leaving out the
// ownership mark.
Contact::Contact(const QString &name, LeftUnmarkedForQml) : QObject(nullptr), m_id(name), m_name(name) {}

Contact::~Contact()
{
    if (m_details && !m_details->avatarId.isEmpty())
        releaseAvatar(m_details->avatarId);
}

ContactPtr Contact::create(const QString &name)
{
    return ContactPtr(new Contact(name));
}

bool Contact::hasFaxDevice() const
{
    const QString fax = faxNumber();
    // The text "-1" means no fax device, just as an empty number does.
    return !fax.isEmpty() && fax != QLatin1StringView("-1");
}

Contact::Details &Contact::details()
{
    // Any call creates the block, so code that has nothing to store tests m_details first, as the
    // setters below do.
    if (!m_details)
        m_details = std::make_unique<Details>();
    return *m_details;
}

// The pointer to member lets one helper serve the text fields of the block. Clearing the email of
// a contact without details returns false and allocates nothing; setting one creates the block and
// returns true, upon which the setter emits its signal.
bool Contact::assignDetail(QString Details::*field, const QString &value)
{
    if (!m_details && value.isEmpty())
        return false;
    return assign(details().*field, value);
}

void Contact::setUpdateTimestamp(const QDateTime &time)
{
    if (!m_details && time.isNull())
        return;
    details().updateTimestamp = time;
}

void Contact::setId(const QString &id)
{
    if (assign(m_id, id))
        emit idChanged();
}

void Contact::setFullName(const QString &fullName)
{
    if (assign(m_fullName, fullName))
        emit fullNameChanged();
}

void Contact::setFirstName(const QString &firstName)
{
    if (assignDetail(&Details::firstName, firstName))
        emit firstNameChanged();
}

void Contact::setLastName(const QString &lastName)
{
    if (assignDetail(&Details::lastName, lastName))
        emit lastNameChanged();
}

void Contact::setPhoneNumber(const QString &phoneNumber)
{
    if (assign(m_phoneNumber, phoneNumber))
        emit phoneNumberChanged();
}

void Contact::setMobileNumber(const QString &mobileNumber)
{
    if (assignDetail(&Details::mobileNumber, mobileNumber))
        emit mobileNumberChanged();
}

void Contact::setHomeNumber(const QString &homeNumber)
{
    if (assignDetail(&Details::homeNumber, homeNumber))
        emit homeNumberChanged();
}

void Contact::setFaxNumber(const QString &faxNumber)
{
    if (assignDetail(&Details::faxNumber, faxNumber))
        emit faxNumberChanged();
}

void Contact::setEmail(const QString &email)
{
    if (assignDetail(&Details::email, email))
        emit emailChanged();
}

void Contact::setOrganisation(const QString &organisation)
{
    if (assignDetail(&Details::organisation, organisation))
        emit organisationChanged();
}

void Contact::setName(const QString &name)
{
    if (assign(m_name, name))
        emit nameChanged();
}

void Contact::setAvatar(const QByteArray &avatar)
{
    // Equal bytes keep their registration and emit nothing. Null and empty arrays compare as equal
    // here.
    if (avatar == this->avatar())
        return;
    Details &held = details();
    // The new bytes have to be stored before registerAvatar() runs, since it reads them back from
    // the contact. The old id is released before it is overwritten, or its count would never fall.
    held.avatar = avatar;
    if (!held.avatarId.isEmpty())
        releaseAvatar(held.avatarId);
    // Null bytes stand for no avatar: the id becomes empty, and the destructor then has nothing to
    // release.
    held.avatarId = held.avatar.isNull() ? QString() : registerAvatar(this);
    // Both signals wait until bytes and id are set, so a receiver of either one sees a matching
    // pair.
    emit avatarChanged();
    emit avatarIdChanged();
}

QStringList Contact::phoneNumbers() const
{
    // A missing number stays in the list as empty text, so the three positions keep their meaning.
    return {m_phoneNumber, mobileNumber(), homeNumber()};
}

QString Contact::avatarIdOf(const QByteArray &bytes)
{
    // An FNV-1a style hash: xor with the byte, then multiply. Equal bytes give equal ids, which is
    // what lets contacts share an entry. The byte 0x80, for instance, is -128 and enters as
    // 0xFFFFFFFFFFFFFF80; widening it without the sign would change the ids of such pictures.
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        // The byte widened with its sign: 0x80..0xFF flip the upper bits too.
        hash ^= quint64(qint64(static_cast<signed char>(byte)));
        // The unsigned product wraps at 64 bits, which the language defines, so the id is the same
        // on each platform.
        hash *= 1099511628211ULL;
    }
    return QString::number(hash);
}

QString Contact::registerAvatar(Contact *contact)
{
    const QByteArray bytes = contact->avatar();
    const QString id = avatarIdOf(bytes);
    // The contact releases the id it holds in its destructor (its avatarId),
    // so each registration is ended exactly once.
    AvatarRegistry &registry = avatarRegistry();
    QMutexLocker locker(&registry.mutex);
    // The operator creates a missing entry with count 0, by which the next test recognises it as
    // new. A second contact with the same picture raises the count from 1 to 2 and leaves the
    // bytes alone.
    AvatarEntry &entry = registry.entries[id];
    if (entry.refCount == 0)
        entry.bytes = bytes;
    ++entry.refCount;
    return id;
}

void Contact::releaseAvatar(const QString &avatarId)
{
    AvatarRegistry &registry = avatarRegistry();
    QMutexLocker locker(&registry.mutex);
    const auto it = registry.entries.find(avatarId);
    // A contact may still hold an id whose entry clearAvatarRegistry() has dropped; releasing it
    // then does nothing.
    if (it == registry.entries.end())
        return;
    if (--it->refCount <= 0)
        registry.entries.erase(it);
}

void Contact::clearAvatarRegistry()
{
    AvatarRegistry &registry = avatarRegistry();
    QMutexLocker locker(&registry.mutex);
    registry.entries.clear();
}

QByteArray Contact::defaultAvatar(const QString &avatarId)
{
    const QString resource = builtInAvatarResource(avatarId);
    if (!resource.isEmpty()) {
        QFile file(resource);
        // A resource that cannot be opened gives an empty but non-null array, whereas an id
        // unknown to the registry gives a null one at the end.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("");
        return file.readAll();
    }
    AvatarRegistry &registry = avatarRegistry();
    QMutexLocker locker(&registry.mutex);
    const auto it = registry.entries.constFind(avatarId);
    // The returned array shares the bytes by reference count, so it stays valid after the entry is
    // erased.
    return it == registry.entries.constEnd() ? QByteArray() : it->bytes;
}

QImage Contact::cachedAvatarImage(const QByteArray &key)
{
    AvatarImageCache &cache = avatarImageCache();
    // The lookup also marks the entry as recently used, so even reading changes the cache and
    // needs the lock. The pointer it gives is valid only until an eviction, hence the copy is made
    // before the lock ends.
    QMutexLocker locker(&cache.mutex);
    const QImage *image = cache.images.object(key);
    // A deep copy: the caller never shares pixel data with the cache.
    return image ? image->copy() : QImage();
}

void Contact::cacheAvatarImage(const QByteArray &key, const QImage &image)
{
    const qint64 cost = image.sizeInBytes();
    AvatarImageCache &cache = avatarImageCache();
    QMutexLocker locker(&cache.mutex);
    // An image larger than the whole budget cannot be kept. The entry under its key goes too, so
    // that no earlier picture is served in its place, and the deep copy below is spared.
    if (cost > avatarCacheBudget()) {
        cache.images.remove(key);
        return;
    }
    // QCache evicts least recently used entries down to budget - cost and
    // replaces an existing entry under the key.
    cache.images.insert(key, new QImage(image.copy()), cost);
}

qint64 Contact::avatarCacheTotalCost()
{
    AvatarImageCache &cache = avatarImageCache();
    QMutexLocker locker(&cache.mutex);
    return cache.images.totalCost();
}

void Contact::updateFromRecord(const QSqlRecord &record)
{
    // The values go through the setters, so a record equal to the present data emits no signal,
    // and an empty value clears its field.
    const RecordColumns columns(record);
    setFullName(columns.value(QStringLiteral("display_name")).toString());
    setAvatar(columns.value(QStringLiteral("avatar")).toByteArray());
    setPhoneNumber(columns.value(QStringLiteral("extension")).toString());
    setFaxNumber(columns.value(QStringLiteral("fax_number")).toString());
    setMobileNumber(columns.value(QStringLiteral("mobile_number")).toString());
    setHomeNumber(columns.value(QStringLiteral("home_number")).toString());
    setEmail(columns.value(QStringLiteral("email")).toString());
    const QString name = columns.value(QStringLiteral("name")).toString();
    // A name with an @ leaves the present one in place: "12" is taken over, "12@host" is not. The
    // contact's id is not touched in either case.
    if (!name.contains(QLatin1Char('@')))
        setName(name);
}

} // namespace data
