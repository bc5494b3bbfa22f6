// A small keep-alive HTTP/1.1 server on 127.0.0.1 for the benchmarks: one
// thread per connection, answers from a handler, counts connections and
// keeps the requests it received so that a reference client can send the
// same bytes.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

struct Request {
    std::string method, path, head, body;  // head: request line and headers
    std::string header(const std::string &name) const;
};

struct Response {
    std::string content_type;
    const std::string *body = nullptr;  // not copied: must outlive the reply
    std::string own_body;
    int status = 200;
};

class Server {
public:
    using Handler = std::function<void(const Request &, Response &)>;
    explicit Server(Handler handler);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    int port() const { return port_; }
    int connections() const { return connections_.load(); }
    void set_recording(bool on);
    std::vector<Request> take_recorded();

private:
    void accept_loop();
    void serve(int fd);

    Handler handler_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<int> open_fds_;
    bool recording_ = false;
    std::vector<Request> recorded_;
};

}  // namespace bench
