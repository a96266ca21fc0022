/*
 * Forwards each connection accepted on a free loopback port to the server's port, on a thread of
 * its own. The constructor sets up the listener and a wake pipe, then starts run. run polls the
 * listener, the pipe and both ends of each link that is not held, copying bytes across and closing
 * both ends when either side ends. Links live in m_links under m_mutex. Calls from other threads
 * change that state and write to the pipe so poll rebuilds its list.
 */
#include "tests/support/LoopbackRelay.h"

#include "tests/support/Loopback.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <set>

LoopbackRelay::LoopbackRelay(int serverPort)
    : m_serverPort(serverPort) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(m_listener, 16) == 0 &&
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        pipe2(m_wake, O_CLOEXEC) == 0)
        m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

LoopbackRelay::~LoopbackRelay() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    wake();
    m_thread.join();
    for (const Link& link : m_links) {
        close(link.client);
        close(link.server);
    }
    for (int fd : {m_listener, m_wake[0], m_wake[1]})
        close(fd);
}

void LoopbackRelay::holdNew(bool hold) {
    std::lock_guard lock(m_mutex);
    m_holdNew = hold;
}

int LoopbackRelay::taken() const {
    std::lock_guard lock(m_mutex);
    return int(m_links.size());
}

void LoopbackRelay::letGo(int connection) {
    {
        std::lock_guard lock(m_mutex);
        // The index is the link's place in the order of acceptance. at() throws for an index that
        // was never taken.
        m_links.at(size_t(connection)).held = false;
    }
    wake();
}

void LoopbackRelay::wake() {
    const char change = 1;
    // A single byte is enough; its value is never read, and a failed write is ignored.
    if (write(m_wake[1], &change, 1) != 1)
        return;
}

void LoopbackRelay::run() {
    if (!m_port)
        return;
    for (;;) {
        // The list is rebuilt each round, so a link let go or a stop takes effect after a wake.
        std::vector<pollfd> waits{{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // For each socket watched past those two, where what it brings goes.
        std::vector<int> targets;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            for (const Link& link : m_links) {
                // A held link is not watched, so its bytes wait in the socket buffers. Closed
                // links keep their place in m_links with -1, so indices stay stable and taken()
                // still counts them.
                if (link.held || link.client < 0)
                    continue;
                waits.push_back({link.client, POLLIN, 0});
                targets.push_back(link.server);
                waits.push_back({link.server, POLLIN, 0});
                targets.push_back(link.client);
            }
        }
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Drains up to 64 wake bytes; any left over make the next poll return at once.
        if (waits[1].revents) {
            char changes[64];
            if (read(m_wake[0], changes, sizeof changes) < 0)
                return;
        }
        // A closed link's other end may still carry revents this round; skipping it avoids reading
        // a closed descriptor.
        std::set<int> ended;
        for (size_t i = 2; i < waits.size(); ++i) {
            const int from = waits[i].fd;
            if (!waits[i].revents || ended.count(from) || relay(from, targets[i - 2]))
                continue;
            std::lock_guard lock(m_mutex);
            for (Link& link : m_links) {
                if (link.client != from && link.server != from)
                    continue;
                ended.insert({link.client, link.server});
                close(link.client);
                close(link.server);
                link.client = link.server = -1;
            }
        }
        // Accepts after relaying, so the new link is watched from the next round.
        if (waits[0].revents)
            take();
    }
}

void LoopbackRelay::take() {
    const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(m_serverPort);
    // When the server refuses the connection, the client's socket is closed at once and it sees
    // the connection drop.
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(client);
        close(server);
        return;
    }
    std::lock_guard lock(m_mutex);
    m_links.push_back({client, server, m_holdNew});
}

bool LoopbackRelay::relay(int from, int to) {
    char bytes[65536];
    // recv returns 0 when the peer has closed, so the result is false and run closes both ends.
    // MSG_NOSIGNAL turns a send to a closed peer into an error instead of SIGPIPE. The loop
    // repeats partial sends.
    const ssize_t got = recv(from, bytes, sizeof bytes, 0);
    for (ssize_t sent = 0; got > 0 && sent < got;) {
        const ssize_t now = send(to, bytes + sent, size_t(got - sent), MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += now;
    }
    return got > 0;
}
