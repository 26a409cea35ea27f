/*
 * Checks TextConverter and the emoji tables behind it: emoji pages and variants, icon glyphs, the
 * list of recent emoji, the conversion of chat text to HTML or Markdown with its measured width,
 * and the formatting of phone numbers, durations and plain text. Most slots are table driven, with
 * a _data slot supplying rows of input and expected result. One fixture and one converter serve
 * the whole run, and init() puts the recent list and the Markdown flag back before each row.
 * Expected widths are measured here with QFontMetrics or QTextDocument instead of being written
 * down, so they hold for whatever font the machine has.
 */
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "data/chat/conversation.h"
#include "ui/text/emojitables.h"
#include "ui/textconverter.h"
#include "uifixture.h"
#include "util/convertedchatmessage.h"
#include "util/fileutil.h"

using ui::TextConverter;

namespace {

// Emoji written as in the tables' notation: code points in hex, separated by
// spaces.
QString e(const char *codePoints)
{
    // Builds the string one code point at a time; e("1F44D 1F3FF") gives one thumb with a dark
    // tone, in four UTF-16 units.
    QString text;
    for (const QString &cp : QString::fromLatin1(codePoints).split(u' ', Qt::SkipEmptyParts)) {
        // A word that is no hex number turns into code point 0 without an error, so a typing
        // mistake in a row shows up as a failed comparison.
        const char32_t c = cp.toUInt(nullptr, 16);
        // Going through UCS-4 lets Qt write the surrogate pair that code points above FFFF need; a
        // single QChar could not hold 1F600.
        text.append(QString::fromUcs4(&c, 1));
    }
    return text;
}

// Feature flag that decides between HTML and Markdown output. The tests switch it through
// setMarkdown().
const QString markdownFlag = QStringLiteral("CL-1124_markdown");

} // namespace

// QtTest runs initTestCase() once, then for each test its _data slot, and init() before every row
// of it. The _data slots may therefore use m_converter, but whatever they read from it was
// evaluated before init() ran for the rows.
class TstTextConverter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by the test; deleted in cleanupTestCase().
    UiFixture *m_fixture = nullptr;
    // Given to the fixture with add(); the test does not delete it.
    TextConverter *m_converter = nullptr;

    // Reads the setting itself and not the converter's answer, so it shows what was really
    // persisted. Text that is not a JSON array gives an empty list.
    QStringList storedRecent() const
    {
        const QString json = m_fixture->settings()->value(QStringLiteral("client~recentEmojis")).toString();
        QStringList list;
        for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
            list.append(v.toString());
        return list;
    }

    // Stores an empty list and leaves the key in place. The case of a missing key is covered by
    // recentListStartsEmptyAndKeepsTheNewestFirst(), which removes it.
    void clearRecent() { m_fixture->settings()->setStringList(QStringLiteral("client~recentEmojis"), {}); }

    // Hands over a complete list of flags: the Markdown flag alone, or no flag.
    void setMarkdown(bool on)
    {
        m_fixture->account()->environment()->setServerFeatureFlags(on ? QStringList{markdownFlag} : QStringList{});
    }

    // If the variant held another type, value() would return a default-built message, and the
    // comparison of its fields would fail.
    util::ConvertedChatMessage converted(const QVariant &v) { return v.value<util::ConvertedChatMessage>(); }

    // Width of the widest line at the given size in the application font. The text is split first
    // because horizontalAdvance() measures a single line and does not break at a newline. Starting
    // from 0 makes the width of empty text 0.
    static int metricsWidth(const QString &text, double pointSize)
    {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(pointSize);
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    }

    // The reference for Markdown widths. No text width is set, so paragraphs are not wrapped; the
    // size includes the document's margin, and the result is rounded to the nearest integer.
    static int markdownWidth(const QString &text)
    {
        QTextDocument document;
        document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
        return qRound(document.size().width());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        // Added before start(), so the converter is part of the fixture when that starts.
        m_converter = m_fixture->add(new TextConverter(), 90);
        m_fixture->start();
        QCOMPARE(m_converter->objectName(), QStringLiteral("TextConverter"));
    }

    void cleanupTestCase() { delete m_fixture; }

    // Without this reset, emoji recorded by one row would turn up in the exact list comparisons of
    // the next, and a row that turned Markdown on would change the output format for later slots.
    void init()
    {
        clearRecent();
        setMarkdown(false);
    }

    // --- emoji tables -------------------------------------------------------

    void pagesHoldTheirEmoji_data()
    {
        // The size catches added or lost entries and the two ends catch a shifted order. The eight
        // sizes add up to 1290, the total that pagesHoldNoEmojiTwiceAndNoVariationSelector()
        // expects, so a change to one page has to be made in both places.
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("people") << m_converter->peopleEmojis() << 330 << e("1F600") << e("1F48E");
        QTest::newRow("animals") << m_converter->animalEmojis() << 118 << e("1F435") << e("1F343");
        QTest::newRow("food") << m_converter->foodEmojis() << 106 << e("1F347") << e("1F3FA");
        QTest::newRow("places") << m_converter->placesEmojis() << 149 << e("1F30D") << e("1F30A");
        QTest::newRow("activities") << m_converter->activitiesEmojis() << 62 << e("1F383") << e("1F9F6");
        QTest::newRow("objects") << m_converter->objectsEmojis() << 134 << e("1F507") << e("1F5FF");
        QTest::newRow("symbols") << m_converter->symbolsEmojis() << 126 << e("1F3E7") << e("1F535");
        // The last entry is a tag sequence: seven code points that count as one emoji in the page.
        QTest::newRow("flags") << m_converter->flagsEmojis() << 265 << e("1F3C1")
                               << e("1F3F4 E0067 E0062 E0077 E006C E0073 E007F");
    }

    void pagesHoldTheirEmoji()
    {
        QFETCH(QStringList, page);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Compared before first() and last() are called, since neither may be used on an empty
        // list. A failed QCOMPARE leaves the slot.
        QCOMPARE(page.size(), size);
        QCOMPARE(page.first(), first);
        QCOMPARE(page.last(), last);
    }

    void pagesHoldNoEmojiTwiceAndNoVariationSelector()
    {
        // Collects across the pages, so an emoji listed on two different pages is noticed as well
        // as one repeated within a page: the set would then be smaller than the count.
        QSet<QString> all;
        int count = 0;
        for (const QStringList &page : ui::emojiCategories) {
            for (const QString &emoji : page) {
                // FE0F asks for the emoji style of a character. With it, a table entry would no
                // longer equal the same emoji written without it.
                QVERIFY2(!emoji.contains(QChar(0xFE0F)), qPrintable(emoji));
                all.insert(emoji);
                ++count;
            }
        }
        QCOMPARE(count, 1290);
        QCOMPARE(all.size(), 1290);
        QCOMPARE(ui::emojiCategories.size(), 8);
        // The flags of regions are in ascending order of their pairs.
        const QStringList flags = m_converter->flagsEmojis().mid(4, 258);
        // The slice leaves out four entries at the front and three at the end, 4 + 258 + 3 = 265.
        // Region flags are pairs of regional indicators that share one high surrogate, so
        // QString's order by UTF-16 unit is also their order by code point.
        QStringList sorted = flags;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(flags, sorted);
        // Page names are matched exactly: neither another case nor a second space finds a page,
        // and value() then returns an empty list.
        QCOMPARE(ui::emojiCategories.value(QStringLiteral("smileys & people")), QStringList());
        QCOMPARE(ui::emojiCategories.value(QStringLiteral("Smileys &  People")), QStringList());
    }

    void variantsFollowTheirRules_data()
    {
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Six entries are the bare emoji followed by the five skin tones 1F3FB to 1F3FF.
        QTest::newRow("thumbs up") << e("1F44D") << 6 << e("1F44D") << e("1F44D 1F3FF");
        // An emoji that already carries a tone is not a key here, so it has no variants.
        QTest::newRow("toned thumbs up") << e("1F44D 1F3FB") << 0 << QString() << QString();
        // This one is the other way round: the light-toned form is the key and the bare form is
        // not. Its list has the five tones without a bare entry, and the next two rows show that
        // the bare form finds nothing, with or without FE0F.
        QTest::newRow("ball, light tone") << e("26F9 1F3FB") << 5 << e("26F9 1F3FB") << e("26F9 1F3FF");
        QTest::newRow("ball") << e("26F9") << 0 << QString() << QString();
        QTest::newRow("ball, emoji style") << e("26F9 FE0F") << 0 << QString() << QString();
        QTest::newRow("hand, light tone") << e("1F590 1F3FB") << 5 << e("1F590 1F3FB") << e("1F590 1F3FF");
        QTest::newRow("raised fist") << e("270A") << 0 << QString() << QString();
        QTest::newRow("raised hand") << e("270B") << 0 << QString() << QString();
        QTest::newRow("man graduate") << e("1F468 200D 1F393") << 0 << QString() << QString();
        // The 117 entries go beyond tones: they include roles and families joined with 200D.
        // variantKeysLieOnThePeoplePage() looks at where those groups begin and end.
        QTest::newRow("man") << e("1F468") << 117 << e("1F468") << e("1F468 200D 1F467 200D 1F467");
        QTest::newRow("woman") << e("1F469") << 112 << e("1F469") << e("1F469 200D 1F467 200D 1F467");
        QTest::newRow("empty") << QString() << 0 << QString() << QString();
    }

    void variantsFollowTheirRules()
    {
        QFETCH(QString, emoji);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList variants = m_converter->getEmojiVariants(emoji);
        QCOMPARE(variants.size(), count);
        // Rows without variants have no ends to compare, and first() must not be called on their
        // empty list.
        if (count) {
            QCOMPARE(variants.first(), first);
            QCOMPARE(variants.last(), last);
        }
    }

    void variantKeysLieOnThePeoplePage()
    {
        QCOMPARE(ui::emojiVariants.size(), 101);
        const QStringList people = m_converter->peopleEmojis();
        for (auto it = ui::emojiVariants.cbegin(); it != ui::emojiVariants.cend(); ++it) {
            // Each key has to be an emoji that the people page shows, in exactly the same
            // spelling.
            QVERIFY2(people.contains(it.key()), qPrintable(it.key()));
            // A repeated variant would make the set smaller than the list.
            QCOMPARE(QSet<QString>(it.value().cbegin(), it.value().cend()).size(), it.value().size());
        }
        // The man's roles: each role bare, then with the five tones.
        const QStringList man = m_converter->getEmojiVariants(e("1F468"));
        // Six entries come before the first role, the bare man being the first of them. Roles then
        // fill indexes 6 to 101, which is 96 entries or 16 roles of six, and families start at
        // 102. With 15 of those the list reaches its 117 entries.
        QCOMPARE(man.at(6), e("1F468 200D 1F393"));
        QCOMPARE(man.at(7), e("1F468 1F3FB 200D 1F393"));
        QCOMPARE(man.at(101), e("1F468 1F3FF 200D 1F9B3"));
        QCOMPARE(man.at(102), e("1F468 200D 1F469 200D 1F466"));
    }

    void emoticonsMapToEmoji()
    {
        QCOMPARE(ui::emoticonEmojis.size(), 10);
        // Two spellings lead to one emoji, so ten emoticons stand for fewer than ten emoji.
        QCOMPARE(ui::emoticonEmojis.value(QStringLiteral(":-)")), e("1F642"));
        QCOMPARE(ui::emoticonEmojis.value(QStringLiteral(":)")), e("1F642"));
        QCOMPARE(ui::emoticonEmojis.value(QStringLiteral(";)")), e("1F609"));
        // The "no emoticon" row of translateEmojis_data() relies on this gap: ":/" stays as typed.
        QVERIFY(!ui::emoticonEmojis.contains(QStringLiteral(":/")));
    }

    // --- icons --------------------------------------------------------------

    void iconNamesGiveTheirGlyph_data()
    {
        // A glyph is a character of the icon font. A name that is not found gives the text "ERR"
        // and not an empty string.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("own first") << "phone_outgoing" << e("EC00");
        QTest::newRow("own last") << "ai" << e("EC08");
        // 10FFFD needs a surrogate pair, so the result is two QChars long; code that returned a
        // single QChar would cut it in half.
        QTest::newRow("beyond the basic plane") << "goat" << e("10FFFD");
        // Two names may share a glyph: this row and the next both expect E195.
        QTest::newRow("alias on") << "airplanemode_on" << e("E195");
        QTest::newRow("alias active") << "airplanemode_active" << e("E195");
        QTest::newRow("first name") << "10k" << e("E951");
        QTest::newRow("last name") << "zoom_out_map" << e("E56B");
        // The lookup respects case; with a small p the same name gives EC00, as the first row
        // shows.
        QTest::newRow("other case") << "Phone_outgoing"
                                    << "ERR";
        QTest::newRow("empty") << ""
                               << "ERR";
        QTest::newRow("dropped ligature") << "screenshot_monitor"
                                          << "ERR";
    }

    void iconNamesGiveTheirGlyph()
    {
        QFETCH(QString, name);
        QFETCH(QString, glyph);
        QCOMPARE(m_converter->materialCodePoint(name), glyph);
    }

    // --- recent emoji and emoticons ------------------------------------------

    void recentListStartsEmptyAndKeepsTheNewestFirst()
    {
        // init() has stored an empty list; removing the key tests the state in which nothing was
        // ever stored.
        m_fixture->settings()->remove(QStringLiteral("client~recentEmojis"));
        QCOMPARE(m_converter->recentEmojis(), QStringList());
        m_converter->addToRecent(e("1F600"));
        m_converter->addToRecent(e("1F601"));
        // Adding an emoji that is already listed moves it to the front instead of entering it
        // twice: 1F600, 1F601, 1F600 ends as 1F600, 1F601.
        m_converter->addToRecent(e("1F600"));
        QCOMPARE(m_converter->recentEmojis(), (QStringList{e("1F600"), e("1F601")}));
        QCOMPARE(storedRecent(), (QStringList{e("1F600"), e("1F601")}));
        const QString json = m_fixture->settings()->value(QStringLiteral("client~recentEmojis")).toString();
        // The list is stored as a compact JSON array. storedRecent() would accept spaces too, so
        // the form is checked on the raw text.
        QVERIFY2(!json.contains(u' ') && json.startsWith(u'['), qPrintable(json));
    }

    void recentListKeepsTwentyFive()
    {
        const QStringList people = m_converter->peopleEmojis();
        // Adds 26 different emoji, one more than the list keeps. Index 25 was added last and
        // leads, index 0 has dropped out, and index 1 is now the oldest. The people page holds no
        // duplicates, so no step merely moves an entry.
        for (int i = 0; i < 26; ++i)
            m_converter->addToRecent(people.at(i));
        const QStringList recent = m_converter->recentEmojis();
        QCOMPARE(recent.size(), 25);
        QCOMPARE(recent.first(), people.at(25));
        QCOMPARE(recent.last(), people.at(1));
        QVERIFY(!recent.contains(people.at(0)));
    }

    void insertEmojiStoresBeforeItAnnounces()
    {
        QSignalSpy changed(m_converter, &TextConverter::recentEmojisChanged);
        // Filled while clickedOnEmoji is being delivered. The list already holds the new emoji at
        // that moment, which proves that it is recorded before the signal goes out; reading it
        // after insertEmoji() could not show the order.
        QStringList recentWhenClicked;
        connect(m_converter, &TextConverter::clickedOnEmoji, this,
                [&](const QString &) { recentWhenClicked = m_converter->recentEmojis(); });
        QSignalSpy clicked(m_converter, &TextConverter::clickedOnEmoji);
        m_converter->insertEmoji(e("1F44D"));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toString(), e("1F44D"));
        QCOMPARE(recentWhenClicked, QStringList{e("1F44D")});
        // Inserting changes the list without announcing it through recentEmojisChanged.
        QCOMPARE(changed.size(), 0);
        // The lambda refers to a local variable and its connection is bound to the test object,
        // which outlives this slot. Left connected, a later click would write to a variable that
        // no longer exists.
        disconnect(m_converter, &TextConverter::clickedOnEmoji, this, nullptr);

        // Only a sent message makes the views re-read the list.
        emit m_fixture->account()->conversation()->doSendMessage(QStringLiteral("alice"), QStringLiteral("hi"));
        QCOMPARE(changed.size(), 1);
    }

    void translateEmojis_data()
    {
        // Besides the translated text, each row names the emoji that must have entered the recent
        // list.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("recent");
        const QString smile = e("1F642");
        // Both spellings give the same emoji, so it is recorded once.
        QTest::newRow("two forms") << ":-) :)" << smile + u' ' + smile << QStringList{smile};
        // The doubled space must survive; splitting at spaces and joining again with one would
        // lose it.
        QTest::newRow("two spaces") << "hello  world"
                                    << "hello  world" << QStringList();
        QTest::newRow("leading and trailing") << " :D " << u' ' + e("1F601") + u' ' << QStringList{e("1F601")};
        QTest::newRow("web address") << "http://a.b/:) www.x.de/;)"
                                     << "http://a.b/:) www.x.de/;)" << QStringList();
        QTest::newRow("capital WWW") << "WWW:)"
                                     << "WWW" + smile << QStringList{smile};
        // An emoticon needs no space around it: ":P" between letters is replaced and the letters
        // stay.
        QTest::newRow("inside a word") << "word:Pmore"
                                       << "word" + e("1F61B") + "more" << QStringList{e("1F61B")};
        QTest::newRow("line break") << "a:(\nb"
                                    << "a" + e("1F641") + "\nb" << QStringList{e("1F641")};
        QTest::newRow("no emoticon") << ":/ ;"
                                     << ":/ ;" << QStringList();
        QTest::newRow("empty") << ""
                               << "" << QStringList();
    }

    void translateEmojis()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QStringList, recent);
        // Must come before the check of the recent list, because translating is what records the
        // emoji. init() emptied the list for this row.
        QCOMPARE(m_converter->translateEmojis(text), expected);
        QCOMPARE(m_converter->recentEmojis(), recent);
    }

    void translateEmojisRecordsEachEmojiOnce()
    {
        // Emoticons that follow one another without a space are each replaced: three times ":)"
        // gives three smiles, but one entry in the list.
        QCOMPARE(m_converter->translateEmojis(QStringLiteral(":):):) ;)")),
                 e("1F642") + e("1F642") + e("1F642") + u' ' + e("1F609"));
        const QStringList recent = storedRecent();
        QCOMPARE(recent.size(), 2);
        // Compared as sets, so the order of the two emoji within one text is left open. The size
        // check before it rules out a duplicate that a set would hide.
        QCOMPARE(QSet<QString>(recent.cbegin(), recent.cend()), (QSet<QString>{e("1F642"), e("1F609")}));
    }

    // --- chat conversion ----------------------------------------------------

    void onlyEmojis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("only");
        QTest::newRow("one") << e("1F600") << true;
        QTest::newRow("skin tone") << e("1F44D 1F3FD") << true;
        QTest::newRow("zwj family") << e("1F468 200D 1F469 200D 1F467") << true;
        QTest::newRow("variation selector") << e("2615 FE0F") << true;
        QTest::newRow("subdivision flag") << e("1F3F4 E0067 E0062 E0073 E0063 E0074 E007F") << true;
        QTest::newRow("several") << e("1F600 1F1E9 1F1EA") << true;
        // Empty text counts as emoji only, as it has no character that speaks against it.
        QTest::newRow("empty") << QString() << true;
        // A single space between two emoji is enough to make the answer false.
        QTest::newRow("with a space") << e("1F600 20 1F600") << false;
        QTest::newRow("latin") << "ok" << false;
        QTest::newRow("cyrillic") << QStringLiteral("Привет") << false;
        QTest::newRow("greek") << QStringLiteral("Γειά") << false;
        QTest::newRow("cjk") << QStringLiteral("你好") << false;
        // The keycap 1 begins with the plain digit 31, which counts as text although the sequence
        // is drawn as one emoji.
        QTest::newRow("keycap digit") << e("31 FE0F 20E3") << false;
        // Half of a surrogate pair is no character, so it is no emoji either.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << false;
    }

    void onlyEmojis()
    {
        QFETCH(QString, text);
        QFETCH(bool, only);
        QCOMPARE(TextConverter::isOnlyEmojis(text), only);
        // Whether a text is only emoji must not depend on the output format, so the same row is
        // run with the flag off and on.
        for (bool markdown : {false, true}) {
            setMarkdown(markdown);
            QCOMPARE(converted(m_converter->convert(text)).onlyEmojis, only);
            QCOMPARE(converted(m_converter->fromConvertedText(text)).onlyEmojis, only);
            // With detection switched off the field stays false even for pure emoji. The calls
            // without a second argument do detect them.
            QCOMPARE(converted(m_converter->convert(text, false)).onlyEmojis, false);
        }
    }

    void convertFollowsFlagAndDetection_data()
    {
        // Covers the four combinations of output format and link detection, and empty text in both
        // formats with detection on.
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<bool>("detect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("html, no detection") << false << false << "a < b"
                                            << "a &lt; b";
        // Without detection the address stays plain text, also in Markdown, while "<" is escaped
        // in both formats.
        QTest::newRow("markdown, no detection") << true << false << "a < b https://x.de"
                                                << "a &lt; b https://x.de";
        // The expected value comes from FileUtil itself, so the row checks which conversion is
        // chosen and not what it writes. "#LINK" stands in for the link colour, which the test
        // slot fills in.
        QTest::newRow("html, detection") << false << true << "see https://x.de/a?b=1&c"
                                         << util::FileUtil::linkifyHtml("see https://x.de/a?b=1&c", "#LINK");
        QTest::newRow("markdown, detection") << true << true << "see https://x.de or 0301234567"
                                             << util::FileUtil::linkifyMarkdown("see https://x.de or 0301234567");
        QTest::newRow("markdown, empty") << true << true << ""
                                         << "";
        QTest::newRow("html, empty") << false << true << ""
                                     << "";
    }

    void convertFollowsFlagAndDetection()
    {
        QFETCH(bool, markdown);
        QFETCH(bool, detect);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setMarkdown(markdown);
        // Puts the converter's current colour in place of the marker; rows without the marker are
        // left as they are.
        expected.replace(QLatin1String("#LINK"), m_converter->linkColor());
        const auto message = converted(m_converter->convert(text, detect));
        QCOMPARE(message.convertedText, expected);
        // The original text is kept beside the converted one, without escapes or links.
        QCOMPARE(message.plainText, text);
    }

    void linksTakeTheCurrentThemeColour()
    {
        auto theme = m_fixture->get<ui::VesmorTheme>();
        theme->setTheme(ui::VesmorTheme::Light);
        // HexRgb gives the form #rrggbb, without alpha, which is how the colour appears in the
        // generated HTML.
        const QString light = theme->textLink().name(QColor::HexRgb);
        QCOMPARE(m_converter->linkColor(), light);
        QVERIFY(converted(m_converter->convert(QStringLiteral("https://x.de"))).convertedText.contains(light));
        theme->setTheme(ui::VesmorTheme::Dark);
        const QString dark = theme->textLink().name(QColor::HexRgb);
        // If both themes had the same link colour, the check below could not tell whether the new
        // one was used.
        QVERIFY(light != dark);
        const QString html = converted(m_converter->convert(QStringLiteral("https://x.de"))).convertedText;
        // The converter was not told about the change of theme, so the colour has to be looked up
        // anew and must not stay at the value of the first conversion.
        QVERIFY2(html.contains(dark) && !html.contains(light), qPrintable(html));
        // The theme belongs to the shared fixture, so it is set back for the slots that follow.
        theme->setTheme(ui::VesmorTheme::Light);
    }

    void widthsComeFromTheRightMeasure_data()
    {
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        const QString emoji = e("1F600");
        // Normal text is measured at the base size, text made only of emoji at the big one.
        const double base = ui::VesmorTheme::fontBasePointSize();
        const double big = ui::VesmorTheme::fontBig();
        QTest::newRow("html text") << false << "hello" << metricsWidth("hello", base);
        QTest::newRow("html emoji") << false << emoji << metricsWidth(emoji, big);
        // This row and the next have the wider line once at the end and once at the start, so
        // measuring just the first or just the last line fails one of them.
        QTest::newRow("two lines, wider second") << false << "ab\nabcdefgh" << metricsWidth("abcdefgh", base);
        QTest::newRow("two lines, wider first") << false << "abcdefgh\nab" << metricsWidth("abcdefgh", base);
        QTest::newRow("html empty") << false << "" << 0;
        QTest::newRow("markdown text") << true << "**hello** there" << markdownWidth("**hello** there");
        // For convert(), pure emoji are measured with font metrics even in Markdown mode.
        // fromConvertedText() differs: its Markdown width is the document's for emoji too, as
        // fromConvertedTextFollowsTheFlag() shows.
        QTest::newRow("markdown emoji") << true << emoji << metricsWidth(emoji, big);
    }

    void widthsComeFromTheRightMeasure()
    {
        QFETCH(bool, markdown);
        QFETCH(QString, text);
        QFETCH(int, expected);
        setMarkdown(markdown);
        QCOMPARE(converted(m_converter->convert(text)).textWidth, expected);
    }

    void fromConvertedTextFollowsTheFlag_data()
    {
        // None of these texts contains "<" or "!", which the converter rewrites in a received
        // Markdown body. That is why the Markdown half of the test can expect the text back
        // unchanged.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "hello *there*";
        QTest::newRow("link") << "[x](https://x.de) and https://y.de";
        QTest::newRow("emoji") << e("1F600");
        QTest::newRow("two lines") << "a\nbb";
    }

    void fromConvertedTextFollowsTheFlag()
    {
        QFETCH(QString, text);
        setMarkdown(false);
        // With the flag off, a received text is treated just like a convert() with detection, so
        // that call serves as the reference for the text, the width and the emoji field.
        const auto html = converted(m_converter->fromConvertedText(text));
        const auto reference = converted(m_converter->convert(text, true));
        QCOMPARE(html.convertedText, reference.convertedText);
        QCOMPARE(html.textWidth, reference.textWidth);
        QCOMPARE(html.onlyEmojis, reference.onlyEmojis);
        QCOMPARE(html.plainText, text);

        setMarkdown(true);
        const auto md = converted(m_converter->fromConvertedText(text));
        // With the flag on, the text is Markdown already and passes through; links are not written
        // out a second time.
        QCOMPARE(md.convertedText, text);
        QCOMPARE(md.plainText, text);
        QCOMPARE(md.textWidth, markdownWidth(text));
    }

    // The Markdown width of a received body is what the Markdown document
    // measures, for bodies without syntax (measured without a document) as
    // for bodies whose syntax, line structure or special characters change
    // what the document shows; in the application font and in others.
    void markdownWidthIsTheDocumentWidth_data()
    {
        // The rows hold bodies only, because the expected width depends on the font and is
        // measured by the test slot for each one.
        QTest::addColumn<QString>("body");
        // Plain paragraphs.
        QTest::newRow("word") << "ok";
        QTest::newRow("sentence") << "See you tomorrow at 10, the room is booked.";
        QTest::newRow("question and number") << "Can you call me back? 030 1234567";
        QTest::newRow("exclamation and colons") << "Thanks a lot! Meeting moved to 14:30 :)";
        // In Markdown a single newline does not end the paragraph, so these lines belong together.
        // Taking the widest line, as for HTML, would follow a different rule.
        QTest::newRow("soft line breaks") << "Line one\nline two\nline three";
        QTest::newRow("inner spaces") << "a  b   c";
        QTest::newRow("kerning and ligatures") << "AVAVAV WA Te. fi fl ffi";
        QTest::newRow("quotes, brackets, signs") << "\"O'Brien\" (Smith, 5 + 3 = 8 - 1; 50%) $4 {x}";
        // "10." and "2)" would begin a list at the start of a line; inside a line they are
        // ordinary text, and 2024 lacks the marker's sign.
        QTest::newRow("number markers inside lines") << "Room 10. Floor 2) ok\n2024 was good";
        QTest::newRow("emoji") << e("1F44D");
        QTest::newRow("emoji pair") << e("1F600 1F602");
        QTest::newRow("toned emoji in text") << "ok " + e("1F44D 1F3FD") + " fine";
        QTest::newRow("ZWJ sequence") << e("1F468 200D 1F469 200D 1F467");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Привет, как дела?");
        QTest::newRow("Greek") << QString::fromUtf8("Γειά σου κόσμε");
        QTest::newRow("CJK") << QString::fromUtf8("日本語のテキスト");
        QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم");
        QTest::newRow("Hebrew and Latin") << QString::fromUtf8("שלום world");
        QTest::newRow("Devanagari") << QString::fromUtf8("नमस्ते दुनिया");
        QTest::newRow("Thai") << QString::fromUtf8("สวัสดีครับ");
        // The marks join the letter before them, so there are more code points than visible
        // characters.
        QTest::newRow("combining marks") << QString::fromUtf8("e\u0301te\u0301 a\u0308");
        QTest::newRow("no-break space, soft hyphen") << QString::fromUtf8("a\u00A0b co\u00ADoperate");
        // Bodies the document shows otherwise than their characters.
        QTest::newRow("emphasis") << "**Important**: the build is *green* again";
        // The markers vanish and the items are indented, so the width of the raw characters would
        // be wrong.
        QTest::newRow("list") << "- first\n- second";
        QTest::newRow("plus list") << "+ first";
        QTest::newRow("ordered list") << "1. first\n2. second";
        QTest::newRow("ordered list, parenthesis") << "1) first";
        QTest::newRow("heading") << "# Title";
        QTest::newRow("setext heading") << "Title\n=====";
        // Dashes under a line of text make it a heading, not a rule or a list.
        QTest::newRow("setext heading, dashes") << "Title\n---";
        QTest::newRow("rule") << "***";
        // Two spaces before the newline force a break, which the single newline in "soft line
        // breaks" does not. A backslash does the same in the next row.
        QTest::newRow("hard break, spaces") << "first  \nsecond";
        QTest::newRow("hard break, backslash") << "first\\\nsecond";
        QTest::newRow("two paragraphs") << "first\n\nsecond, a longer line";
        // Four leading spaces make a code block. In "indented second line" they follow a paragraph
        // line and merely continue the paragraph.
        QTest::newRow("indented code") << "    code";
        QTest::newRow("leading space") << " lead";
        QTest::newRow("trailing space") << "trail ";
        QTest::newRow("indented second line") << "first\n    second";
        QTest::newRow("code span") << "`code` and more";
        QTest::newRow("link") << "a [link](https://example.org)";
        // Nothing here is marked up, yet the GitHub dialect turns bare addresses into links. The
        // www and mail rows cover its other two forms.
        QTest::newRow("web address") << "see https://example.com/docs?id=1";
        QTest::newRow("www address") << "see WWW.example.com";
        QTest::newRow("mail address") << "mail me@example.com";
        // The document shows "&" and "A", fewer characters than the body has.
        QTest::newRow("entities") << "Smith &amp; Sons &#65;";
        QTest::newRow("escapes") << "a \\*b\\*";
        QTest::newRow("raw HTML") << "a <b>b</b>";
        QTest::newRow("strikethrough") << "~~gone~~ kept";
        QTest::newRow("underscores") << "_under_ line";
        QTest::newRow("table") << "a | b\n--|--\n1 | 2";
        QTest::newRow("task list") << "- [x] done";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("carriage return") << "ab\r\ncd";
        // Line and paragraph separators are characters with a meaning of their own inside a
        // QTextDocument, as is the object replacement character two rows further on.
        QTest::newRow("line separator") << QString::fromUtf8("ab\u2028cd");
        QTest::newRow("paragraph separator") << QString::fromUtf8("ab\u2029cd");
        QTest::newRow("object replacement") << QString::fromUtf8("ab\uFFFCcd");
        QTest::newRow("byte order mark") << QString::fromUtf8("\uFEFFab");
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + QLatin1String("x");
        // Put together from pieces, since a C string literal converted as a whole would end at the
        // NUL.
        QTest::newRow("NUL") << QLatin1String("a") + QChar(0) + QLatin1String("b");
        // The expected value is whatever an empty document measures, not a fixed 0 as in the "html
        // empty" row.
        QTest::newRow("empty") << "";
        QTest::newRow("newline only") << "\n";
        QTest::newRow("trailing newline") << "a\n";
    }

    void markdownWidthIsTheDocumentWidth()
    {
        QFETCH(QString, body);
        setMarkdown(true);
        const QFont appFont = QGuiApplication::font();
        // QVERIFY2 leaves the slot on failure, so a guard puts the application font back;
        // otherwise the later slots would run with the changed one.
        const auto restore = qScopeGuard([&appFont] { QGuiApplication::setFont(appFont); });
        QFont italic = appFont;
        italic.setItalic(true);
        // A fractional size brings out differences in rounding that whole sizes could hide.
        italic.setPointSizeF(13.7);
        // Where this family is not installed Qt picks a substitute. The comparison still holds, as
        // both widths are taken with the same font.
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSizeF(ui::VesmorTheme::fontBig());
        for (const QFont &font : {appFont, italic, serif}) {
            // Set before both measurements, because the converter and markdownWidth() each start
            // from the application font. A width kept from the previous font would fail here.
            QGuiApplication::setFont(font);
            const int width = converted(m_converter->fromConvertedText(body)).textWidth;
            const int expected = markdownWidth(body);
            QVERIFY2(width == expected,
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(font.toString()).arg(width).arg(expected)));
        }
    }

    // A received Markdown body shows no raw HTML and loads no image, also
    // when the sender escaped part of it already.
    void receivedMarkdownRendersNoHtmlAndNoImage_data()
    {
        // The second column is the plain text that a QTextDocument shows after reading the
        // converted body.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shown");
        // The "!" is kept as a visible character, which leaves a link with the text "x" where the
        // image would have been.
        QTest::newRow("image") << "![x](http://evil.example/a.png)"
                               << "!x";
        QTest::newRow("raw image tag") << "<img src=\"http://evil.example/a.png\">"
                                       << "<img src=\"http://evil.example/a.png\">";
        QTest::newRow("raw bold tag") << "a <b>b</b>"
                                      << "a <b>b</b>";
        // The body is \<b> and \![y](...), with the escapes already in place. Adding another
        // backslash in front would turn the sender's into an escaped backslash and bring the tag
        // back to life.
        QTest::newRow("escaped by the sender") << "\\<b> and \\![y](http://e.example/b.png)"
                                               << "<b> and !y";
        // Here the body starts with two backslashes, which stand for one visible backslash. The
        // "<" after them is therefore not escaped yet, so looking at just the one character before
        // it is not enough.
        QTest::newRow("escaped backslash") << "\\\\<b>x</b>"
                                           << "\\<b>x</b>";
        QTest::newRow("exclamation") << "wow! [a](https://x.de)!"
                                     << "wow! a!";
        // An address without host takes the reference in as it stands; an
        // escape it took in the same way let the image through.
        QTest::newRow("image after a bare address") << "see http://![x](https://e.example/c.png)"
                                                    << "see http://&#33;x";
        // In contrast to the row above, this address has a host; the reference is resolved and
        // shows as a plain "!".
        QTest::newRow("image after an address") << "see www.x.de![x](https://e.example/c.png)"
                                                << "see www.x.de!x";
        QTest::newRow("tag after a bare address") << "see http://<b>b</b>"
                                                  << "see http://&lt;b>b</b>";
    }

    void receivedMarkdownRendersNoHtmlAndNoImage()
    {
        QFETCH(QString, body);
        QFETCH(QString, shown);
        setMarkdown(true);
        const auto message = converted(m_converter->fromConvertedText(body));
        // The rewriting touches convertedText alone; the body itself is kept as received.
        QCOMPARE(message.plainText, body);
        QTextDocument document;
        document.setMarkdown(message.convertedText, QTextDocument::MarkdownDialectGitHub);
        QCOMPARE(document.toPlainText(), shown);
        // Text alone would not reveal an image format, so the formats of the fragments in every
        // block are looked at.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY2(!it.fragment().charFormat().isImageFormat(), qPrintable(message.convertedText));
        }
        // Weight 700 is how the document writes bold text in its HTML; finding it would mean that
        // a <b> was taken as a tag.
        QVERIFY2(!document.toHtml().contains(QLatin1String("font-weight:700")), qPrintable(document.toHtml()));
    }

    // --- numbers, durations and plain text -----------------------------------

    void cleanupNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        // A leading plus becomes 00 and whatever is not a digit is dropped: +49 (30) 123-456 gives
        // 00, 49, 30 and 123456.
        QTest::newRow("international") << "+49 (30) 123-456"
                                       << "004930123456";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no digits") << "abc *#"
                                   << "";
        // The plus counts only as the very first character. After a space it is dropped like other
        // signs, which leaves 4930 without the 00.
        QTest::newRow("plus after space") << " +49 30"
                                          << "4930";
        QTest::newRow("plus inside") << "12+34"
                                     << "1234";
        // Digits of other scripts count as digits and are not translated into 0 to 9.
        QTest::newRow("arabic-indic digits kept") << QStringLiteral("+٤٩١") << QStringLiteral("00٤٩١");
    }

    void cleanupNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(m_converter->cleanupNumber(number), expected);
    }

    void formatNumbers_data()
    {
        // Names the converter's method to call, so that four methods with the same signature can
        // share one table.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("format 00") << "formatNumber"
                                   << "00493012345678"
                                   << "+49 30 12345678";
        // formatNumber() acts on the 00 form and returns a number with a plus as it came. The
        // "cleanup international" row shows the method that accepts the plus.
        QTest::newRow("format plus unchanged") << "formatNumber"
                                               << "+493012345678"
                                               << "+493012345678";
        // A country code with nothing after it is too short to format and comes back unchanged.
        QTest::newRow("format short 00") << "formatNumber"
                                         << "0049"
                                         << "0049";
        QTest::newRow("location") << "formatNumberWithLocation"
                                  << "00493012345678"
                                  << "+49 30 12345678 (Berlin, Germany)";
        QTest::newRow("location unknown") << "formatNumberWithLocation"
                                          << "12345"
                                          << "12345";
        QTest::newRow("canonical extension") << "canonicalizeAndFormatNumber"
                                             << "  123 "
                                             << "123";
        // When no format is found the input is returned with its spaces. The shorter extension in
        // the row before loses them.
        QTest::newRow("canonical unformattable") << "canonicalizeAndFormatNumber"
                                                 << " 12345 "
                                                 << " 12345 ";
        QTest::newRow("canonical plus") << "canonicalizeAndFormatNumber"
                                        << " +49 30 12345678"
                                        << "+49 30 12345678 (Berlin, Germany)";
        QTest::newRow("cleanup international") << "cleanupAndFormatNumber"
                                               << "+49 30 12345678"
                                               << "+49 30 12345678";
        QTest::newRow("cleanup extension") << "cleanupAndFormatNumber"
                                           << " 1234 "
                                           << "1234";
    }

    void formatNumbers()
    {
        QFETCH(QString, operation);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString result;
        // Calls the method by name through the meta-object. An unknown name or a signature that
        // does not match makes invokeMethod() return false, so a wrong row fails here and not at
        // the comparison.
        QVERIFY(QMetaObject::invokeMethod(m_converter, operation.toLatin1().constData(), Q_RETURN_ARG(QString, result),
                                          Q_ARG(QString, input)));
        QCOMPARE(result, expected);
    }

    // Run once per system locale (LC_ALL): the registrations of this test in
    // CMake name the locale.
    void cleanupFollowsTheSystemLocale()
    {
        // The system locale decides how a number without a country code is read, and it is fixed
        // for the process; hence one run covers one locale.
        const QString locale = QLocale::system().name();
        struct Case
        {
            const char *number;
            const char *formatted;
            // Null when the row makes no statement about the location; the loop then skips that
            // check.
            const char *withLocation;
        };
        QHash<QString, QList<Case>> cases;
        // The leading 0 is set apart from the area code; where the number has none, a blank stands
        // in its place. A number with 00 is shown with its country code whatever the locale.
        cases[QStringLiteral("de_DE")] = {
                {"030 12345678", "0 30 12345678", "0 30 12345678 (Berlin, Germany)"},
                {"30 12345678", " 30 12345678", " 30 12345678 (Berlin, Germany)"},
                {"0044 20 12345678", "+44 20 12345678", nullptr},
        };
        cases[QStringLiteral("en_US")] = {
                {"(212) 555-0100", " 212 555 0100", nullptr},
                {"0049 30 12345678", "+49 30 12345678", "+49 30 12345678 (Berlin, Germany)"},
        };
        // This locale names no country, so the digits come back without any grouping.
        cases[QStringLiteral("C")] = {
                {"030 1234-5678", "03012345678", "03012345678"},
                {"(030) 12345678", "03012345678", "03012345678"},
        };
        // A locale without cases is reported as skipped, so it is not mistaken for a pass.
        if (!cases.contains(locale))
            QSKIP(qPrintable(QStringLiteral("no cases for the locale %1").arg(locale)));
        for (const Case &c : cases.value(locale)) {
            const QString number = QString::fromLatin1(c.number);
            QCOMPARE(m_converter->cleanupAndFormatNumber(number), QString::fromLatin1(c.formatted));
            if (c.withLocation) {
                QCOMPARE(m_converter->cleanupAndFormatNumberWithLocation(number), QString::fromUtf8(c.withLocation));
            }
        }
    }

    void durations_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("59") << "59"
                            << "59 sec";
        // Once a larger unit appears the smaller ones are written too, even when they are 0.
        QTest::newRow("60") << "60"
                            << "1 min 0 sec";
        QTest::newRow("3599") << "3599"
                              << "59 min 59 sec";
        QTest::newRow("3600") << "3600"
                              << "1 hours 0 min 0 sec";
        // 90061 is 25 * 3600 + 61, so the hours go past 24 and are not turned into days.
        QTest::newRow("90061") << "90061"
                               << "25 hours 1 min 1 sec";
        // Text that is no number, a negative number and empty text all end as 0 sec.
        QTest::newRow("no number") << "abc"
                                   << "0 sec";
        QTest::newRow("negative") << "-5"
                                  << "0 sec";
        QTest::newRow("empty") << ""
                               << "0 sec";
    }

    void durations()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, expected);
        QCOMPARE(m_converter->formatSecondsAsTimestamp(seconds), expected);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single line") << "toSingleLine"
                                     << "one\ntwo\tthree"
                                     << "one two three";
        // A carriage return with its newline becomes one space, not two.
        QTest::newRow("single line crlf") << "toSingleLine"
                                          << "a\r\nb"
                                          << "a b";
        // This method reads the text as Markdown and joins the paragraphs without a space, whereas
        // toSingleLine() puts a space for a line break.
        QTest::newRow("markdown single line") << "toPlainTextSingleLine"
                                              << "one\n\ntwo"
                                              << "onetwo";
        QTest::newRow("emphasis") << "toPlainTextSingleLine"
                                  << "**bold** and *it*"
                                  << "bold and it";
        // From here to the tab row, characters with a special form in HTML must come out as
        // themselves and not as entities.
        QTest::newRow("apostrophe") << "toPlainTextSingleLine"
                                    << "O'Brien"
                                    << "O'Brien";
        QTest::newRow("ampersand") << "toPlainTextSingleLine"
                                   << "Smith & Sons; \"Ltd\""
                                   << "Smith & Sons; \"Ltd\"";
        QTest::newRow("tab") << "toPlainTextSingleLine"
                             << "a\tb"
                             << "ab";
        QTest::newRow("cleaned apostrophe") << "toCleanedText"
                                            << "  O'Brien "
                                            << "O'Brien";
        QTest::newRow("cleaned ampersand") << "toCleanedText"
                                           << "\tSmith & Sons\n"
                                           << "Smith & Sons";
        // A tag in the text is kept as text; the cleaning trims the ends and leaves the inside
        // alone.
        QTest::newRow("cleaned tag") << "toCleanedText"
                                     << " a <b> c "
                                     << "a <b> c";
        // Here the input is read as HTML: entities are resolved and the border between two
        // paragraphs becomes a newline.
        QTest::newRow("html") << "toPlainText"
                              << "<p>a&amp;b</p><p>c&nbsp;d</p>"
                              << "a&b\nc d";
    }

    void plainText()
    {
        QFETCH(QString, operation);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString result;
        // By name, as in formatNumbers(): a row naming a method that cannot be invoked fails at
        // this line.
        QVERIFY(QMetaObject::invokeMethod(m_converter, operation.toLatin1().constData(), Q_RETURN_ARG(QString, result),
                                          Q_ARG(QString, input)));
        QCOMPARE(result, expected);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(TstTextConverter)
#include "tst_textconverter.moc"
