/*
 * Builds small solid-colour pictures in memory, gives them to contacts and checks what the avatar
 * provider delivers for their ids. The path is the same in most tests: encode the bytes, register
 * them for an id, request that id at a size, then inspect the returned image. Requests use a new
 * provider each time, so what carries over between them is held by data::Contact, whose static
 * cache the tests also read and overwrite directly. The last test leaves out the helper and lets
 * QML Image elements do the asking.
 */
#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QtTest>

#include "data/contact.h"
#include "ui/avatar/avatarimageprovider.h"

using ui::avatar::AvatarImageProvider;

namespace {

QByteArray encoded(int width, int height, QColor color, const char *format = "PNG")
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes straight into bytes, and it must be open for writing before the image is
    // saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// What the provider delivers for the id at the size, through its response.
QImage request(const QString &id, const QSize &size)
{
    // A provider per call means that a repeated request can only be answered from state kept
    // outside the provider. It is declared before the response, so it is destroyed after it.
    AvatarImageProvider provider;
    QScopedPointer<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    // The request is already running here; wait() turns the event loop until the signal arrives.
    // After 10 seconds without it the caller gets a null image, whose size fails the comparisons.
    QSignalSpy finished(response.data(), &QQuickImageResponse::finished);
    if (!finished.wait(10000))
        return {};
    // The caller owns the factory that textureFactory() returns, hence the scoped pointer.
    QScopedPointer<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

// Rebuilds the cache key: the id, then width and height in decimal with nothing between. Id "ab"
// at 30 by 30 gives "ab3030", at (-1, -1) "ab-1-1". It has to match the provider's own key, or the
// cache checks look in the wrong place.
QByteArray keyOf(const QString &id, QSize size)
{
    return id.toUtf8() + QByteArray::number(size.width()) + QByteArray::number(size.height());
}

} // namespace

class TestAvatarImageProvider : public QObject
{
    Q_OBJECT

private:
    // Holds the registered avatars for the test's life.
    QList<data::ContactPtr> m_contacts;

    // Gives the bytes to a new contact and returns the avatar id that the contact then reports.
    // The list size serves as a running number, users/user-0, users/user-1 and so on, and is read
    // before the append, so paths do not repeat.
    QString registered(const QByteArray &bytes)
    {
        const data::ContactPtr contact = data::Contact::create(QStringLiteral("users/user-%1").arg(m_contacts.size()));
        contact->setAvatar(bytes);
        m_contacts << contact;
        return contact->avatarId();
    }

private slots:
    void scaledAndRounded_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("large square is reduced")
                << QSize(400, 400) << QSize(30, 30) << QSize(30, 30) << QByteArray("PNG");
        // The tighter side sets the factor: 30/100 is below 30/50, so 100 by 50 becomes 30 by 15,
        // not a cropped or stretched square.
        QTest::newRow("wide picture keeps its ratio")
                << QSize(100, 50) << QSize(30, 30) << QSize(30, 15) << QByteArray("PNG");
        QTest::newRow("small picture is enlarged")
                << QSize(16, 16) << QSize(30, 30) << QSize(30, 30) << QByteArray("PNG");
        // JPEGs larger than four times the size are decoded reduced.
        QTest::newRow("large JPEG is reduced")
                << QSize(512, 512) << QSize(50, 50) << QSize(50, 50) << QByteArray("JPEG");
        // Here 30/600 decides, so 600 by 200 becomes 30 by 10; the next row is the same case
        // turned upright.
        QTest::newRow("wide JPEG keeps its ratio")
                << QSize(600, 200) << QSize(30, 30) << QSize(30, 10) << QByteArray("JPEG");
        QTest::newRow("tall JPEG keeps its ratio")
                << QSize(200, 600) << QSize(30, 30) << QSize(10, 30) << QByteArray("JPEG");
    }

    void scaledAndRounded()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, requested);
        QFETCH(QSize, delivered);
        QFETCH(QByteArray, format);
        const QString id = registered(encoded(natural.width(), natural.height(), Qt::red, format.constData()));
        const QImage image = request(id, requested);
        QCOMPARE(image.size(), delivered);
        // Corners cut with a radius of 10 whatever the size; the middle full
        // (a JPEG's red within its coding loss).
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Two opposite corners stand for all four. The last pixel is taken from the delivered
        // size, which may be narrower than the requested one.
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // Comparing QColor values also compares their colour spec, so the pixel is converted to
        // RGB first.
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2).toRgb();
        if (format == "PNG") {
            QCOMPARE(middle, QColor(Qt::red));
        } else {
            QVERIFY2(middle.red() >= 240 && middle.green() <= 16 && middle.blue() <= 16 && middle.alpha() == 255,
                     qPrintable(middle.name(QColor::HexArgb)));
        }
        // The key holds the requested size, not the delivered one: the 100 by 50 picture is 30 by
        // 15 but cached under 30 by 30.
        QVERIFY(!data::Contact::cachedAvatarImage(keyOf(id, requested)).isNull());
    }

    void sizesWithoutScaling()
    {
        // Unequal sides make swapped width and height show up in the size checks.
        const QString id = registered(encoded(40, 20, Qt::blue));
        // No size asked: natural, square corners, nothing cached.
        const QImage natural = request(id, QSize(-1, -1));
        QCOMPARE(natural.size(), QSize(40, 20));
        QCOMPARE(natural.pixelColor(0, 0).toRgb(), QColor(Qt::blue));
        QVERIFY(data::Contact::cachedAvatarImage(keyOf(id, QSize(-1, -1))).isNull());
        // A zero side: natural size, cached.
        QCOMPARE(request(id, QSize(0, 30)).size(), QSize(40, 20));
        QVERIFY(!data::Contact::cachedAvatarImage(keyOf(id, QSize(0, 30))).isNull());
    }

    void unknownIdIsBlackAndNotCached()
    {
        const QByteArray bytes = encoded(64, 64, Qt::green);
        // The id is computed from the bytes alone, without a contact, so the first request asks
        // for a picture that nobody has registered yet.
        const QString id = data::Contact::avatarIdOf(bytes);
        const QImage black = request(id, QSize(30, 30));
        QCOMPARE(black.size(), QSize(30, 30));
        QCOMPARE(black.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(black.pixelColor(15, 15), QColor(Qt::black));
        // If the black picture were cached, the request after the registration would get it again
        // instead of the green one.
        QVERIFY(data::Contact::cachedAvatarImage(keyOf(id, QSize(30, 30))).isNull());
        // Registered later, the real picture shows.
        QCOMPARE(registered(bytes), id);
        QCOMPARE(request(id, QSize(30, 30)).pixelColor(15, 15).toRgb(), QColor(Qt::green));
    }

    void aRepeatComesFromTheCache()
    {
        const QString id = registered(encoded(50, 50, Qt::yellow));
        // This first request decodes the picture and fills the cache entry that is overwritten
        // below.
        QCOMPARE(request(id, QSize(20, 20)).pixelColor(10, 10).toRgb(), QColor(Qt::yellow));
        // Whatever the cache holds under the key is what the next request gets.
        QImage marker(7, 7, QImage::Format_ARGB32_Premultiplied);
        // Size and colour both differ from a 20 by 20 yellow avatar, so the marker cannot be
        // mistaken for a newly decoded picture.
        marker.fill(Qt::magenta);
        data::Contact::cacheAvatarImage(keyOf(id, QSize(20, 20)), marker);
        const QImage repeat = request(id, QSize(20, 20));
        QCOMPARE(repeat.size(), QSize(7, 7));
        QCOMPARE(repeat.pixelColor(3, 3), QColor(Qt::magenta));
    }

    // These ids deliver a picture although no contact registers them. The registry is cleared
    // after the first round, and the second round shows that the pictures are still delivered
    // afterwards.
    void builtInPictures()
    {
        const QStringList ids{"light-person-icon", "dark-person-icon", "outboundrule-avatar", "ai-vesmor", "meta-logo"};
        for (int round = 0; round < 2; ++round) {
            for (const QString &id : ids) {
                const QImage image = request(id, QSize(-1, -1));
                // Checked ahead of the size so that a failure names the id.
                QVERIFY2(!image.isNull(), qPrintable(id));
                QCOMPARE(image.size(), QSize(128, 128));
            }
            data::Contact::clearAvatarRegistry();
        }
    }

    // Image elements of a real engine ask the provider and show its answer.
    void imageElementsShowTheAvatars()
    {
        const QString id = registered(encoded(400, 400, Qt::darkCyan));
        QQmlEngine engine;
        // The engine takes ownership of the provider, so nothing deletes it here.
        engine.addImageProvider(QStringLiteral("avatar"), new AvatarImageProvider());
        QQmlComponent component(&engine);
        // The aliases let the test reach the three images from the root object. With cache set to
        // false QML's own pixmap cache stays out of the way, and the answers come from the
        // provider.
        component.setData(
                "import QtQuick\n"
                "Item {\n"
                "property string avatarId\n"
                "property alias sized: sized\n"
                "property alias natural: natural\n"
                "property alias unknown: unknown\n"
                "Image { id: sized; source: \"image://avatar/\" + avatarId; sourceSize: Qt.size(30, 30); cache: false }\n"
                "Image { id: natural; source: \"image://avatar/ai-vesmor\"; cache: false }\n"
                "Image { id: unknown; source: \"image://avatar/404\"; sourceSize: Qt.size(12, 12); cache: false }\n"
                "}\n",
                QUrl());
        // The id is passed as an initial property, so it is set before creation completes and the
        // source does not have to change afterwards.
        QScopedPointer<QObject> root(component.createWithInitialProperties({{"avatarId", id}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        for (const char *name : {"sized", "natural", "unknown"}) {
            auto *image = root->property(name).value<QObject *>();
            // Loading is asynchronous, so the status is polled. The unknown id must become ready
            // as well, since the provider answers it with a picture and not an error.
            QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 10000);
        }
        // An Image takes its implicit size from the loaded picture, which tells what was
        // delivered: 30 by 30 from a 400 by 400 avatar, and 12 by 12 for the unknown id.
        const auto size = [&](const char *name) {
            auto *image = root->property(name).value<QQuickItem *>();
            return QSize(int(image->implicitWidth()), int(image->implicitHeight()));
        };
        QCOMPARE(size("sized"), QSize(30, 30));
        QCOMPARE(size("natural"), QSize(128, 128));
        QCOMPARE(size("unknown"), QSize(12, 12));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestAvatarImageProvider)
#include "tst_avatarimageprovider.moc"
