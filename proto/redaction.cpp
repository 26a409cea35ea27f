/*
 * Masks credentials and private content in protobuf messages, URLs and API tokens so that they can
 * be written to logs. A debug string is made from a copy: the message tree is walked, a table of
 * rules by type name rewrites single fields, HTTP headers get a treatment of their own, and longer
 * byte fields shrink to their length. The URL and token functions work on plain strings; the
 * table's rules use them too, and they can be called directly.
 */
#include "proto/redaction.h"

#include <QHash>
#include <QJsonDocument>
#include <QUrl>

#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace vx::proto {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

enum class Mask {
    Text, // "<<TEXT Length: %1>>", length in UTF-8 bytes
    Fixed, // a fixed marker
    ApiToken, // keep the token without its signature
    UrlCredentials, // user information of a URL
    UrlQuery, // user information and query of a URL
};

// The marker belongs to Mask::Fixed, where it must not be null because it is turned into a
// std::string. The other masks leave it unset.
struct FieldRule
{
    const char *field;
    Mask mask;
    const char *marker = nullptr;
};

using Rules = QHash<QByteArray, QList<FieldRule>>;

// Keyed by the full type name as the descriptors give it.
const Rules &rules()
{
    // Built once, on first use. Field names must match the schema's spelling: applyRule() skips a
    // name that the type does not have without any message.
    static const Rules table = {
            {"vx.proto.asset.FileAsset", {{"description", Mask::Text}}},
            {"vx.proto.chat.TextMessage", {{"message", Mask::Text}}},
            {"vx.proto.call.TranscriptionRecord", {{"transcription", Mask::Text}}},
            {"vx.proto.legacy.Phonedevice",
             {{"peeruser", Mask::Fixed, "<<PEERUSER>>"}, {"peerpass", Mask::Fixed, "<<PEERPASS>>"}}},
            {"vx.proto.user.GetPinResponse", {{"pin", Mask::Fixed, "<<PIN>>"}}},
            {"vx.proto.user.ChangePinRequest", {{"pin", Mask::Fixed, "<<PIN>>"}}},
            {"vx.proto.legacy.UserEntry", {{"pin", Mask::Fixed, "<<PIN>>"}}},
            {"vx.proto.user.ChangePasswordRequest", {{"password", Mask::Fixed, "<<PASSWORD>>"}}},
            {"vx.proto.legacy.StartPairingResponse",
             {{"password", Mask::Fixed, "<<PASSWORD>>"}, {"qrcode", Mask::Fixed, "<<QRCODE>>"}}},
            {"vx.proto.login.FinishMobilePairingRequest", {{"credential", Mask::Fixed, "<<PASSWORD>>"}}},
            {"vx.proto.login.FinishMobilePairingResponse", {{"local_token", Mask::Fixed, "<<TOKEN>>"}}},
            {"vx.proto.legacy.PushInfo", {{"token", Mask::Fixed, "<<TOKEN>>"}, {"secret", Mask::Fixed, "<<SECRET>>"}}},
            {"vx.proto.rtc.IceServer", {{"credential", Mask::Fixed, "<<PASSWORD>>"}}},
            {"vx.proto.api.ApiTokenRefreshEvent", {{"api_token", Mask::ApiToken}}},
            {"vx.proto.auth.AuthResponseV3", {{"api_token", Mask::ApiToken}}},
            {"vx.proto.session.BecomeSessionEvent", {{"api_token", Mask::ApiToken}}},
            {"vx.proto.chat.Group", {{"pin", Mask::Fixed, "<<PIN>>"}}},
            {"vx.proto.chat.Participant", {{"pin", Mask::Fixed, "<<PIN>>"}}},
            {"vx.proto.contact.Contact.GroupContact",
             {{"pin", Mask::Fixed, "<<PIN>>"}, {"publicUrl", Mask::Fixed, "<<URL>>"}}},
            {"vx.proto.call.AiConversationRecord.Content", {{"text", Mask::Text}}},
            {"vx.proto.user.AssumeRoleResponse", {{"url", Mask::Fixed, "<<URL>>"}}},
            // Template texts and the values put into them: an authentication
            // template carries a one-time code as a placeholder value.
            {"vx.proto.whatsapp.TemplatedMessage", {{"template_body", Mask::Text}}},
            {"vx.proto.whatsapp.TemplatePlaceholderValue", {{"value", Mask::Text}}},
            {"vx.proto.whatsapp.Template", {{"body", Mask::Text}}},
            {"vx.proto.whatsapp.Template.Placeholder", {{"example", Mask::Text}}},
            // Doorbell and relay URLs point at devices on the user's network and
            // often carry their credentials in the query.
            {"vx.proto.telephony.Doorbell", {{"image_url", Mask::UrlQuery}, {"video_url", Mask::UrlQuery}}},
            {"vx.proto.contact.Contact.DoorbellContact",
             {{"image_url", Mask::UrlQuery}, {"video_url", Mask::UrlQuery}}},
            {"vx.proto.telephony.BlfSet.KeyDefinition.UrlKey", {{"url", Mask::UrlCredentials}}},
            {"vx.proto.http.Request", {{"url", Mask::UrlQuery}}},
            {"vx.proto.asset.CreateAssetResponse", {{"url", Mask::UrlQuery}}},
            {"vx.proto.asset.GetAssetResponse", {{"url", Mask::UrlQuery}}},
            {"vx.proto.datev.UploadSddPhonebookRequest", {{"target_url", Mask::UrlQuery}}},
    };
    return table;
}

// Header lines of the HTTP relay whose values are credentials: the standard
// ones and whatever a device names a token, key, secret, password, session
// or authentication ("X-Auth-Token", "X-Api-Key", ...).
bool isCredentialHeader(const std::string &key)
{
    // Header names are case-insensitive, so they are compared in lower case and without outer
    // spaces: " X-Auth-Token " becomes "x-auth-token" and matches "token".
    const QByteArray name = QByteArray::fromStdString(key).trimmed().toLower();
    if (name == "authorization" || name == "proxy-authorization" || name == "cookie" || name == "set-cookie")
        return true;
    // Matches anywhere in the name, so unrelated names that contain such a part are masked as
    // well. "cookie" and "set-cookie" contain none of these parts and need the exact test above.
    for (const char *part : {"token", "key", "secret", "pass", "session", "auth", "credential", "signature"}) {
        if (name.contains(part))
            return true;
    }
    return false;
}

QString fromStdText(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string masked(const std::string &value, const FieldRule &rule)
{
    switch (rule.mask) {
    case Mask::Text:
        // The size counts bytes, not characters: "Grüße" gives "<<TEXT Length: 7>>".
        return QStringLiteral("<<TEXT Length: %1>>").arg(value.size()).toStdString();
    case Mask::Fixed:
        return rule.marker;
    case Mask::ApiToken:
        return redactApiToken(fromStdText(value)).toStdString();
    case Mask::UrlCredentials:
        return redactUrlCredentials(fromStdText(value)).toStdString();
    case Mask::UrlQuery:
        return redactUrlQuery(fromStdText(value)).toStdString();
    }
    return value;
}

// Rewrites one string field, or the `value` of a set string wrapper; an empty
// or absent value stays as it is.
void applyRule(Message &msg, const FieldRule &rule)
{
    // An unknown name or a repeated field is left alone, so a rule has no effect on a repeated
    // string.
    const auto *field = msg.GetDescriptor()->FindFieldByName(rule.field);
    if (!field || field->is_repeated())
        return;
    const auto *reflection = msg.GetReflection();
    if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
        // MutableMessage would create an absent wrapper, and the log would then show a field that
        // the message never had.
        if (!reflection->HasField(msg, field))
            return;
        Message *wrapper = reflection->MutableMessage(&msg, field);
        // A string wrapper keeps its text in a field called "value", so the same rule is applied
        // one level down under that name. A message without such a field stays unchanged.
        applyRule(*wrapper, FieldRule{"value", rule.mask, rule.marker});
        return;
    }
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        return;
    const std::string value = reflection->GetString(msg, field);
    // Keeps an empty field recognisable as empty in the log. It also keeps a oneof intact: an
    // unset member reads as empty, and writing to it would make it the set one.
    if (value.empty())
        return;
    reflection->SetString(&msg, field, masked(value, rule));
}

// Masks the value of a header whose name suggests a credential; other request headers stay
// readable. "X-Api-Key" loses its value, "Accept" keeps it.
void redactHeader(Message &header)
{
    const auto *descriptor = header.GetDescriptor();
    const auto *key = descriptor->FindFieldByName("key");
    const auto *value = descriptor->FindFieldByName("value");
    const auto *reflection = header.GetReflection();
    // A device's answer has had every value replaced already.
    if (key && value && isCredentialHeader(reflection->GetString(header, key))
        && !reflection->GetString(header, value).empty() && reflection->GetString(header, value) != "<<HEADER>>")
        reflection->SetString(&header, value, "<<CREDENTIALS>>");
}

// A device's answer: its header values (cookies, session ids, serial numbers)
// are never logged, only their names.
void redactResponseHeaders(Message &response)
{
    const auto *headers = response.GetDescriptor()->FindFieldByName("headers");
    // Checks the shape first, because the reflection calls below may be used on repeated message
    // fields only.
    if (!headers || !headers->is_repeated() || headers->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return;
    const auto *reflection = response.GetReflection();
    for (int i = 0; i < reflection->FieldSize(response, headers); ++i) {
        Message *header = reflection->MutableRepeatedMessage(&response, headers, i);
        const auto *value = header->GetDescriptor()->FindFieldByName("value");
        if (value && !header->GetReflection()->GetString(*header, value).empty())
            header->GetReflection()->SetString(header, value, "<<HEADER>>");
    }
}

} // namespace

// Rewrites the message in place, so a caller that still needs the content passes a copy. The
// message's own rules run first, then the walk descends into its set submessages, where the same
// steps repeat for their types.
void redactMessage(Message &msg)
{
    const auto *descriptor = msg.GetDescriptor();
    const auto *reflection = msg.GetReflection();

    const QByteArray typeName = QByteArray::fromStdString(descriptor->full_name());
    const auto it = rules().constFind(typeName);
    if (it != rules().cend()) {
        for (const FieldRule &rule : *it)
            applyRule(msg, rule);
    }
    if (typeName == "vx.proto.http.Header")
        redactHeader(msg);
    // Must come before the walk below reaches the headers: redactHeader() then finds "<<HEADER>>"
    // and leaves it, instead of marking some of the values as credentials.
    if (typeName == "vx.proto.http.Response")
        redactResponseHeaders(msg);

    std::vector<const FieldDescriptor *> fields;
    // Lists just the fields that are set, so the walk creates no submessages.
    reflection->ListFields(msg, &fields);
    for (const FieldDescriptor *field : fields) {
        if (field->type() == FieldDescriptor::TYPE_BYTES) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(msg, field); ++i) {
                    const std::string value = reflection->GetRepeatedString(msg, field, i);
                    // Values of up to 10 bytes stay readable; one of 11 bytes becomes "<<BYTES
                    // Length: 11>>". The repeated and the single case use the same limit.
                    if (value.size() > 10)
                        reflection->SetRepeatedString(
                                &msg, field, i, QStringLiteral("<<BYTES Length: %1>>").arg(value.size()).toStdString());
                }
            } else {
                const std::string value = reflection->GetString(msg, field);
                if (value.size() > 10)
                    reflection->SetString(&msg, field,
                                          QStringLiteral("<<BYTES Length: %1>>").arg(value.size()).toStdString());
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(msg, field); ++i)
                    redactMessage(*reflection->MutableRepeatedMessage(&msg, field, i));
            } else {
                redactMessage(*reflection->MutableMessage(&msg, field));
            }
        }
    }
}

QString redactedDebugString(const Message &msg)
{
    // New() gives an empty message of the same concrete type, which is owned here. The caller's
    // message is not changed.
    std::unique_ptr<Message> copy(msg.New());
    copy->CopyFrom(msg);
    redactMessage(*copy);
    return fromStdText(copy->DebugString());
}

namespace {

// For texts Qt does not parse (a bad port, a space in the host): masks what
// has the shape "scheme://user:password@" or "scheme://user@" by hand.
QString redactUnparsedCredentials(const QString &url)
{
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return url;
    const qsizetype authorityStart = schemeEnd + 3;
    qsizetype authorityEnd = url.size();
    // The authority ends at the first of these characters, or at the end of the text. An "@"
    // further on, in a path or query, is therefore not taken for the end of user information.
    for (const QChar end : {u'/', u'?', u'#'}) {
        const qsizetype at = url.indexOf(end, authorityStart);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    // The last "@" of the authority ends the user information: a password
    // may itself contain "@".
    const qsizetype at = url.lastIndexOf(u'@', authorityEnd - 1);
    // Covers both no "@" at all and one that stands before the authority.
    if (at < authorityStart)
        return url;
    const QString userInfo = url.mid(authorityStart, at - authorityStart);
    const qsizetype colon = userInfo.indexOf(u':');
    const QString user = colon < 0 ? userInfo : userInfo.left(colon);
    QString masked = user.isEmpty() ? QString() : QStringLiteral("REDACTED_USER");
    // The colon is kept even when the password is empty, so "bob:@" becomes "REDACTED_USER:@" and
    // the log still shows which parts were given.
    if (colon >= 0)
        masked += colon + 1 < userInfo.size() ? QStringLiteral(":REDACTED_PW") : QStringLiteral(":");
    return url.left(authorityStart) + masked + url.mid(at);
}

} // namespace

// Masks the user name and password of a URL and leaves the rest. Text that Qt cannot parse goes to
// the manual variant instead of being returned as it is.
QString redactUrlCredentials(const QString &url)
{
    QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return redactUnparsedCredentials(url);
    // Without user information the caller gets its own text back, not Qt's rendering, which may
    // spell or escape parts differently.
    if (parsed.userInfo().isEmpty())
        return url;
    // An empty part is not replaced, so the result does not suggest a user name or password that
    // was not there.
    if (!parsed.userName().isEmpty())
        parsed.setUserName(QStringLiteral("REDACTED_USER"));
    if (!parsed.password().isEmpty())
        parsed.setPassword(QStringLiteral("REDACTED_PW"));
    return parsed.toString();
}

QString redactUrlQuery(const QString &url)
{
    const QString withoutCredentials = redactUrlCredentials(url);
    const qsizetype query = withoutCredentials.indexOf(u'?');
    if (query < 0)
        return withoutCredentials;
    return withoutCredentials.left(query) + QStringLiteral("?<<QUERY>>");
}

namespace {

// True for an empty part as well, which lets a token with an empty signature through;
// isEncodedJsonObject() rejects empty parts itself. The padding character "=" is not in the
// allowed set.
bool isBase64UrlText(QStringView part)
{
    for (const QChar c : part) {
        const char16_t u = c.unicode();
        const bool allowed =
                (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
        if (!allowed)
            return false;
    }
    return true;
}

// A part of a token that holds a JSON object in base64url without padding.
bool isEncodedJsonObject(QStringView part)
{
    if (part.isEmpty() || !isBase64UrlText(part))
        return false;
    // Aborts on a decoding error instead of skipping bad characters, so malformed text does not
    // pass as JSON by accident.
    const auto decoded = QByteArray::fromBase64Encoding(part.toLatin1(),
                                                        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                                                                | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    // Valid JSON of another kind, such as an array, does not count.
    return error.error == QJsonParseError::NoError && document.isObject();
}

} // namespace

bool isJsonWebToken(const QString &token)
{
    // Splitting keeps empty parts, so exactly two dots are required. This tests the form only; the
    // signature is not verified. "e30.e30.sig" passes, since "e30" decodes to "{}".
    const QList<QStringView> parts = QStringView(token).split(u'.');
    return parts.size() == 3 && isEncodedJsonObject(parts.at(0)) && isEncodedJsonObject(parts.at(1))
           && isBase64UrlText(parts.at(2));
}

QString redactApiToken(const QString &token)
{
    // Without the expected form it is unknown which part is secret, so nothing of the text is
    // kept.
    if (!isJsonWebToken(token))
        return QStringLiteral("REDACTED:.NOSIG");
    // Drops what follows the last dot, the signature; header and payload stay readable for
    // diagnosis. "e30.e30.sig" becomes "REDACTED:e30.e30.NOSIG".
    return QStringLiteral("REDACTED:%1.NOSIG").arg(token.left(token.lastIndexOf(u'.')));
}

} // namespace vx::proto
