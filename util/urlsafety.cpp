/*
 * Reduces addresses to what may be logged or handed on. Both functions build a new value from the
 * parts they allow, so a part they do not know is left out.
 */
#include "util/urlsafety.h"

#include <QStringList>
#include <QUrlQuery>

namespace util {

QString loggableUrl(const QUrl &url)
{
    if (!url.isValid())
        return QStringLiteral("(invalid address)");
    QString shown = url.scheme() + QLatin1Char(':');
    if (!url.host().isEmpty()) {
        // User name and password are not part of host() and so never reach the log.
        shown += QStringLiteral("//") + url.host(QUrl::FullyEncoded);
        if (url.port() != -1)
            shown += QLatin1Char(':') + QString::number(url.port());
    }
    // A lone "/" adds nothing. Without a host the path is hidden as well: "tel:123" becomes
    // "tel:…".
    const QString rest = url.path() + url.query() + url.fragment();
    if (!rest.isEmpty() && rest != QLatin1String("/"))
        shown += url.host().isEmpty() ? QStringLiteral("…") : QStringLiteral("/…");
    return shown;
}

QUrl withoutMailAttachments(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 || !url.hasQuery())
        return url;
    static const QStringList kept = {QStringLiteral("to"),      QStringLiteral("cc"),   QStringLiteral("bcc"),
                                     QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("in-reply-to")};
    const QUrlQuery query(url);
    QUrlQuery cleaned;
    // Read and written back fully encoded, so a "%26" inside a body stays text and does not start
    // a new parameter.
    const auto items = query.queryItems(QUrl::FullyEncoded);
    for (const auto &item : items) {
        // Names are compared in lower case, so "Subject" is kept with its own spelling.
        if (kept.contains(item.first.toLower()))
            cleaned.addQueryItem(item.first, item.second);
    }
    QUrl result(url);
    // A null query removes the "?" too.
    if (cleaned.isEmpty())
        result.setQuery(QString());
    else
        result.setQuery(cleaned.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return result;
}

} // namespace util
