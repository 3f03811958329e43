#pragma once

#include <QtGlobal>
#include <atomic>

// A job's byte counts: written by its threads, read by the controller's at any time.
struct JobProgress {
    std::atomic<quint64> downloaded{0};
    std::atomic<quint64> downloadTotal{0};
    std::atomic<quint64> written{0};
    std::atomic<quint64> verified{0};
    std::atomic<quint64> verifyTotal{0};
};
