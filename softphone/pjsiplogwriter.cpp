#include "softphone/pjsiplogwriter.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcPjsip, "pjsip")
Q_LOGGING_CATEGORY(lcProtoSip, "proto.sip")

namespace vx {

namespace {

// The SIP stack's channel announces each message it writes or reads.
const QRegularExpression &sipDumpPattern()
{
    static const QRegularExpression pattern(QStringLiteral("message sent to \\[|received \\[?\\d+\\]? new bytes from"));
    return pattern;
}

const QRegularExpression &cryptoKeyPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(a=crypto:[^\\r\\n]*?inline:)[^\\s|]+"));
    return pattern;
}

// The media library names the key it took from an offer.
const QRegularExpression &masterKeyPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\bmaster key\\s*[:=]?\\s*)[A-Za-z0-9+/=]+"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Its first and last bytes, where the stream takes a key.
const QRegularExpression &keyEndsPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(_key\\(\\):\\s*key\\s+)[0-9A-Fa-f]+\\.\\.[0-9A-Fa-f]+"));
    return pattern;
}

const QRegularExpression &digestResponsePattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\bresponse\\s*=\\s*\"?)[0-9A-Za-z]+"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QString PjSipLogWriter::redacted(const QString &text)
{
    QString result = text;
    result.replace(cryptoKeyPattern(), QStringLiteral("\\1<<SRTP KEY>>"));
    result.replace(masterKeyPattern(), QStringLiteral("\\1<<SRTP KEY>>"));
    result.replace(keyEndsPattern(), QStringLiteral("\\1<<SRTP KEY>>"));
    result.replace(digestResponsePattern(), QStringLiteral("\\1<<DIGEST RESPONSE>>"));
    return result;
}

bool PjSipLogWriter::isSipDump(const QString &text)
{
    return sipDumpPattern().match(text).hasMatch();
}

void PjSipLogWriter::write(Level level, const QByteArray &message) const
{
    // One record per entry: a dumped SIP message keeps its line breaks.
    const QString text = redacted(QString::fromUtf8(message));
    const QByteArray bytes = text.toUtf8();
    if (isSipDump(text)) {
        qCDebug(lcProtoSip, "%s", bytes.constData());
        return;
    }
    switch (level) {
    case Fatal:
    case Error:
        qCWarning(lcPjsip, "%s", bytes.constData());
        break;
    case Warning:
    case Message:
        qCInfo(lcPjsip, "%s", bytes.constData());
        break;
    case Debug:
    case Trace:
        qCDebug(lcPjsip, "%s", bytes.constData());
        break;
    }
}

} // namespace vx
