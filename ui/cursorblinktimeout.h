#pragma once

#include <QBasicTimer>
#include <QObject>

namespace ui {

// Lets the text cursor blink only for a while after the user's last input:
// then it stays shown without blinking until the next key, click or focus
// change. A blinking cursor redraws its window twice a second, and the
// window's search field has the focus from the start, so an untouched
// window would never rest. Works through the application's cursor flash
// time, which every text field and text area follows.
class CursorBlinkTimeout : public QObject
{
    Q_OBJECT
public:
    // How long the cursor blinks after an input, as the desktops do.
    static constexpr int kDefaultTimeoutMs = 10000;

    explicit CursorBlinkTimeout(int timeoutMs = kDefaultTimeoutMs, QObject *parent = nullptr);
    ~CursorBlinkTimeout() override;

    // Installs the timeout on the application, once.
    static void install();

    bool blinking() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void wake();

    QBasicTimer m_timer;
    int m_timeoutMs;
    // The flash time the platform gives; 0 when the user chose no blinking.
    int m_flashTime;
};

} // namespace ui
