// Text from other users on its way into the views: web addresses and phone
// numbers made into links in Markdown and in HTML, with the peer's own
// Markdown kept but no raw HTML and no image let through.
#include "fuzzsupport.h"
#include "util/fileutil.h"

using util::FileUtil;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = vxfuzz::textOf(data, size);
    for (const QRegularExpression *regex : {&FileUtil::urlRegex(), &FileUtil::phoneRegex()}) {
        QString joined;
        for (const FileUtil::TextPiece &piece : FileUtil::splitByRegex(text, *regex))
            joined += piece.text;
        // Splitting loses and adds nothing.
        VX_FUZZ_CHECK(joined == text);
    }
    const QString markdown = FileUtil::linkifyMarkdown(text);
    // No '<' of the peer's text reaches the Markdown unescaped.
    for (qsizetype i = 0; i < markdown.size(); ++i) {
        if (markdown.at(i) != u'<')
            continue;
        qsizetype backslashes = 0;
        while (i - backslashes > 0 && markdown.at(i - backslashes - 1) == u'\\')
            ++backslashes;
        VX_FUZZ_CHECK(backslashes % 2 == 1);
    }
    (void)FileUtil::linkifyHtml(text, QStringLiteral("#0af"));
    return 0;
}
