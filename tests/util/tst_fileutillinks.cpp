/*
 * Checks how plain text becomes clickable Markdown or HTML, and how text is folded and compared in
 * the util helpers. Qt Test pairs each slot with the slot of the same name plus _data: the data
 * slot fills a table, then the test slot runs once per row and fetches its columns by name. A
 * renamed slot or column therefore has to be renamed on both sides. The Markdown rows with hostile
 * input are also rendered in a QTextDocument, so both the exact string and its effect are checked.
 * The tests share no state.
 */
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "util/fileutil.h"
#include "util/textutil.h"

using util::FileUtil;

namespace {

// Builds the outer element expected around non-empty linkifyHtml output. The pre-wrap style is
// what lets line breaks and runs of spaces survive without extra tags, so the expected strings
// keep them as plain characters.
QString wrap(const QString &html)
{
    return QStringLiteral("<div style=\"white-space: pre-wrap;\">%1</div>").arg(html);
}

// Both placeholders are filled by one arg() call, so a percent sequence inside href, such as %22,
// is not taken for a placeholder. The fixed colour has to match the one html() passes to
// linkifyHtml.
QString anchor(const QString &href, const QString &text)
{
    return QStringLiteral("<a style=\"color:#0af\" href=\"%1\">%2</a>").arg(href, text);
}

} // namespace

class TestFileUtilLinks : public QObject
{
    Q_OBJECT

private slots:
    // Pieces come back in text order and cover the unmatched text too: "a1bb22" gives a, 1, bb,
    // 22. Empty input yields no piece at all, not one empty piece, while text without a match
    // yields itself as a single unmatched piece.
    void splitByRegex()
    {
        const QRegularExpression digits(QStringLiteral("\\d+"));
        const QList<FileUtil::TextPiece> pieces = FileUtil::splitByRegex(QStringLiteral("a1bb22"), digits);
        QCOMPARE(pieces.size(), 4);
        QCOMPARE(pieces.at(0).text, QStringLiteral("a"));
        QVERIFY(!pieces.at(0).isMatch);
        QCOMPARE(pieces.at(1).text, QStringLiteral("1"));
        QVERIFY(pieces.at(1).isMatch);
        QCOMPARE(pieces.at(3).text, QStringLiteral("22"));
        QVERIFY(pieces.at(3).isMatch);
        QVERIFY(FileUtil::splitByRegex(QString(), digits).isEmpty());
        const auto plain = FileUtil::splitByRegex(QStringLiteral("none"), digits);
        QCOMPARE(plain.size(), 1);
        QVERIFY(!plain.at(0).isMatch);
    }

    void markdown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no links") << "just words"
                                  << "just words";
        QTest::newRow("address with path, no scheme") << "see example.com/docs/a today"
                                                      << "see [example.com/docs/a](http://example.com/docs/a) today";
        QTest::newRow("bare host") << "visit vesmor.de now"
                                   << "visit [vesmor.de](http://vesmor.de) now";
        QTest::newRow("https keeps its scheme") << "go https://example.org/x?y=1"
                                                << "go [https://example.org/x?y=1](https://example.org/x?y=1)";
        QTest::newRow("ftp keeps its scheme") << "ftp://files.example.net/a.zip"
                                              << "[ftp://files.example.net/a.zip](ftp://files.example.net/a.zip)";
        // Punctuation ending a sentence is left behind the link, so the full stop follows the
        // closing bracket of the Markdown target.
        QTest::newRow("full stop stays out") << "Read https://example.org/a."
                                             << "Read [https://example.org/a](https://example.org/a).";
        // The closing bracket has no opening partner inside the address, so it belongs to the
        // sentence. The next row shows the opposite case, where the pair lies within the address.
        QTest::newRow("comma and bracket stay out") << "(see https://example.org/b), ok"
                                                    << "(see [https://example.org/b](https://example.org/b)), ok";
        // Text and target are encoded differently. The underscore is escaped in the text, where it
        // could start emphasis, and the round brackets become %28 and %29 in the target, where a
        // closing bracket could end the Markdown link early.
        QTest::newRow("balanced bracket stays in")
                << "https://en.example.org/wiki/Foo_(bar)"
                << "[https://en.example.org/wiki/Foo\\_(bar)](https://en.example.org/wiki/Foo_%28bar%29)";
        // The host part after the @ would match as a bare host on its own, so the whole e-mail
        // address has to be passed over.
        QTest::newRow("e-mail is no web address") << "mail bob@example.com"
                                                  << "mail bob@example.com";
        // Five digits is the lower edge for a phone link; the next row, with four, stays text.
        QTest::newRow("five digits") << "12345"
                                     << "[12345](tel:12345)";
        QTest::newRow("four digits") << "1234"
                                     << "1234";
        // Spaces within a number do not split it, but they are dropped from the tel: target. The
        // HTML variant keeps them there.
        QTest::newRow("split number") << "123 45"
                                      << "[123 45](tel:12345)";
        QTest::newRow("international") << "call +00 11 2222333"
                                       << "call [+00 11 2222333](tel:+00112222333)";
        // The address claims its digits first. A second pass for numbers over the finished link
        // would nest one link in another.
        QTest::newRow("number inside an address") << "https://example.com/12345678"
                                                  << "[https://example.com/12345678](https://example.com/12345678)";
        QTest::newRow("own markdown stays") << "**bold** _it_ `code`"
                                            << "**bold** _it_ `code`";
    }

    void markdown()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::linkifyMarkdown(text), expected);
    }

    // Peer text keeps its Markdown, but nothing in it may render raw HTML,
    // load a remote image or break out of a link made here.
    void markdownNeutralisesHtmlAndImages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Escaping the opening bracket is enough to stop a tag, so the closing one stays as it
        // was.
        QTest::newRow("raw html") << "<img src=x onerror=y>"
                                  << "\\<img src=x onerror=y>";
        QTest::newRow("autolink") << "<b>hi</b>"
                                  << "\\<b>hi\\</b>";
        // With the exclamation mark escaped, the rest is still an ordinary link. The peer's link
        // survives and only the image is lost.
        QTest::newRow("image") << "![x](y)"
                               << "\\![x](y)";
        QTest::newRow("reference image") << "![x][1]"
                                         << "\\![x][1]";
        QTest::newRow("exclamation without image") << "wow! ok"
                                                   << "wow! ok";
        // The text before the address ends in the middle of the image syntax, so the mark has to
        // be escaped although its target is cut off into a separate link.
        QTest::newRow("image right before an address")
                << "![](https://evil.example/p.png)"
                << "\\![]([https://evil.example/p.png](https://evil.example/p.png))";
        // A square bracket would close the link text early, so it is escaped there. In the target
        // it has no such meaning and stays.
        QTest::newRow("brackets in the link text") << "https://a.example/x]y"
                                                   << "[https://a.example/x\\]y](https://a.example/x]y)";
        // The peer's own backslashes: an escaped '!' or '<' stays escaped, an
        // escaped backslash before one does not escape it.
        QTest::newRow("escaped exclamation before an address") << "\\![x](http://host/img)"
                                                               << "\\![x]([http://host/img](http://host/img))";
        // Backslashes count in pairs. Two of them are one literal backslash and leave the
        // exclamation mark active, so a third is added; an odd number, as in the row with three,
        // already escapes it and nothing changes.
        QTest::newRow("escaped backslash before an image") << "\\\\![x](y)"
                                                           << "\\\\\\![x](y)";
        QTest::newRow("escaped backslash before an address") << "\\\\![x](http://host/img)"
                                                             << "\\\\\\![x]([http://host/img](http://host/img))";
        QTest::newRow("three backslashes") << "\\\\\\![x](y)"
                                           << "\\\\\\![x](y)";
        QTest::newRow("escaped html") << "\\<b>"
                                      << "\\<b>";
        QTest::newRow("escaped backslash before html") << "\\\\<b>"
                                                       << "\\\\\\<b>";
        // An address that is no valid URL stays text; a backslash at its end
        // still escapes the '<' cut off behind it as sentence punctuation.
        QTest::newRow("backslash ending a broken address") << "see http://a]\\<!> ok"
                                                           << "see http://a]\\<!> ok";
        // Here the square bracket after the mark does not come from the peer but from the link
        // being made. The mark must be escaped all the same, or the new link would turn into an
        // image.
        QTest::newRow("exclamation right before an address") << "\\\\!http://host/img"
                                                             << "\\\\\\![http://host/img](http://host/img)";
    }

    // The exact string is compared first; rendering then shows that the escapes mean the same to
    // Qt's Markdown parser as they do to linkifyMarkdown.
    void markdownNeutralisesHtmlAndImages()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString markdown = FileUtil::linkifyMarkdown(text);
        QCOMPARE(markdown, expected);
        // What the view's Markdown renderer makes of it: no image, no HTML.
        QTextDocument document;
        document.setMarkdown(markdown);
        // Images appear in a QTextDocument as fragments with an image format, so each fragment of
        // each block is looked at. The Markdown is passed as the failure message because the row
        // name alone would not show it.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY2(!it.fragment().charFormat().isImageFormat(), qPrintable(markdown));
        }
        // toHtml() writes angle brackets in text as entities, so an escaped tag shown as text does
        // not trip this check.
        QVERIFY2(!document.toHtml().contains(QLatin1String("<b>")), qPrintable(markdown));
    }

    void html_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Empty text gives an empty result, without the surrounding div.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("escaped") << "a < b & \"c\" > d" << wrap("a &lt; b &amp; &quot;c&quot; &gt; d");
        QTest::newRow("lines and spaces kept") << "a\n  b" << wrap("a\n  b");
        QTest::newRow("address") << "see example.com/xy."
                                 << wrap("see " + anchor("http://example.com/xy", "example.com/xy") + ".");
        // The ampersand becomes an entity in the attribute as well as in the visible text, since
        // both are HTML.
        QTest::newRow("https") << "https://example.org/?a=1&b=2"
                               << wrap(anchor("https://example.org/?a=1&amp;b=2", "https://example.org/?a=1&amp;b=2"));
        // In the target the quotation mark is percent-encoded, in the visible text it becomes an
        // entity. Either way it cannot close the href attribute.
        QTest::newRow("quote cannot leave the attribute")
                << "https://example.org/\"onmouseover=\"x"
                << wrap(anchor("https://example.org/%22onmouseover=%22x",
                               "https://example.org/&quot;onmouseover=&quot;x"));
        // Unlike the Markdown target, the HTML one keeps the number as typed, spaces included.
        QTest::newRow("number keeps its spaces")
                << "call +00 11 2222333" << wrap("call " + anchor("tel:+00 11 2222333", "+00 11 2222333"));
        // The text around a link is escaped piece by piece. Escaping the joined result instead
        // would also destroy the anchor made for the number.
        QTest::newRow("html around a number")
                << "<b>12345</b>" << wrap("&lt;b&gt;" + anchor("tel:12345", "12345") + "&lt;/b&gt;");
    }

    void html()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::linkifyHtml(text, QStringLiteral("#0af")), expected);
    }

    // The colour ends up in a style attribute, so a quotation mark in it must be encoded like one
    // in the text. Five digits are just enough to produce a link that carries the colour.
    void htmlEscapesTheColour()
    {
        const QString out = FileUtil::linkifyHtml(QStringLiteral("12345"), QStringLiteral("red\" onclick=\"x"));
        QVERIFY(out.contains(QStringLiteral("color:red&quot; onclick=&quot;x")));
    }

    void transliterate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Besides losing its accents the text is lower-cased and trimmed, and the sharp s becomes
        // one s, not two.
        QTest::newRow("umlauts and sharp s") << " Ärger Über Straße "
                                             << "arger uber strase";
        QTest::newRow("stroke") << "Ł"
                                << "l";
        // A ligature folds to a single letter, its first, so Æ gives a and not ae.
        QTest::newRow("ligatures") << "Æ æ Œ œ Ĳ ĳ ẞ Þ þ"
                                   << "a a o o i i s t t";
        QTest::newRow("no entry") << "× ÷ ĸ ŉ €"
                                  << "× ÷ ĸ ŉ €";
        // Trailing tab, carriage return and newline are trimmed, but a leading form feed is not
        // among the trimmed characters.
        QTest::newRow("form feed stays") << "\fA\t\r\n"
                                         << "\fa";
        QTest::newRow("ASCII lower-cased") << "ABC xyz 123"
                                           << "abc xyz 123";
    }

    void transliterate()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromUtf8(util::transliterate(text.toUtf8())), expected);
    }

    // Columns are QByteArray because a round trip through QString would replace the broken bytes
    // before they could be compared.
    void transliterateBrokenUtf8_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // 0xC4 starts a two-byte sequence that ends here. It is read as Latin-1 instead, where it
        // is Ä, and folds to a. The next row has the multiplication sign in that place, which has
        // no letter and stays.
        QTest::newRow("cut-off lead byte as Latin-1") << QByteArray("ab\xc4") << QByteArray("aba");
        QTest::newRow("cut-off lead without letter") << QByteArray("x\xd7") << QByteArray("x\xd7");
        QTest::newRow("stray continuation") << QByteArray("a\x80z") << QByteArray("a\x80z");
        QTest::newRow("invalid lead byte as Latin-1") << QByteArray("\xf8q") << QByteArray("oq");
        QTest::newRow("cut-off four-byte lead") << QByteArray("\xf7") << QByteArray("\xf7");
        // The two bytes decode to (1 << 6) | 1 = 0x41, the letter A in a longer form than UTF-8
        // allows. It is folded like the plain letter.
        QTest::newRow("overlong A") << QByteArray("\xc1\x81") << QByteArray("a");
    }

    void transliterateBrokenUtf8()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(util::transliterate(input), expected);
    }

    void levenshtein_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        // The row values need the u suffix, because Qt Test requires each value to have exactly
        // the type of its column.
        QTest::addColumn<uint>("distance");
        // Two edits: drop the f, append an n. Comparing position by position would count four.
        QTest::newRow("flaw lawn") << QByteArray("flaw") << QByteArray("lawn") << 2u;
        QTest::newRow("empty first") << QByteArray() << QByteArray("abc") << 3u;
        QTest::newRow("empty second") << QByteArray("ab") << QByteArray() << 2u;
        QTest::newRow("equal") << QByteArray("same") << QByteArray("same") << 0u;
        QTest::newRow("kitten sitting") << QByteArray("kitten") << QByteArray("sitting") << 3u;
    }

    void levenshtein()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(uint, distance);
        // Both directions are checked, since the distance must not depend on the order of the
        // arguments.
        QCOMPARE(util::levenshteinDistance(a, b), distance);
        QCOMPARE(util::levenshteinDistance(b, a), distance);
    }
};

// QTextDocument needs the fonts of a GUI application, so this test does not use the guiless main.
// The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFileUtilLinks)
#include "tst_fileutillinks.moc"
