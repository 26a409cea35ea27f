#pragma once

#include <QSharedPointer>

class QObject;

namespace util {

namespace detail {
// Keeps `last` until the GUI thread's next event-loop turn, on that thread;
// elsewhere it is released at once.
void releaseAfterThisTurn(QSharedPointer<QObject> &&last);
} // namespace detail

// A shared pointer for the value wrappers that carry data objects into QML.
// QML destroys the copies it holds while it collects garbage; were a copy the
// object's last owner, the object would be deleted in the middle of the
// collection, which the QML engine does not survive (it goes on to mark
// memory it has already released). The reference such a copy held is given
// up on the next event-loop turn instead, where deleting the object is safe.
template<typename T> class QmlShared
{
public:
    QmlShared() = default;
    QmlShared(const QSharedPointer<T> &pointer) : m_pointer(pointer) {}
    QmlShared(const QmlShared &) = default;
    QmlShared(QmlShared &&) noexcept = default;
    QmlShared &operator=(const QmlShared &other)
    {
        QmlShared(other).swap(*this);
        return *this;
    }
    QmlShared &operator=(QmlShared &&other) noexcept
    {
        QmlShared(std::move(other)).swap(*this);
        return *this;
    }
    ~QmlShared()
    {
        if (m_pointer)
            detail::releaseAfterThisTurn(m_pointer.template staticCast<QObject>());
    }

    T *data() const { return m_pointer.data(); }
    T *operator->() const { return m_pointer.data(); }
    explicit operator bool() const { return !m_pointer.isNull(); }
    bool isNull() const { return m_pointer.isNull(); }
    operator const QSharedPointer<T> &() const { return m_pointer; }
    const QSharedPointer<T> &pointer() const { return m_pointer; }
    bool operator==(const QmlShared &other) const { return m_pointer == other.m_pointer; }
    void swap(QmlShared &other) noexcept { m_pointer.swap(other.m_pointer); }

private:
    QSharedPointer<T> m_pointer;
};

} // namespace util
