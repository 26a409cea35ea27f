/*
 * Serves views with emoji pages, a stored list of recent emoji, emoticon replacement, icon glyphs
 * and the theme's link colour. Pages and icons come from constant tables, while the recent list
 * lives in the settings store and is read afresh on each use. initController has to run first for
 * emoticons and the link colour, since it builds the patterns that translateEmojis goes through
 * and fetches the theme. A picked emoji and a replaced emoticon both end in addAllToRecent, which
 * writes the recent list.
 */
#include "ui/textconverter.h"

#include <iterator>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/text/emojitables.h"
#include "ui/vesmortheme.h"

namespace ui {
namespace {

const QString recentEmojisKey = QStringLiteral("client~recentEmojis");
constexpr qsizetype recentEmojisLimit = 25;

struct IconEntry
{
    const char16_t *name;
    char32_t codePoint;
};

// Icon names and the code points of the icon font resource: the font's
// ligature names plus the client's own glyphs, generated with the font.
const IconEntry iconEntries[] = {
#include "ui/text/materialiconcodepoints.inc"
};

// Insert overwrites, so for a name listed twice the later entry counts. The code point is passed
// with length 1 because it is not a null-terminated string; one above U+FFFF becomes a surrogate
// pair, so a glyph's string can hold two QChars.
QHash<QString, QString> buildIconTable()
{
    QHash<QString, QString> table;
    table.reserve(qsizetype(std::size(iconEntries)));
    for (const IconEntry &entry : iconEntries)
        table.insert(QString::fromUtf16(entry.name), QString::fromUcs4(&entry.codePoint, 1));
    return table;
}

const QHash<QString, QString> materialIconCodePoints = buildIconTable();

QStringList page(const char *name)
{
    return emojiCategories.value(QString::fromLatin1(name));
}

} // namespace

TextConverter::TextConverter() = default;
TextConverter::~TextConverter() = default;

QStringList TextConverter::recentEmojis() const
{
    return registry()->get<service::SettingsStore>()->stringList(recentEmojisKey);
}

QStringList TextConverter::peopleEmojis() const
{
    return page("Smileys & People");
}
QStringList TextConverter::animalEmojis() const
{
    return page("Animals & Nature");
}
QStringList TextConverter::foodEmojis() const
{
    return page("Food & Drink");
}
QStringList TextConverter::placesEmojis() const
{
    return page("Travel & Places");
}
QStringList TextConverter::activitiesEmojis() const
{
    return page("Activities");
}
QStringList TextConverter::objectsEmojis() const
{
    return page("Objects");
}
QStringList TextConverter::symbolsEmojis() const
{
    return page("Symbols");
}
QStringList TextConverter::flagsEmojis() const
{
    return page("Flags");
}

QStringList TextConverter::getEmojiVariants(const QString &emoji) const
{
    return emojiVariants.value(emoji);
}

void TextConverter::stop() {}

void TextConverter::initController()
{
    // Cleared first so that a second call does not append every pattern twice.
    m_emoticonPatterns.clear();
    for (auto it = emoticonEmojis.cbegin(); it != emoticonEmojis.cend(); ++it)
        m_emoticonPatterns.append({QRegularExpression(QRegularExpression::escape(it.key())), it.value()});

    m_theme = registry()->get<VesmorTheme>();
    // themeChanged reports later changes only, so the first colour is fetched here.
    updateLinkColor();
    connect(m_theme.data(), &VesmorTheme::themeChanged, this, &TextConverter::updateLinkColor);

    // The views re-read the recent list after each sent message only.
    if (data::Account *a = account(); a && a->conversation())
        connect(a->conversation(), &data::Conversation::doSendMessage, this, &TextConverter::recentEmojisChanged);
}

void TextConverter::updateLinkColor()
{
    const QString color = m_theme->textLink().name(QColor::HexRgb);
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    emit linkColorChanged();
}

QString TextConverter::materialCodePoint(const QString &iconName)
{
    const auto it = materialIconCodePoints.constFind(iconName);
    if (it == materialIconCodePoints.constEnd())
        return QStringLiteral("ERR");
    return *it;
}

void TextConverter::insertEmoji(const QString &text)
{
    // Stored before the signal goes out, so a slot that reads recentEmojis already finds this
    // emoji in front.
    addToRecent(text);
    emit clickedOnEmoji(text);
}

void TextConverter::addToRecent(const QString &text)
{
    addAllToRecent({text});
}

void TextConverter::addAllToRecent(const QStringList &emojis)
{
    const auto settings = registry()->get<service::SettingsStore>();
    QStringList recent = settings->stringList(recentEmojisKey);
    for (const QString &emoji : emojis) {
        // Removing before prepending keeps each emoji once: with a, b, c stored, adding c and then
        // d gives d, c, a, b. Beyond 25 entries the back of the list, the least recently used, is
        // dropped.
        recent.removeAll(emoji);
        recent.prepend(emoji);
    }
    while (recent.size() > recentEmojisLimit)
        recent.removeLast();
    settings->setStringList(recentEmojisKey, recent);
}

QString TextConverter::translateEmojis(const QString &text)
{
    // Splitting and joining at the single space keeps runs of spaces, as the empty parts between
    // them survive.
    QStringList parts = text.split(u' ');
    // The recent list is stored once, with the emoji in the order they were
    // put in.
    QStringList used;
    for (QString &part : parts) {
        // Web addresses are never touched.
        if (part.startsWith(QLatin1String("http")) || part.startsWith(QLatin1String("www")))
            continue;
        // Every emoticon has a colon or a semicolon; most words have neither.
        if (!part.contains(u':') && !part.contains(u';'))
            continue;
        // Patterns run in table order over the already changed part, so one word can take several
        // replacements. The emoji is noted once per pattern and word, however often it occurs
        // there.
        for (const auto &[pattern, emoji] : std::as_const(m_emoticonPatterns)) {
            if (!pattern.match(part).hasMatch())
                continue;
            used.append(emoji);
            part.replace(pattern, emoji);
        }
    }
    if (!used.isEmpty())
        addAllToRecent(used);
    return parts.join(u' ');
}

} // namespace ui
