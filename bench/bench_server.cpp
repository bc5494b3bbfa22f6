/*
 * Accepts loopback connections on one thread and gives each its own worker, which parses requests,
 * passes them to the handler and writes replies until the peer closes, a transfer fails or the
 * request asks for close. Acceptor, workers and public methods share the descriptor list, the
 * worker list and the recorded requests under mutex_. Destruction ends the acceptor first, then
 * the workers, and waits for both, so a handler that blocks also blocks the destructor.
 */
#include "bench_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bench {

// Searches from the first line break on, so the request line is not taken for a header. The name
// matches in either case, a colon must follow it directly, and the first match wins.
std::string Request::header(const std::string &name) const
{
    size_t p = 0;
    while ((p = head.find("\r\n", p)) != std::string::npos) {
        p += 2;
        if (strncasecmp(head.c_str() + p, name.c_str(), name.size()) == 0 &&
            head[p + name.size()] == ':') {
            size_t v = p + name.size() + 1;
            while (v < head.size() && head[v] == ' ')
                ++v;
            return head.substr(v, head.find("\r\n", v) - v);
        }
    }
    return "";
}

Server::Server(Handler handler) : handler_(std::move(handler))
{
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The zeroed address leaves the port at 0, so the system picks a free one; getsockname then
    // writes the chosen port back into a.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(listen_fd_, 64) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        std::abort();
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
}

Server::~Server()
{
    stopping_ = true;
    ::shutdown(listen_fd_, SHUT_RDWR);
    ::close(listen_fd_);
    // After this join no worker can be added, so the list taken below is complete.
    acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int fd : open_fds_)
            ::shutdown(fd, SHUT_RDWR);
        // Taken out so that the joins run without the lock: each worker's Closer needs mutex_ to
        // finish, and holding it here would deadlock.
        workers.swap(workers_);
    }
    for (auto &t : workers)
        t.join();
}

void Server::set_recording(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
}

std::vector<Request> Server::take_recorded()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Request> out;
    out.swap(recorded_);
    return out;
}

void Server::accept_loop()
{
    while (!stopping_) {
        int fd = ::accept(listen_fd_, nullptr, nullptr);
        if (fd < 0)
            return;
        int one = 1;
        // serve sends head and body separately; without this option the body could wait for the
        // peer to acknowledge the head.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ++connections_;
        std::lock_guard<std::mutex> lock(mutex_);
        open_fds_.push_back(fd);
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

namespace {
// Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into a false
// result instead of a SIGPIPE.
bool send_all(int fd, const char *data, size_t n)
{
    while (n > 0) {
        ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}
}  // namespace

void Server::serve(int fd)
{
    struct Closer {
        Server *server;
        int fd;
        ~Closer()
        {
            // Removal and close share one lock, so the destructor cannot shut down a descriptor
            // number that was closed here and reused elsewhere.
            std::lock_guard<std::mutex> lock(server->mutex_);
            auto &fds = server->open_fds_;
            fds.erase(std::remove(fds.begin(), fds.end(), fd), fds.end());
            ::close(fd);
        }
    } closer{this, fd};
    // Bytes received beyond the current request stay here and begin the next one.
    std::string in;
    std::vector<char> buf(1 << 16);
    for (;;) {
        size_t head_end;
        while ((head_end = in.find("\r\n\r\n")) == std::string::npos) {
            ssize_t r = ::recv(fd, buf.data(), buf.size(), 0);
            if (r <= 0) {
                return;
            }
            in.append(buf.data(), static_cast<size_t>(r));
        }
        Request req;
        req.head = in.substr(0, head_end + 2);
        in.erase(0, head_end + 4);
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving the path "/a?x=1", which is
        // then cut to "/a"; head keeps the query.
        size_t sp1 = req.head.find(' '), sp2 = req.head.find(' ', sp1 + 1);
        req.method = req.head.substr(0, sp1);
        req.path = req.head.substr(sp1 + 1, sp2 - sp1 - 1);
        if (size_t q = req.path.find('?'); q != std::string::npos)
            req.path.resize(q);
        const bool chunked = strcasecmp(req.header("Transfer-Encoding").c_str(), "chunked") == 0;
        if (!chunked) {
            const size_t length = std::strtoul(req.header("Content-Length").c_str(), nullptr, 10);
            while (in.size() < length) {
                ssize_t r = ::recv(fd, buf.data(), buf.size(), 0);
                if (r <= 0) {
                    return;
                }
                in.append(buf.data(), static_cast<size_t>(r));
            }
            req.body = in.substr(0, length);
            in.erase(0, length);
        } else {
            for (;;) {
                size_t line;
                while ((line = in.find("\r\n")) == std::string::npos) {
                    ssize_t r = ::recv(fd, buf.data(), buf.size(), 0);
                    if (r <= 0) {
                        return;
                    }
                    in.append(buf.data(), static_cast<size_t>(r));
                }
                const size_t size = std::strtoul(in.c_str(), nullptr, 16);
                while (in.size() < line + 2 + size + 2) {
                    ssize_t r = ::recv(fd, buf.data(), buf.size(), 0);
                    if (r <= 0) {
                        return;
                    }
                    in.append(buf.data(), static_cast<size_t>(r));
                }
                req.body.append(in, line + 2, size);
                in.erase(0, line + 2 + size + 2);
                if (size == 0)
                    break;
            }
        }
        Response resp;
        // Runs without mutex_, so handlers of different connections can run at the same time.
        handler_(req, resp);
        const std::string &body = resp.body ? *resp.body : resp.own_body;
        const bool close = strcasecmp(req.header("Connection").c_str(), "close") == 0;
        std::string head = "HTTP/1.1 " + std::to_string(resp.status) + " OK\r\nContent-Type: " +
                           resp.content_type + "\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nConnection: " +
                           (close ? "close" : "keep-alive") + "\r\n\r\n";
        {
            // Stored before the reply goes out, so a client that has its answer finds its request
            // through take_recorded.
            std::lock_guard<std::mutex> lock(mutex_);
            if (recording_)
                recorded_.push_back(req);
        }
        if (!send_all(fd, head.data(), head.size()) || !send_all(fd, body.data(), body.size()) ||
            close)
            return;
    }
}

}  // namespace bench
