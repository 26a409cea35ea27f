#pragma once

#include <QString>

namespace google::protobuf {
class Message;
}

namespace vx::proto {

// Masks, in place and recursively, the values of a message that must never
// reach a log: passwords, PINs, SIP peer credentials, tokens and their
// signatures, chat and file texts, transcriptions, credentials inside URLs
// and HTTP relay headers, the query of signed asset URLs, and every bytes
// field longer than 10 bytes. Apply it to a copy only, never to a message that
// is still to be sent or handed on.
void redactMessage(google::protobuf::Message &msg);

// A masked copy of `msg`, leaving `msg` unchanged.
template<typename T> T redactedCopy(const T &msg)
{
    T copy(msg);
    redactMessage(copy);
    return copy;
}

// The library's multi-line debug text of a masked copy of `msg`.
QString redactedDebugString(const google::protobuf::Message &msg);

// A URL text with a non-empty user name replaced by "REDACTED_USER" and a
// non-empty password by "REDACTED_PW"; texts without user information come
// back unchanged. A text Qt cannot parse is masked by its shape
// ("scheme://user:password@").
QString redactUrlCredentials(const QString &url);

// As redactUrlCredentials, and a query (which authorises signed URLs) replaced
// by "<<QUERY>>"; the fragment is dropped with it.
QString redactUrlQuery(const QString &url);

// Whether the text has the form of a JSON Web Token: three base64url parts,
// of which the header and the payload hold JSON objects.
bool isJsonWebToken(const QString &token);

// "REDACTED:%1.NOSIG" with a JSON Web Token's header and payload in place of
// %1. Of a token of any other form nothing is kept ("REDACTED:.NOSIG"): where
// its secret part lies is not known.
QString redactApiToken(const QString &token);

} // namespace vx::proto
