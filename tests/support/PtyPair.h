#pragma once

#include "PeerProcess.h"

#include <QString>

// Two pseudo-terminals joined by socat: what is written to one can be read
// from the other. Each end is held open by a descriptor of its own, so
// ports can be closed and reopened, and so tests can look at the terminal
// settings the port really applied.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Starts socat and waits (bounded) for both paths; false on failure,
    // errorText() then says why.
    bool start();
    void stop();

    QString path(int end) const { return m_path[end]; }
    // The held descriptor of an end (for tcgetattr and friends).
    int fd(int end) const { return m_fd[end]; }
    // Discards whatever waits in both terminals' queues and puts both back
    // to raw 9600 baud, 8 data bits, no parity, one stop bit.
    void reset();
    QString errorText() const { return m_error; }

private:
    PeerProcess m_socat;
    QString m_path[2];
    int m_fd[2] = {-1, -1};
    QString m_error;
};
