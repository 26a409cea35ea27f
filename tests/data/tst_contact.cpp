/*
 * Checks data::Contact on three levels: its text fields and their change signals, the registry
 * that maps avatar ids to picture bytes, and the cache of decoded images with its size limit.
 * Registry and cache are reached through static functions and shared by all contacts, so init()
 * empties the registry before each test. setAvatar() derives an id from the bytes and registers
 * the picture under it, and contacts with equal pictures share that entry until the last of them
 * lets go. Rows from a database are imitated with records built in memory.
 */
#include <QAtomicInt>
#include <QImage>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <QThreadPool>

#include "data/contact.h"
#include "data/contacts/clientstate.h"

using namespace data;

namespace {

// Makes one field per map entry. The map is sorted by key, so the fields do not keep the order
// written by the caller and can only be relied on by name.
QSqlRecord record(const QVariantMap &values)
{
    QSqlRecord r;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The field has to be appended first, because setting a value by name does nothing while
        // the record has no such field.
        r.append(QSqlField(it.key(), it.value().metaType()));
        r.setValue(it.key(), it.value());
    }
    return r;
}

// An image whose sizeInBytes() is exactly `bytes` (a multiple of 4).
QImage imageOfSize(qint64 bytes, QRgb fill = 0xff112233)
{
    // One row of ARGB32 pixels takes 4 bytes per pixel and needs no padding, so 4000 bytes become
    // an image 1000 pixels wide. A size that is not a multiple of 4 would be rounded down.
    QImage image(int(bytes / 4), 1, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

} // namespace

class TestContact : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so a picture
    // left registered by one cannot satisfy a lookup in the next.
    void init() { Contact::clearAvatarRegistry(); }

    // The ids are 64-bit FNV-1a hashes written as unsigned decimal numbers. The expected texts are
    // fixed because a change in the calculation would give known pictures different ids.
    void avatarIdIsTheSignExtendedFnvHash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("id");
        QTest::newRow("abc") << QByteArray("abc") << "16654208175385433931";
        // The byte is widened as a signed char, so FF becomes 64 one bits before the XOR and
        // changes the upper half too. Widened as unsigned it would touch only the lowest eight
        // bits and lead to another id.
        QTest::newRow("byte FF flips the upper bits") << QByteArray("\xff", 1) << "5808589858502755950";
        // With no bytes to mix in, the result is the FNV offset basis itself.
        QTest::newRow("empty picture") << QByteArray("") << "14695981039346656037";
    }

    void avatarIdIsTheSignExtendedFnvHash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, id);
        QCOMPARE(Contact::avatarIdOf(bytes), id);
        // An empty picture equals the null one a new contact holds, so
        // setting it registers nothing.
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        contact->setAvatar(bytes);
        // For the empty picture the two ways differ: avatarIdOf() still calculates a hash, but the
        // contact keeps an empty id because nothing was registered.
        QCOMPARE(contact->avatarId(), bytes.isEmpty() ? QString() : id);
        if (!bytes.isEmpty())
            QCOMPARE(Contact::defaultAvatar(id), bytes);
    }

    // Bytes and id have separate signals, and both have to fire once for a new picture and not at
    // all for an equal one.
    void settingAvatarEmitsOnlyOnChange()
    {
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        QSignalSpy avatarSpy(contact.data(), &Contact::avatarChanged);
        QSignalSpy idSpy(contact.data(), &Contact::avatarIdChanged);
        contact->setAvatar("picture");
        contact->setAvatar("picture");
        QCOMPARE(avatarSpy.count(), 1);
        QCOMPARE(idSpy.count(), 1);

        // A null picture clears the id and releases the registration.
        const QString id = contact->avatarId();
        // Going back to null is a change as well, so both counters move from 1 to 2. The id was
        // saved above because the contact no longer has it afterwards.
        contact->setAvatar(QByteArray());
        QCOMPARE(avatarSpy.count(), 2);
        QCOMPARE(idSpy.count(), 2);
        QVERIFY(contact->avatarId().isEmpty());
        QVERIFY(Contact::defaultAvatar(id).isNull());
    }

    // Follows one picture through several owners. The entry has to live as long as at least one
    // contact shows it, and no longer.
    void registryCountsReferencesPerPicture()
    {
        ContactPtr first = Contact::create(QStringLiteral("users/user-1"));
        ContactPtr second = Contact::create(QStringLiteral("users/user-2"));
        first->setAvatar("A");
        second->setAvatar("A");
        const QString idA = first->avatarId();
        QCOMPARE(second->avatarId(), idA);

        // Two contacts hold A. Destroying the first leaves one reference and the picture stays,
        // and destroying the second removes it.
        first.reset();
        QCOMPARE(Contact::defaultAvatar(idA), QByteArray("A"));
        second.reset();
        QVERIFY(Contact::defaultAvatar(idA).isNull());

        // A to B then destroyed leaves no reference; another holder of A keeps it.
        ContactPtr changing = Contact::create(QStringLiteral("users/user-3"));
        ContactPtr keeper = Contact::create(QStringLiteral("users/user-4"));
        changing->setAvatar("A");
        keeper->setAvatar("A");
        // Moves one reference from A to B: A drops from two holders to one, B rises to one. When
        // the contact is destroyed only B is released, so A remains for keeper.
        changing->setAvatar("B");
        const QString idB = changing->avatarId();
        changing.reset();
        QVERIFY(Contact::defaultAvatar(idB).isNull());
        QCOMPARE(Contact::defaultAvatar(idA), QByteArray("A"));
    }

    // Clearing works on the registry alone. A living contact keeps its id although a lookup no
    // longer finds it, and it is later destroyed in that state.
    void clearingTheRegistryDropsEveryPicture()
    {
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        contact->setAvatar("A");
        const QString id = contact->avatarId();
        Contact::clearAvatarRegistry();
        QVERIFY(Contact::defaultAvatar(id).isNull());
        QCOMPARE(contact->avatarId(), id);
        // An id differing from a built-in one in letter case is looked up in
        // the registry and is not there.
        QVERIFY(Contact::defaultAvatar(QStringLiteral("Meta-Logo")).isNull());
    }

    void imageCacheHandsOutCopiesAndKeepsToItsBudget()
    {
        // Asked for at run time so that the sizes below follow the limit when it changes.
        const qint64 budget = Contact::avatarCacheBudget();
        const QImage small = imageOfSize(4000);
        Contact::cacheAvatarImage("small", small);
        QImage copy = Contact::cachedAvatarImage("small");
        QCOMPARE(copy, small);
        // Painting over the returned image must not reach the cached one, which the second lookup
        // confirms.
        copy.fill(0);
        QCOMPARE(Contact::cachedAvatarImage("small"), small);
        QVERIFY(Contact::cachedAvatarImage("absent").isNull());

        // Too big for the whole cache: not cached, and the older image under
        // the key is dropped.
        Contact::cacheAvatarImage("small", imageOfSize(budget + 4));
        QVERIFY(Contact::cachedAvatarImage("small").isNull());

        // Filling beyond the budget evicts the least recently used entry.
        const qint64 third = (budget / 3) / 4 * 4;
        Contact::cacheAvatarImage("a", imageOfSize(third));
        Contact::cacheAvatarImage("b", imageOfSize(third));
        Contact::cacheAvatarImage("c", imageOfSize(third));
        QVERIFY(!Contact::cachedAvatarImage("a").isNull()); // a is now the most recent
        // The lookup above has moved a to the front, leaving b as the one unused for longest. A
        // fourth image does not fit, so b has to make room, not a, which was inserted first.
        Contact::cacheAvatarImage("d", imageOfSize(third));
        QVERIFY(Contact::cachedAvatarImage("b").isNull());
        QVERIFY(!Contact::cachedAvatarImage("a").isNull());
        QVERIFY(!Contact::cachedAvatarImage("d").isNull());
        QVERIFY(Contact::avatarCacheTotalCost() <= budget);
    }

    // Lets eight tasks write and read the same cache at once. After each step the total must be
    // within the budget, not just at the end.
    void imageCacheKeepsToItsBudgetUnderConcurrentTasks()
    {
        const qint64 budget = Contact::avatarCacheBudget();
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        // Failures are counted in atomics and compared on the main thread, because a QtTest macro
        // inside the lambda would only return from the lambda. Both are captured by reference, so
        // they have to outlive the tasks.
        QAtomicInt overBudget = 0;
        QAtomicInt corrupted = 0;
        for (int task = 0; task < 8; ++task) {
            pool.start([task, budget, &overBudget, &corrupted] {
                for (int i = 0; i < 200; ++i) {
                    // Just 40 keys are in use and the tasks start 7 apart, so they overlap: task 0
                    // at i = 7 and task 1 at i = 0 both write key 7.
                    const QByteArray key = QByteArray::number((task * 7 + i) % 40);
                    // Built from task and i, so no two writes share a colour and a mixture of two
                    // images would show up as different end pixels.
                    const QRgb colour = qRgba(task, i % 256, 0, 255);
                    // Sizes run from 1000000 to 1003996 bytes in steps of 4, so replacing an entry
                    // usually changes its cost and the running total has to be corrected.
                    Contact::cacheAvatarImage(key, imageOfSize(1000000 + 4 * ((task * 31 + i) % 1000), colour));
                    // May be null when another task has evicted the key in the meantime, which is
                    // not a failure.
                    const QImage image = Contact::cachedAvatarImage(key);
                    // Whatever task wrote the entry last, the copy is whole.
                    if (!image.isNull() && image.pixel(0, 0) != image.pixel(image.width() - 1, 0))
                        corrupted.ref();
                    if (Contact::avatarCacheTotalCost() > budget)
                        overBudget.ref();
                }
            });
        }
        // Has to come before the counters are read and before they go out of scope, since the
        // tasks still write to them until then.
        pool.waitForDone();
        QCOMPARE(overBudget.loadRelaxed(), 0);
        QCOMPARE(corrupted.loadRelaxed(), 0);
        QVERIFY(Contact::avatarCacheTotalCost() <= budget);
        // Guards against passing with a cache that stores next to nothing. On its own this slot
        // can fill at most 40 keys with about 1 MB each, so a much larger budget would need more
        // keys or bigger images.
        QVERIFY(Contact::avatarCacheTotalCost() > budget / 2);
    }

    void textSettersEmitOnlyOnChange()
    {
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        QSignalSpy spy(contact.data(), &Contact::fullNameChanged);
        contact->setFullName(QStringLiteral("Anna"));
        contact->setFullName(QStringLiteral("Anna"));
        QCOMPARE(spy.count(), 1);
        // Null and empty count as equal.
        QSignalSpy faxSpy(contact.data(), &Contact::faxNumberChanged);
        // A new contact has a null fax number. Setting an empty one is therefore no change and
        // stays silent.
        contact->setFaxNumber(QStringLiteral(""));
        QCOMPARE(faxSpy.count(), 0);
    }

    // Only the exact text "-1" stands for no device. The value is not read as a number with a
    // sign, so "-2" counts as a fax number like any other text.
    void faxDevice_data()
    {
        QTest::addColumn<QString>("fax");
        QTest::addColumn<bool>("hasFaxDevice");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no device marker") << "-1" << false;
        QTest::newRow("number") << "0301234" << true;
        QTest::newRow("other negative") << "-2" << true;
    }

    void faxDevice()
    {
        QFETCH(QString, fax);
        QFETCH(bool, hasFaxDevice);
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        contact->setFaxNumber(fax);
        QCOMPARE(contact->hasFaxDevice(), hasFaxDevice);
    }

    // The text given to create() serves as both id and name until a name is set. The other fields
    // start empty, and the time stamp is invalid rather than zero.
    void newContactAndPhoneNumbers()
    {
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-9"));
        QCOMPARE(contact->id(), QStringLiteral("users/user-9"));
        QCOMPARE(contact->name(), QStringLiteral("users/user-9"));
        QVERIFY(contact->avatar().isNull());
        QVERIFY(!contact->updateTimestamp().isValid());
        QVERIFY(!contact->parent());
        contact->setMobileNumber(QStringLiteral("0171"));
        // The list keeps its three places even when numbers are missing, with the mobile number in
        // the middle, so callers can go by position.
        QCOMPARE(contact->phoneNumbers(), QStringList({QString(), QStringLiteral("0171"), QString()}));
    }

    void updateFromRecordAppliesTheRow_data()
    {
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("plain name") << "users/user-2"
                                    << "users/user-2";
        // A name in the form of a chat address is not taken over, and the contact stays with the
        // one it was created with.
        QTest::newRow("chat address keeps the name") << "anna@example.org"
                                                     << "users/user-1";
    }

    void updateFromRecordAppliesTheRow()
    {
        QFETCH(QString, rowName);
        QFETCH(QString, expectedName);
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        // The record below has no organisation column, so this value has to come through the
        // update untouched.
        contact->setOrganisation(QStringLiteral("Org"));
        contact->updateFromRecord(record({{"display_name", "Anna"},
                                          {"avatar", QByteArray("pic")},
                                          {"extension", "201"},
                                          {"fax_number", "-1"},
                                          {"mobile_number", "0171"},
                                          {"home_number", "030"},
                                          {"email", "anna@example.org"},
                                          {"name", rowName}}));
        QCOMPARE(contact->fullName(), QStringLiteral("Anna"));
        QCOMPARE(contact->avatarId(), Contact::avatarIdOf("pic"));
        QCOMPARE(contact->phoneNumber(), QStringLiteral("201"));
        // The marker for no fax device is stored as it stands. Its meaning is applied later by
        // hasFaxDevice(), not while the row is read.
        QCOMPARE(contact->faxNumber(), QStringLiteral("-1"));
        QCOMPARE(contact->mobileNumber(), QStringLiteral("0171"));
        QCOMPARE(contact->homeNumber(), QStringLiteral("030"));
        QCOMPARE(contact->email(), QStringLiteral("anna@example.org"));
        QCOMPARE(contact->name(), expectedName);
        QCOMPARE(contact->organisation(), QStringLiteral("Org"));
    }

    // For the fields that are read from a row, a missing column acts like an empty value, so an
    // incomplete query wipes them. That includes the name, which is announced once.
    void updateFromRecordWithoutColumnsClearsFields()
    {
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        contact->setFullName(QStringLiteral("Anna"));
        contact->setAvatar("pic");
        QSignalSpy nameSpy(contact.data(), &Contact::nameChanged);
        contact->updateFromRecord(QSqlRecord());
        QVERIFY(contact->fullName().isEmpty());
        QVERIFY(contact->avatarId().isEmpty());
        QVERIFY(contact->name().isEmpty());
        QCOMPARE(nameSpy.count(), 1);
    }

    // The texts many contacts leave empty: each one is held on its own,
    // cleared alone and announced once per change.
    void textsAreHeldApart_data()
    {
        QTest::addColumn<QByteArray>("property");
        for (const char *name :
             {"firstName", "lastName", "mobileNumber", "homeNumber", "faxNumber", "email", "organisation"})
            QTest::newRow(name) << QByteArray(name);
    }

    // Works through the meta-object so that one body serves all rows. A misspelt property name
    // yields an invalid property whose write() returns false, and the checks fail.
    void textsAreHeldApart()
    {
        QFETCH(QByteArray, property);
        // Two more names than there are rows: fullName and phoneNumber are filled and compared as
        // neighbours but are not cleared themselves.
        const QList<QByteArray> names{"fullName",   "firstName", "lastName", "phoneNumber", "mobileNumber",
                                      "homeNumber", "faxNumber", "email",    "organisation"};
        const ContactPtr contact = Contact::create(QStringLiteral("users/user-1"));
        const QMetaObject *meta = contact->metaObject();
        const QMetaProperty changed = meta->property(meta->indexOfProperty(property));
        // Listens to the notify signal of the property under test alone, so a signal sent for a
        // neighbouring field would not be mistaken for its own.
        QSignalSpy spy(contact.data(), changed.notifySignal());

        // Nothing to clear on a new contact.
        QVERIFY(changed.write(contact.data(), QString()));
        QVERIFY(changed.write(contact.data(), QStringLiteral("")));
        QCOMPARE(spy.count(), 0);

        // Each field gets a text made from its own name, so a value stored in the wrong place can
        // be recognised. Nine writes have to raise the spy by just one.
        for (const QByteArray &name : names)
            QVERIFY(meta->property(meta->indexOfProperty(name))
                            .write(contact.data(), QString::fromLatin1(name + "-text")));
        QCOMPARE(spy.count(), 1);
        contact->setAvatar("pic");
        // The first round clears the field and brings the count to 2, the second finds it empty
        // already and must leave the count there.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(changed.write(contact.data(), QString()));
            QCOMPARE(spy.count(), 2);
        }
        for (const QByteArray &name : names) {
            const QString held = meta->property(meta->indexOfProperty(name)).read(contact.data()).toString();
            // Just the property of this row may be empty. The other eight have to hold their own
            // text still, and the avatar compared below must not have moved either.
            QCOMPARE(held, name == property ? QString() : QString::fromLatin1(name + "-text"));
        }
        QCOMPARE(contact->avatar(), QByteArray("pic"));
        QCOMPARE(contact->avatarId(), Contact::avatarIdOf("pic"));
    }

    // A new state starts as Offline, so the first call is a real change and the second is not.
    void clientStateEmitsOnlyOnChange()
    {
        const ClientStatePtr state = ClientState::create();
        QCOMPARE(state->type(), ClientState::Offline);
        QSignalSpy spy(state.data(), &ClientState::typeChanged);
        state->setType(ClientState::AvailableOnWeb);
        state->setType(ClientState::AvailableOnWeb);
        QCOMPARE(spy.count(), 1);
    }
};

// No window system is needed, as QImage works without a GUI application object. Code that used
// QPixmap here would need the other main macro.
QTEST_GUILESS_MAIN(TestContact)
#include "tst_contact.moc"
