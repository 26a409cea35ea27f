#pragma once

#include <QString>
#include <QUrl>

namespace util {

// An address as it may stand in the log: the scheme and the host only (a
// path, query or fragment is shown as "…"), since link targets and filled-in
// action addresses carry names, numbers and notes.
QString loggableUrl(const QUrl &url);

// A "mailto:" address with only the header fields a mail program fills in
// (to, cc, bcc, subject, body, in-reply-to): parameters that name files to
// attach ("attach=", "attachment=", ...) are dropped. Other addresses come
// back unchanged.
QUrl withoutMailAttachments(const QUrl &url);

} // namespace util
