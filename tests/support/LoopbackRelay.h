#pragma once

#include <mutex>
#include <thread>
#include <vector>

// A relay on a free loopback port to a server's port, for a network that stalls for some
// connections only: each connection it takes is relayed both ways, unless it is held; then
// nothing of it goes on, either way, until it is let go. A connection ends on both sides when
// either side ends it.
class LoopbackRelay {
public:
    explicit LoopbackRelay(int serverPort);
    ~LoopbackRelay();
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;

    // 0 when no port could be had.
    int port() const { return m_port; }
    // Whether the connections taken from now on are held.
    void holdNew(bool hold);
    // How many connections it has taken so far.
    int taken() const;
    // Lets a held connection go on (by its number, from 0 in the order taken).
    void letGo(int connection);

private:
    struct Link {
        int client = -1;
        int server = -1;
        bool held = false;
    };

    void run();
    void take();
    // Relays what waits on `from`; false once that side has ended.
    static bool relay(int from, int to);
    void wake();

    const int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    // Written to wake the relay's thread for a change.
    int m_wake[2] = {-1, -1};
    mutable std::mutex m_mutex;
    std::vector<Link> m_links;
    bool m_holdNew = false;
    bool m_stop = false;
    std::thread m_thread;
};
