#include "util/fileutil.h"

namespace util {

namespace {

const QString kTlds = QStringLiteral(
        "com|net|org|edu|gov|mil|aero|asia|biz|cat|coop|info|int|jobs|mobi|museum|name|post|pro|tel|travel|xxx|ac|ad|ae|af|ag|ai|al|am|an|ao|aq|ar|as|at|au|aw|ax|az|ba|bb|bd|be|bf|bg|bh|bi|bj|"
        "bm|bn|bo|br|bs|bt|bv|bw|by|bz|ca|cc|cd|cf|cg|ch|ci|ck|cl|cm|cn|co|cr|cs|cu|cv|cx|cy|cz|dd|de|dj|dk|dm|do|dz|ec|ee|eg|eh|er|es|et|eu|fi|fj|fk|fm|fo|fr|ga|gb|gd|ge|gf|gg|gh|gi|gl|gm|gn|gp|gq|gr|gs|gt|gu|gw|gy|hk|hm|hn|hr|ht|hu|id|ie|il|im|in|io|iq|ir|is|it|je|jm|jo|jp|ke|kg|kh|ki|km|kn|kp|kr|kw|ky|kz|la|lb|lc|li|lk|lr|ls|lt|lu|lv|ly|ma|mc|md|me|mg|mh|mk|ml|mm|mn|mo|mp|mq|mr|ms|mt|mu|mv|mw|mx|my|mz|na|nc|ne|nf|ng|ni|nl|no|np|nr|nu|nz|om|pa|pe|pf|pg|ph|pk|pl|pm|pn|pr|ps|pt|pw|py|qa|re|ro|rs|ru|rw|sa|sb|sc|sd|se|sg|sh|si|sj|Ja|sk|sl|sm|sn|so|sr|ss|st|su|sv|sx|sy|sz|tc|td|tf|tg|th|tj|tk|tl|tm|tn|to|tp|tr|tt|tv|tw|tz|ua|ug|uk|us|uy|uz|va|vc|ve|vg|vi|vn|vu|wf|ws|ye|yt|yu|za|zm|zw");

constexpr QRegularExpression::PatternOptions kOptions = QRegularExpression::CaseInsensitiveOption
                                                        | QRegularExpression::DotMatchesEverythingOption
                                                        | QRegularExpression::MultilineOption;

bool hasScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    return scheme.match(address).hasMatch();
}

// How many characters at the end of a matched address are punctuation of the
// sentence around it rather than part of the address. Closing brackets count
// only when unbalanced ("…/Foo_(bar)" keeps its bracket).
qsizetype trailingPunctuation(QStringView address)
{
    static const QString sentence = QString::fromUtf8(".,;:!?'\"»«“”‘’<>");
    qsizetype end = address.size();
    while (end > 1) {
        const QChar c = address.at(end - 1);
        if (sentence.contains(c)) {
            --end;
            continue;
        }
        const QChar open = c == u')' ? u'(' : c == u']' ? u'[' : c == u'}' ? u'{' : QChar();
        if (!open.isNull()) {
            const QStringView head = address.left(end);
            if (head.count(c) > head.count(open)) {
                --end;
                continue;
            }
        }
        break;
    }
    return address.size() - end;
}

// Web addresses first, with sentence punctuation moved out of them.
QList<FileUtil::TextPiece> splitAddresses(const QString &text)
{
    QList<FileUtil::TextPiece> pieces = FileUtil::splitByRegex(text, FileUtil::urlRegex());
    QList<FileUtil::TextPiece> out;
    for (const FileUtil::TextPiece &segment : pieces) {
        if (!segment.isMatch) {
            if (!out.isEmpty() && !out.constLast().isMatch)
                out.last().text += segment.text;
            else
                out.append(segment);
            continue;
        }
        const qsizetype cut = trailingPunctuation(segment.text);
        out.append({segment.text.left(segment.text.size() - cut), true});
        if (cut > 0)
            out.append({segment.text.right(cut), false});
    }
    return out;
}

QUrl addressTarget(const QString &address)
{
    // An address with its own scheme keeps it; others are web addresses.
    const QString target = hasScheme(address) ? address : QStringLiteral("http://") + address;
    return QUrl(target, QUrl::TolerantMode);
}

QString phoneTarget(const QString &number)
{
    return number.startsWith(QLatin1String("tel")) ? number : QStringLiteral("tel:") + number;
}

// A Markdown link destination: percent-encoded, brackets too, so that nothing
// in it can end the destination early.
QString markdownDestination(const QUrl &url)
{
    QString encoded = QString::fromLatin1(url.toEncoded());
    encoded.replace(u'(', QLatin1String("%28"));
    encoded.replace(u')', QLatin1String("%29"));
    return encoded;
}

QString escapeMarkdownLinkText(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_[]<>&!~|");
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (special.contains(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

// Peer text keeps its Markdown, but raw HTML (and autolinks) must not render
// and no image may load: every '<' is escaped, and every '!' that could open
// an image, including one right before a link made here. The peer's own
// backslashes count: after an odd run the character is already escaped and
// stays as it is; after an even run (each pair an escaped backslash) it gets
// one more, since a backslash added after "\\" would only pair with the
// peer's last one and leave the character active.
QString neutralizeMarkdown(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    qsizetype backslashes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool active = c == u'<' || (c == u'!' && (i + 1 == text.size() || text.at(i + 1) == u'['));
        if (active && backslashes % 2 == 0)
            out.append(u'\\');
        out.append(c);
        backslashes = c == u'\\' ? backslashes + 1 : 0;
    }
    return out;
}

QString htmlLink(const QString &color, const QString &href, const QString &text)
{
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
            .arg(color.toHtmlEscaped(), href.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

const QRegularExpression &FileUtil::urlRegex()
{
    static const QRegularExpression regex(
            QStringLiteral("(?:https?|ftp)://\\S+|"
                           "(?i)\\b((?:https?:(?:/{1,3}|[a-z0-9%])|[a-z0-9.\\-]+[.](?:%1)/)"
                           "(?:[^\\s()<>{}\\[\\]]+|\\([^\\s()]*?\\([^\\s()]+\\)[^\\s()]*?\\)|\\([^\\s]+?\\))+"
                           "(?:\\([^\\s()]*?\\([^\\s()]+\\)[^\\s()]*?\\)|\\([^\\s]+?\\)|"
                           "[^\\s`!()\\[\\]{};:'\".,<>?«»“”‘’])|"
                           "(?:(?<!@)[a-z0-9]+(?:[.\\-][a-z0-9]+)*[.](?:%1)\\b/?(?!@)))")
                    .arg(kTlds),
            kOptions);
    return regex;
}

const QRegularExpression &FileUtil::phoneRegex()
{
    static const QRegularExpression regex(
            QStringLiteral("(\\+?(\\d{1,3}[ ]?))?([-.(/]*(\\d+)[-. )/]*)?((\\d{3,})[-. ]*(\\d{2,})(?:[-.x ]*(\\d+))?)"),
            kOptions);
    return regex;
}

QList<FileUtil::TextPiece> FileUtil::splitByRegex(const QString &text, const QRegularExpression &regex)
{
    QList<TextPiece> pieces;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() == 0)
            continue;
        if (match.capturedStart() > last)
            pieces.append({text.mid(last, match.capturedStart() - last), false});
        pieces.append({match.captured(), true});
        last = match.capturedEnd();
    }
    if (last < text.size())
        pieces.append({text.mid(last), false});
    return pieces;
}

QString FileUtil::linkifyMarkdown(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    // Peer text between two links is neutralised as one piece: a backslash
    // at the end of one piece (an address that is no valid URL, say) would
    // otherwise pair with the escape added at the start of the next.
    QString plain;
    const auto flush = [&out, &plain] {
        out += neutralizeMarkdown(plain);
        plain.clear();
    };
    for (const TextPiece &segment : splitAddresses(text)) {
        if (segment.isMatch) {
            const QUrl url = addressTarget(segment.text);
            if (url.isValid()) {
                flush();
                out += QStringLiteral("[%1](%2)").arg(escapeMarkdownLinkText(segment.text), markdownDestination(url));
            } else {
                plain += segment.text;
            }
            continue;
        }
        for (const TextPiece &sub : splitByRegex(segment.text, phoneRegex())) {
            if (!sub.isMatch) {
                plain += sub.text;
                continue;
            }
            flush();
            QString target = QUrl(phoneTarget(sub.text), QUrl::TolerantMode).toString().simplified();
            target.remove(u' ');
            out += QStringLiteral("[%1](%2)")
                           .arg(escapeMarkdownLinkText(sub.text),
                                markdownDestination(QUrl(target, QUrl::TolerantMode)));
        }
    }
    flush();
    return out;
}

QString FileUtil::linkifyHtml(const QString &text, const QString &linkColor)
{
    if (text.isEmpty())
        return text;
    QString out;
    for (const TextPiece &segment : splitAddresses(text)) {
        if (segment.isMatch) {
            const QUrl url = addressTarget(segment.text);
            if (url.isValid())
                out += htmlLink(linkColor, url.toString(), segment.text);
            else
                out += segment.text.toHtmlEscaped();
            continue;
        }
        for (const TextPiece &sub : splitByRegex(segment.text, phoneRegex())) {
            if (!sub.isMatch) {
                out += sub.text.toHtmlEscaped();
                continue;
            }
            const QString href = QUrl(phoneTarget(sub.text), QUrl::TolerantMode).toString();
            out += htmlLink(linkColor, href, sub.text);
        }
    }
    return QStringLiteral("<div style=\"white-space: pre-wrap;\">%1</div>").arg(out);
}

} // namespace util
