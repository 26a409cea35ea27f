// Chat-message conversion of the text converter: Markdown or linked HTML,
// emoji-only detection and the width of the message bubble.

#include "ui/textconverter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextDocument>

#include "data/account.h"
#include "data/environment.h"
#include "ui/emojitables.h"
#include "ui/vesmortheme.h"
#include "util/convertedchatmessage.h"
#include "util/fileutil.h"

namespace ui {
namespace {

bool isEmojiPart(char32_t c)
{
    return c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) || isEmojiTableCodePoint(c);
}

// A received Markdown body is shown as Markdown, whose GitHub dialect renders
// raw HTML and loads images. Every '<' and every "![" that is not already
// escaped gets a backslash, so tags show as text and an image becomes a
// plain link; escapes the sender made are kept as they are.
QString neutralizeReceivedMarkdown(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            out.append(c);
            out.append(text.at(++i));
            continue;
        }
        if (c == u'<' || (c == u'!' && i + 1 < text.size() && text.at(i + 1) == u'['))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

} // namespace

bool TextConverter::isOnlyEmojis(const QString &text)
{
    const qsizetype n = text.size();
    const auto *u = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = u[i];
        if (c <= 0xFF)
            return false;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]))
            c = QChar::surrogateToUcs4(char16_t(c), u[++i]);
        if (!isEmojiPart(c))
            return false;
    }
    return true;
}

bool TextConverter::markdownEnabled() const
{
    const data::Account *a = account();
    return a && a->environment() && a->environment()->featureFlagMarkdown();
}

int TextConverter::textWidthFor(const QString &text, bool markdown, bool onlyEmojis) const
{
    if (markdown) {
        QTextDocument document;
        document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
        return qRound(document.size().width());
    }
    QFont font = QGuiApplication::font();
    font.setPointSizeF(onlyEmojis ? VesmorTheme::fontBig() : VesmorTheme::fontBasePointSize());
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line.toString()));
    return width;
}

QVariant TextConverter::convert(const QString &text, bool detectSpecialText)
{
    const bool markdown = markdownEnabled();
    util::ConvertedChatMessage message;
    message.onlyEmojis = detectSpecialText && isOnlyEmojis(text);
    if (!detectSpecialText)
        message.convertedText = text.toHtmlEscaped();
    else if (markdown)
        message.convertedText = util::FileUtil::linkifyMarkdown(text);
    else
        message.convertedText = util::FileUtil::linkifyHtml(text, m_linkColor);
    message.textWidth = textWidthFor(text, markdown && !message.onlyEmojis, message.onlyEmojis);
    message.plainText = text;
    return QVariant::fromValue(message);
}

QVariant TextConverter::fromConvertedText(const QString &text)
{
    if (!markdownEnabled())
        return convert(text, true);
    util::ConvertedChatMessage message;
    message.convertedText = neutralizeReceivedMarkdown(text);
    message.plainText = text;
    message.onlyEmojis = isOnlyEmojis(text);
    message.textWidth = textWidthFor(text, true, message.onlyEmojis);
    return QVariant::fromValue(message);
}

} // namespace ui
