#pragma once

#include <QMetaType>
#include <QString>

namespace util {

// A chat text prepared for a rich-text field: what to show, the text as
// given, whether it is emoji only (shown larger) and the width of its layout
// for sizing the bubble. Travels to QML inside a QVariant.
struct ConvertedChatMessage
{
    Q_GADGET
    Q_PROPERTY(QString convertedText MEMBER convertedText)
    Q_PROPERTY(QString plainText MEMBER plainText)
    Q_PROPERTY(bool onlyEmojis MEMBER onlyEmojis)
    Q_PROPERTY(int textWidth MEMBER textWidth)

public:
    QString convertedText;
    QString plainText;
    bool onlyEmojis = false;
    int textWidth = 0;
};

} // namespace util

Q_DECLARE_METATYPE(util::ConvertedChatMessage)
