// Chat-message conversion of the text converter: Markdown or linked HTML,
// emoji-only detection and the width of the message bubble.

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <limits>

#include "data/account.h"
#include "data/environment.h"
#include "ui/text/emojitables.h"
#include "ui/textconverter.h"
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
// raw HTML and loads images. Every '<' and every '!' before a '[' that is
// not already escaped is written as its character reference, so tags show
// as text and an image becomes a plain link; escapes the sender made are
// kept as they are. A reference, not a backslash: a web address that runs
// up to the character takes a backslash into the address, which then
// escapes nothing ("http://\![x](...)" still showed the image).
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
        if (c == u'<')
            out.append(u"&lt;");
        else if (c == u'!' && i + 1 < text.size() && text.at(i + 1) == u'[')
            out.append(u"&#33;");
        else
            out.append(c);
    }
    return out;
}

// Characters that Markdown may read as syntax anywhere in a line (emphasis,
// code, links, raw HTML, entities, escapes, tables, strikethrough), or that
// the document would not keep as the one character they are.
bool isMarkdownSensitive(char16_t c)
{
    switch (c) {
    case u'*':
    case u'_':
    case u'`':
    case u'~':
    case u'[':
    case u']':
    case u'<':
    case u'>':
    case u'&':
    case u'\\':
    case u'|':
    case u'#':
    case u'@':
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
    case 0xFEFF:
    case 0xFFFC:
        return true;
    default:
        return c < 0x20 || (c >= 0x7F && c <= 0x9F);
    }
}

// Whether a line, started at the given position, could open a block: list
// items, headings underlined with "=" or "-", rules, indented code.
bool opensBlock(QStringView text, qsizetype start)
{
    const QChar first = text.at(start);
    if (first == u' ' || first == u'-' || first == u'+' || first == u'=')
        return true;
    qsizetype i = start;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 0x80)
        ++i;
    return i > start && i < text.size() && (text.at(i) == u'.' || text.at(i) == u')');
}

// Whether the GitHub dialect shows the text as one paragraph made of exactly
// its own characters, its lines joined by one space: nothing in it is
// syntax, no web or mail address turns into a link, no line opens a block,
// and no white space at a line's ends is dropped or read as a line break.
bool isPlainParagraph(QStringView text)
{
    if (text.isEmpty())
        return false;
    if (text.contains(u"://") || text.contains(u"www.", Qt::CaseInsensitive))
        return false;
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n') {
            if (lineStart || text.at(i - 1) == u' ' || i + 1 == text.size())
                return false;
            lineStart = true;
            continue;
        }
        if (isMarkdownSensitive(c))
            return false;
        if (QChar::isSurrogate(c)) {
            // Only whole pairs survive the document's conversion unchanged.
            if (!QChar::isHighSurrogate(c) || i + 1 == text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (lineStart && opensBlock(text, i)) {
            return false;
        }
        lineStart = false;
    }
    return text.back() != u' ';
}

// The width the Markdown document gives a plain paragraph, without building
// the document: the same text engine lays out the paragraph as one unwrapped
// line in the document's default font (the application font), and the
// document adds its margin on both sides.
int plainParagraphWidth(QStringView text)
{
    static const qreal documentMargin = QTextDocument().documentMargin();
    QString joined = text.toString();
    joined.replace(u'\n', u' ');
    QTextLayout layout(joined, QGuiApplication::font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<qreal>::max());
    layout.endLayout();
    return qRound(line.naturalTextWidth() + 2 * documentMargin);
}

// Replaces every image of the document by a link to the image's address,
// shown as that address, so that showing the document loads nothing.
void imagesToLinks(QTextDocument &document, const QString &linkColor)
{
    struct Image
    {
        int position;
        int length;
        QString address;
    };
    QList<Image> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                images.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat().name()});
        }
    }
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        QTextCursor cursor(&document);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(it->address);
        link.setFontUnderline(true);
        if (!linkColor.isEmpty())
            link.setForeground(QColor(linkColor));
        cursor.insertText(it->address, link);
    }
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
        if (isPlainParagraph(text))
            return plainParagraphWidth(text);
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

QVariant TextConverter::chatMessageContent(const QString &body)
{
    if (!markdownEnabled())
        return convert(body, true);
    return markdownContent(body);
}

QVariant TextConverter::markdownContent(const QString &body)
{
    util::ConvertedChatMessage message;
    message.plainText = body;
    message.onlyEmojis = isOnlyEmojis(body);
    if (message.onlyEmojis) {
        message.convertedText = body.toHtmlEscaped();
        message.textWidth = textWidthFor(body, false, true);
        return QVariant::fromValue(message);
    }
    QTextDocument document;
    document.setMarkdown(body, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                               | QTextDocument::MarkdownNoHTML));
    imagesToLinks(document, m_linkColor);
    message.convertedText = document.toHtml();
    message.textWidth = qRound(document.idealWidth() + 2 * document.documentMargin());
    return QVariant::fromValue(message);
}

} // namespace ui
