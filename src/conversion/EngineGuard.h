#pragma once

#include <QelCnv/Error.h>

#include <atomic>
#include <thread>

namespace QelCnv {

/*!
 * Tells when two threads are inside one engine at once, which its members do
 * not allow: a member entered on a second thread while the first is still in
 * it throws QelCnv::Error WrongThread at once instead of computing with state
 * the other thread is changing. A thread may enter again from inside (a
 * report sink calling back). Only builds with QELCNV_ENGINE_GUARD (Debug and
 * ThreadSanitizer builds) check; elsewhere an entry costs nothing.
 */
class EngineGuard {
public:
    // Variables of this type may look unused: they live for the length of a call.
    class [[maybe_unused]] Entry {
    public:
#ifdef QELCNV_ENGINE_GUARD
        explicit Entry(EngineGuard &guard) : m_guard(guard) { guard.enter(); }
        ~Entry() { m_guard.leave(); }

    private:
        EngineGuard &m_guard;
#else
        explicit Entry(EngineGuard &) {}
#endif
        Entry(const Entry &) = delete;
        Entry &operator=(const Entry &) = delete;
    };

    static constexpr bool kChecks =
#ifdef QELCNV_ENGINE_GUARD
        true;
#else
        false;
#endif

private:
    void enter()
    {
        const std::thread::id self = std::this_thread::get_id();
        std::thread::id none;
        if (m_owner.compare_exchange_strong(none, self, std::memory_order_acquire)) {
            m_depth = 1;
            return;
        }
        if (none == self) {
            ++m_depth;
            return;
        }
        throw Error(Error::Code::WrongThread,
                    QStringLiteral("Two threads are inside one engine at once; give each "
                                   "thread an engine of its own."));
    }
    void leave()
    {
        if (--m_depth == 0)
            m_owner.store(std::thread::id(), std::memory_order_release);
    }

    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0; // read and written by the owner only
};

} // namespace QelCnv
