#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ui {

// Constant emoji data of the text converter, complete before main() runs and
// never changed afterwards, so any thread may read them without a lock.
// Emoji are full UTF-16 sequences without the variation selector U+FE0F.

// The eight pages of the emoji picker by page name, in display order.
extern const QMap<QString, QStringList> emojiCategories;
// Skin tones (and for man and woman also roles and families) offered when an
// emoji of the people page is pressed and held.
extern const QMap<QString, QStringList> emojiVariants;
// Typed emoticons and the emoji that replaces each.
extern const QHash<QString, QString> emoticonEmojis;

// Whether the code point occurs in any emoji of the tables above.
bool isEmojiTableCodePoint(char32_t codePoint);

} // namespace ui
