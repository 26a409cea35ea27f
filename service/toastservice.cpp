#include "toastservice.h"

namespace service {

// Logging categories are static objects that live as long as the program, so
// a kept toast may hold on to the category by address.
ToastService::ToastService()
{
    using Type = data::ui::Toast::ToastType;
    connect(this, &ToastService::success, this,
            [this](const QLoggingCategory &c, const QString &m, const QString &t, int i) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit success(*cat, m, t, i); });
            });
    connect(this, &ToastService::info, this,
            [this](const QLoggingCategory &c, const QString &m, const QString &t, int i) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit info(*cat, m, t, i); });
            });
    connect(this, &ToastService::warning, this,
            [this](const QLoggingCategory &c, const QString &m, const QString &t, int i) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit warning(*cat, m, t, i); });
            });
    connect(this, &ToastService::error, this,
            [this](const QLoggingCategory &c, const QString &m, const QString &t, int i, bool p) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit error(*cat, m, t, i, p); });
            });
    connect(this, &ToastService::critical, this,
            [this](const QLoggingCategory &c, const QString &m, const QString &t, int i, bool p) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit critical(*cat, m, t, i, p); });
            });
    connect(this, &ToastService::addCustomToast, this,
            [this](const QLoggingCategory &c, Type type, const QString &m, int i, const QString &q, const QString &t,
                   bool p) {
                const QLoggingCategory *cat = &c;
                keep(t, [=, this] { emit addCustomToast(*cat, type, m, i, q, t, p); });
            });
    connect(this, &ToastService::removeByTag, this, [this](const QString &tag) {
        if (m_attached || m_replaying)
            return;
        // A removal drops what was kept under the tag; nothing is shown yet.
        m_pending.removeIf([&tag](const Pending &p) { return p.tag == tag; });
    });
}

ToastService::~ToastService() = default;

void ToastService::keep(const QString &tag, std::function<void()> replay)
{
    if (m_attached || m_replaying)
        return;
    // A newer toast with the same tag replaces the kept one, as it would
    // replace a shown one.
    if (!tag.isEmpty())
        m_pending.removeIf([&tag](const Pending &p) { return p.tag == tag; });
    m_pending.append({tag, false, std::move(replay)});
}

void ToastService::attachController()
{
    if (m_attached)
        return;
    m_replaying = true;
    const auto pending = std::exchange(m_pending, {});
    for (const Pending &p : pending)
        p.replay();
    m_replaying = false;
    m_attached = true;
}

} // namespace service
