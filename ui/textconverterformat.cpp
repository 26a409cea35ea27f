// Phone-number, duration and plain-text formatting of the text converter.

#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>

#include "data/journal/journalentry.h"
#include "ui/textconverter.h"

namespace ui {
namespace {

using util::PhoneNumberUtil;

const QRegularExpression &lineBreaks()
{
    static const QRegularExpression regex(QStringLiteral("[\n\t\r]"));
    return regex;
}

// Internal extensions are never normalised or looked up.
constexpr qsizetype extensionLength = 4;

} // namespace

// Only a plus in first position becomes "00"; everything else that is not a digit is dropped, so
// "+49 (30) 12-3" gives "004930123".
QString TextConverter::cleanupNumber(const QString &number)
{
    QString result;
    qsizetype i = 0;
    if (number.startsWith(u'+')) {
        result = QStringLiteral("00");
        i = 1;
    }
    for (; i < number.size(); ++i) {
        if (number.at(i).isDigit())
            result.append(number.at(i));
    }
    return result;
}

QString TextConverter::formatNumber(const QString &text)
{
    return PhoneNumberUtil::formatNumber(text).number;
}

QString TextConverter::formatNumberWithLocation(const QString &text)
{
    return PhoneNumberUtil::formatGeoLocation(PhoneNumberUtil::formatNumber(text));
}

QString TextConverter::canonicalizeAndFormatNumber(const QString &number)
{
    const QString trimmed = number.trimmed();
    PhoneNumberUtil::FormattedNumber info;
    if (trimmed.size() > extensionLength) {
        const QString normalized = PhoneNumberUtil::normalize(trimmed);
        info = PhoneNumberUtil::formatNumber(normalized);
        // When formatting changed nothing, the caller's own spelling is shown instead of the
        // normalised one.
        if (info.number == normalized)
            info.number = number;
    } else {
        info.number = trimmed;
    }
    return PhoneNumberUtil::formatGeoLocation(info);
}

// Looks a number up in its international form but returns it in the form it was given: a national
// number gets the system locale's prefix for the lookup and loses it again afterwards. One that
// starts with "00" after normalising is looked up as it is. Up to 4 characters count as an
// extension and come back only trimmed.
PhoneNumberUtil::FormattedNumber TextConverter::cleanupAndFormatNumberInfo(const QString &number) const
{
    QString text = number.trimmed();
    if (text.size() <= extensionLength) {
        PhoneNumberUtil::FormattedNumber info;
        info.number = text;
        return info;
    }
    text = PhoneNumberUtil::normalize(text);
    QString international;
    QString trunk;
    if (!text.startsWith(QLatin1String("00"))) {
        // The trunk zero must go before the country prefix is put in front, and comes back at the
        // end. With the prefix "0049", "030123456" is looked up as "004930123456"; if that returns
        // as "+4930123456", 3 characters are cut and the result is "030123456".
        if (text.startsWith(u'0')) {
            trunk = QStringLiteral("0");
            text.remove(0, 1);
        }
        international = PhoneNumberUtil::internationalPrefix(QLocale::system());
        text.prepend(international);
    }
    PhoneNumberUtil::FormattedNumber info = PhoneNumberUtil::formatNumber(text);
    text = info.number;
    if (!international.isEmpty()) {
        // The lookup writes the "00" of the prefix as "+".
        qsizetype length = international.size();
        if (text.startsWith(u'+') && international.startsWith(QLatin1String("00")))
            --length;
        text.remove(0, length);
    }
    info.number = trunk + text;
    return info;
}

QString TextConverter::cleanupAndFormatNumber(const QString &number)
{
    return cleanupAndFormatNumberInfo(number).number;
}

QString TextConverter::cleanupAndFormatNumberWithLocation(const QString &number)
{
    return PhoneNumberUtil::formatGeoLocation(cleanupAndFormatNumberInfo(number));
}

QString TextConverter::formatSecondsAsTimestamp(const QString &seconds)
{
    bool ok = false;
    const qulonglong value = seconds.toULongLong(&ok, 10);
    // Text that is not an unsigned decimal number, the empty and negative ones included, counts as
    // 0 seconds.
    return data::JournalEntry::formatDuration(ok ? value : 0);
}

QString TextConverter::toPlainText(const QString &richText)
{
    // The input is parsed as HTML: tags vanish, entities turn into their characters and block ends
    // into line breaks.
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

QString TextConverter::toSingleLine(const QString &text)
{
    // The pass through the document turns Unicode line and paragraph separators into "\n", so the
    // pattern, which does not list them, catches these too.
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText().replace(lineBreaks(), QStringLiteral(" "));
}

// Names, status texts and label values are stored as typed: apostrophes,
// quotation marks, ampersands, semicolons and angle brackets stay. Views show
// them as plain text or escape them.
QString TextConverter::toPlainTextSingleLine(const QString &richText)
{
    QTextDocument document;
    document.setMarkdown(richText, QTextDocument::MarkdownDialectGitHub);
    return document.toPlainText().remove(lineBreaks());
}

QString TextConverter::toCleanedText(const QString &richText)
{
    return richText.trimmed();
}

} // namespace ui
