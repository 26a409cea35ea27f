#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

#include "ui/abstractcontroller.h"
#include "util/phonenumberutil.h"

namespace ui {

class VesmorTheme;

// The one place where views handle text: emoji pages, skin tones and recent
// emoji, emoticons, icon glyphs of the icon font, chat-message conversion,
// phone numbers, durations and plain text. Published as "TextConverter";
// used on the GUI thread only.
class TextConverter : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QStringList recentEmojis READ recentEmojis NOTIFY recentEmojisChanged)
    Q_PROPERTY(QString linkColor READ linkColor NOTIFY linkColorChanged)
    Q_PROPERTY(QStringList peopleEmojis READ peopleEmojis CONSTANT)
    Q_PROPERTY(QStringList animalEmojis READ animalEmojis CONSTANT)
    Q_PROPERTY(QStringList foodEmojis READ foodEmojis CONSTANT)
    Q_PROPERTY(QStringList placesEmojis READ placesEmojis CONSTANT)
    Q_PROPERTY(QStringList activitiesEmojis READ activitiesEmojis CONSTANT)
    Q_PROPERTY(QStringList objectsEmojis READ objectsEmojis CONSTANT)
    Q_PROPERTY(QStringList symbolsEmojis READ symbolsEmojis CONSTANT)
    Q_PROPERTY(QStringList flagsEmojis READ flagsEmojis CONSTANT)

public:
    TextConverter();
    ~TextConverter() override;

    QStringList recentEmojis() const;
    QStringList peopleEmojis() const;
    QStringList animalEmojis() const;
    QStringList foodEmojis() const;
    QStringList placesEmojis() const;
    QStringList activitiesEmojis() const;
    QStringList objectsEmojis() const;
    QStringList symbolsEmojis() const;
    QStringList flagsEmojis() const;

    // The theme's link colour as "#rrggbb"; empty before initController.
    QString linkColor() const { return m_linkColor; }

    // Whether every code point of the text belongs to the emoji tables (or is
    // a variation selector, the keycap mark or a tag character); true for
    // the empty text.
    static bool isOnlyEmojis(const QString &text);

    Q_INVOKABLE QStringList getEmojiVariants(const QString &emoji) const;

public slots:
    void stop() override;
    void initController() override;

    QVariant convert(const QString &text, bool detectSpecialText = true);
    QVariant fromConvertedText(const QString &text);
    // A stored message body ready for a rich-text field. With the Markdown
    // flag the body is laid out as GitHub Markdown without raw HTML, every
    // image becomes a link to its address (nothing is fetched), and the
    // width is the one of that very document; otherwise as convert.
    QVariant chatMessageContent(const QString &body);
    // Outside text laid out as GitHub Markdown without raw HTML, images as
    // links to their address, whatever the Markdown flag says: the lines of
    // a messenger conversation.
    QVariant markdownContent(const QString &body);
    QString translateEmojis(const QString &text);
    void insertEmoji(const QString &text);
    void addToRecent(const QString &text);
    QString cleanupAndFormatNumberWithLocation(const QString &number);
    QString canonicalizeAndFormatNumber(const QString &number);
    QString cleanupNumber(const QString &number);
    QString cleanupAndFormatNumber(const QString &number);
    QString formatNumberWithLocation(const QString &text);
    QString formatNumber(const QString &text);
    QString formatSecondsAsTimestamp(const QString &seconds);
    QString materialCodePoint(const QString &iconName);
    QString toPlainText(const QString &richText);
    QString toCleanedText(const QString &richText);
    QString toPlainTextSingleLine(const QString &richText);
    QString toSingleLine(const QString &text);

signals:
    void clickedOnEmoji(const QString &emoji);
    void recentEmojisChanged();
    // The texts prepared before carry the old colour: views prepare theirs
    // again.
    void linkColorChanged();

private:
    void updateLinkColor();
    // Moves each emoji in turn to the front of the recent list, which is
    // read and stored once.
    void addAllToRecent(const QStringList &emojis);
    bool markdownEnabled() const;
    int textWidthFor(const QString &text, bool markdown, bool onlyEmojis) const;
    util::PhoneNumberUtil::FormattedNumber cleanupAndFormatNumberInfo(const QString &number) const;

    QList<QPair<QRegularExpression, QString>> m_emoticonPatterns;
    QString m_linkColor;
    QSharedPointer<VesmorTheme> m_theme;
};

} // namespace ui
