#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "ui/textconverter.h"
#include "ui/vesmortheme.h"

namespace {

struct IconEntry
{
    const char16_t *name;
    char32_t codePoint;
};

// The same generated table the converter is built from.
const IconEntry iconEntries[] = {
#include "ui/text/materialiconcodepoints.inc"
};

QList<QPair<QString, QString>> readIconTable()
{
    QList<QPair<QString, QString>> table;
    for (const IconEntry &entry : iconEntries)
        table.append({QString::fromUtf16(entry.name), QString::fromUcs4(&entry.codePoint, 1)});
    return table;
}

const QList<QPair<QString, QString>> iconTable = readIconTable();

const QString resourcePath = QStringLiteral(":/misc/MaterialIcons.ttf");
const QString systemPath =
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

QRawFont rawFontFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), 48);
}

quint32 glyphOf(const QRawFont &font, const QString &text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

// The glyphs that text laid out in the font resolves to, with the face each
// run came from.
QList<QGlyphRun> shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

} // namespace

// The icon font resource against its generated table, and the views' font
// selection against the system face of the same family.
class TstIconFont : public QObject
{
    Q_OBJECT

    QRawFont m_made;
    ui::TextConverter m_converter;

private slots:
    void initTestCase()
    {
        ui::VesmorTheme::loadFonts(qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
        m_made = rawFontFromFile(resourcePath);
        QVERIFY(m_made.isValid());
        QCOMPARE(m_made.familyName(), QStringLiteral("Material Icons"));
    }

    void tableHoldsTheLigaturesAndTheOwnGlyphs()
    {
        QCOMPARE(iconTable.size(), 2201);
        QSet<QString> names;
        for (const auto &[name, glyph] : iconTable) {
            names.insert(name);
            QCOMPARE(m_converter.materialCodePoint(name), glyph);
        }
        QCOMPARE(names.size(), iconTable.size());
        QVERIFY(!names.contains(QStringLiteral("screenshot_monitor")));
    }

    void everyValueHasAGlyph()
    {
        for (const auto &[name, glyph] : iconTable) {
            const char32_t code = glyph.toUcs4().value(0);
            QVERIFY2(m_made.supportsCharacter(code), qPrintable(name));
            const quint32 index = glyphOf(m_made, glyph);
            QVERIFY2(index != 0, qPrintable(name));
            QVERIFY2(!m_made.pathForGlyph(index).isEmpty(), qPrintable(name));
        }
    }

    // Each published name, typed as text in the made font, becomes through the
    // ligatures the glyph the table gives for it.
    void everyNameShapesToItsTableGlyph()
    {
        QFont font(m_made.familyName());
        font.setPixelSize(48);
        int ligatures = 0;
        for (const auto &[name, glyph] : iconTable) {
            const char16_t first = glyph.at(0).unicode();
            if (first >= 0xEC00 && first <= 0xEC08)
                continue; // the own glyphs have no ligature
            const QList<QGlyphRun> runs = shape(name, font);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().glyphIndexes(), QList<quint32>{glyphOf(m_made, glyph)});
            ++ligatures;
        }
        QCOMPARE(ligatures, 2192);
    }

    // The views select the family by name; the system has a face of the same
    // name whose U+EC08 is another icon.
    void theViewsGetTheMadeFont()
    {
        QFont font(QStringLiteral("Material Icons"));
        font.setPixelSize(48);
        const QList<QGlyphRun> runs = shape(m_converter.materialCodePoint(QStringLiteral("ai")), font);
        QCOMPARE(runs.size(), 1);
        const QRawFont used = runs.first().rawFont();
        QVERIFY(used.supportsCharacter(char32_t(0xEC00)));
        const QPainterPath drawn = used.pathForGlyph(runs.first().glyphIndexes().value(0));
        const QPainterPath made = m_made.pathForGlyph(glyphOf(m_made, QString(QChar(0xEC08))));
        QCOMPARE(drawn.elementCount(), made.elementCount());
        QCOMPARE(drawn.boundingRect(), made.boundingRect());

        const QRawFont system = rawFontFromFile(systemPath);
        if (system.isValid()) {
            const QPainterPath screenshot = system.pathForGlyph(glyphOf(system, QString(QChar(0xEC08))));
            QVERIFY(!screenshot.isEmpty());
            QVERIFY(drawn.elementCount() != screenshot.elementCount()
                    || drawn.boundingRect() != screenshot.boundingRect());
        }
    }
};

QTEST_MAIN(TstIconFont)
#include "tst_iconfont.moc"
