#pragma once
// Qt hands memory from one thread to another under locks of its own that the thread sanitizer
// cannot see (a thread's end seen by QThread::wait(), a queued signal). Where the program relies
// on such a hand-over, the thread that hands over calls handOverRelease() and the thread that
// takes over handOverAcquire() with the same address, so the sanitizer sees the order Qt
// guarantees. In builds without the thread sanitizer both do nothing.

#if defined(__SANITIZE_THREAD__)
#define Q5_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define Q5_THREAD_SANITIZER 1
#endif
#endif

#ifdef Q5_THREAD_SANITIZER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

inline void handOverRelease(void *addr)
{
#ifdef Q5_THREAD_SANITIZER
    __tsan_release(addr);
#else
    (void)addr;
#endif
}

inline void handOverAcquire(void *addr)
{
#ifdef Q5_THREAD_SANITIZER
    __tsan_acquire(addr);
#else
    (void)addr;
#endif
}
