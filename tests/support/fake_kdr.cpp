/*
 * Runs a Python service as a child process, learns its ports from the lines it prints, and drives
 * it over HTTP on the loopback address. FakeKdr::start has to succeed before scripting, resetting
 * or reading the record can work; those calls all go through control, which opens a new connection
 * each time. The record comes back as JSON, which a small recursive parser turns into FakeRequest
 * objects. Stopping, also done by the destructor, ends the child and clears the ports. The
 * temporary directory and the test certificates are independent of that process.
 */
#include "fake_kdr.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ftw.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#ifndef FAKE_KDR_SCRIPT
#error "FAKE_KDR_SCRIPT must name fake_kdr.py"
#endif
#ifndef FAKE_KDR_PYTHON
// Must be a path and not a bare command name, because execv does not search PATH.
#define FAKE_KDR_PYTHON "/usr/bin/python3"
#endif
#ifndef FAKE_KDR_MAKE_CA
#error "FAKE_KDR_MAKE_CA must name make_test_ca.sh"
#endif

namespace fake_kdr {

namespace {

// Covers the whole wait for the PORT line, however many other lines come before it.
constexpr int kStartTimeoutMs = 15000;
// Applies to each blocking socket operation on its own, not to a whole control exchange.
constexpr int kControlTimeoutS = 30;

// Sole owner of a descriptor, with -1 meaning none. Copying is disabled because two owners would
// close the same number twice, and the second close could hit a descriptor opened in between.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller, who must close it from then on.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Maps only ASCII letters, so the result does not depend on the locale and bytes from 0x80 up stay
// as they are.
std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// The service sends header bytes as code points U+0000..U+00FF; map them back.
std::string latin1_bytes(const std::string& utf8) {
    // In UTF-8 the code points U+0080 to U+00FF always start with 0xC2 or 0xC3, so only those
    // pairs need joining. For example C3 A9 becomes (3 << 6) | 0x29, which is 0xE9. Other bytes,
    // and a lead byte at the very end, are copied unchanged.
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            unsigned char n = static_cast<unsigned char>(utf8[i + 1]);
            out += static_cast<char>(((c & 0x03) << 6) | (n & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A send may take only part of the data, so the loop goes on from the count already sent.
// MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the test
// process.
bool send_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool file_exists(const std::string& path) {
    struct stat st;
    // Only a regular file counts, so a directory of that name gives false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Returns 0 even when the removal fails, because any other value would make nftw stop and leave
// the rest of the tree behind.
int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    ::remove(path);
    return 0;
}

// Runs argv[0] with argv and waits; true when it exits with status 0.
bool run_and_wait(const std::vector<std::string>& args) {
    // The pointers refer to the strings in args, which must stay unchanged until the child has
    // been started. The cast is needed only because execv takes non-const pointers.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait, and giving up then would leave the child unreaped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal counts as failed, and so does one that could not be executed,
    // which exits with 127.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ------------------------------------------------------------ JSON reader

class JsonParser {
public:
    // Keeps a reference to the text, so the text must outlive the parser. All readers share the
    // one position: each starts at the first character of its item and, on success, leaves the
    // position just behind it.
    explicit JsonParser(const std::string& text) : s_(text) {}

    // Success needs the whole text to be used up, so anything but white space after the first
    // value is an error.
    bool parse(JsonValue* out) {
        if (!value(out, 0)) return false;
        skip_ws();
        return pos_ == s_.size();
    }

private:
    // Limits the recursion through value, object and array. The outermost value has depth 0, so a
    // value at depth 64 is still read and one at depth 65 fails.
    static constexpr int kMaxDepth = 64;

    void skip_ws() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    bool literal(const char* word) {
        size_t n = std::strlen(word);
        // Near the end of the text compare sees fewer characters than the word has and reports a
        // difference, so a cut-off word fails without reading past the end.
        if (s_.compare(pos_, n, word) != 0) return false;
        pos_ += n;
        return true;
    }

    bool value(JsonValue* out, int depth) {
        if (depth > kMaxDepth) return false;
        skip_ws();
        if (pos_ >= s_.size()) return false;
        char c = s_[pos_];
        *out = JsonValue();
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out->type = JsonValue::String;
            return string(&out->string);
        }
        if (c == 't' || c == 'f') {
            out->type = JsonValue::Bool;
            out->boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') return literal("null");
        // Whatever has not been recognised so far is tried as a number, which fails if no digit is
        // found. This is also how a comma directly before a closing bracket is refused.
        out->type = JsonValue::Number;
        return number(&out->number);
    }

    bool object(JsonValue* out, int depth) {
        out->type = JsonValue::Object;
        ++pos_;
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        // After a comma the loop asks for another key, so an object ending in a comma is refused.
        // The key is read into a local and moved in with its value only when both are complete.
        for (;;) {
            skip_ws();
            std::string key;
            if (pos_ >= s_.size() || s_[pos_] != '"' || !string(&key)) return false;
            skip_ws();
            if (pos_ >= s_.size() || s_[pos_] != ':') return false;
            ++pos_;
            JsonValue v;
            if (!value(&v, depth + 1)) return false;
            // Members keep their order and duplicates are not merged; a later lookup returns the
            // first one.
            out->members.emplace_back(std::move(key), std::move(v));
            skip_ws();
            if (pos_ >= s_.size()) return false;
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] != '}') return false;
            ++pos_;
            return true;
        }
    }

    bool array(JsonValue* out, int depth) {
        out->type = JsonValue::Array;
        ++pos_;
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            JsonValue v;
            if (!value(&v, depth + 1)) return false;
            out->items.push_back(std::move(v));
            skip_ws();
            if (pos_ >= s_.size()) return false;
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] != ']') return false;
            ++pos_;
            return true;
        }
    }

    // Reads exactly four digits. On a bad digit the position has already moved, so a caller that
    // wants to carry on must restore it.
    bool hex4(unsigned* cp) {
        if (pos_ + 4 > s_.size()) return false;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        *cp = v;
        return true;
    }

    // Picks the UTF-8 length from the size of the code point and spreads its bits over the bytes,
    // six in each continuation byte. U+20AC takes the three-byte branch and becomes E2 82 AC.
    static void put_utf8(unsigned cp, std::string* out) {
        if (cp < 0x80) {
            *out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out += static_cast<char>(0xC0 | (cp >> 6));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out += static_cast<char>(0xE0 | (cp >> 12));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (cp >> 18));
            *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool string(std::string* out) {
        ++pos_;  // opening quote
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return true;
            // JSON allows control characters only in escaped form. The cast matters where char is
            // signed, as bytes from 0x80 up would otherwise be negative and be refused too.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                *out += c;
                continue;
            }
            if (pos_ >= s_.size()) return false;
            char e = s_[pos_++];
            switch (e) {
            case '"': *out += '"'; break;
            case '\\': *out += '\\'; break;
            case '/': *out += '/'; break;
            case 'b': *out += '\b'; break;
            case 'f': *out += '\f'; break;
            case 'n': *out += '\n'; break;
            case 'r': *out += '\r'; break;
            case 't': *out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(&cp)) return false;
                if (cp >= 0xD800 && cp < 0xDC00 && s_.compare(pos_, 2, "\\u") == 0) {
                    size_t save = pos_;
                    pos_ += 2;
                    unsigned lo = 0;
                    if (hex4(&lo) && lo >= 0xDC00 && lo < 0xE000) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else {
                        // The second escape was no low half, so the position goes back to its
                        // backslash and the loop reads it as a character of its own.
                        pos_ = save;
                    }
                }
                put_utf8(cp, out);
                break;
            }
            default:
                return false;
            }
        }
        // Reached when the text ends before the closing quote.
        return false;
    }

    // Locale-independent; the service only sends small integers.
    bool number(double* out) {
        size_t start = pos_;
        bool neg = pos_ < s_.size() && s_[pos_] == '-';
        if (neg) ++pos_;
        double v = 0;
        size_t digits = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + (s_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0) return false;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            // Each further digit counts a tenth of the one before. For -2.5e1 the value goes from
            // 2 to 2.5, is multiplied by ten once to 25, and gets its sign at the end.
            double scale = 0.1;
            size_t frac = 0;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
                v += (s_[pos_++] - '0') * scale;
                scale /= 10;
                ++frac;
            }
            if (frac == 0) return false;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            bool eneg = pos_ < s_.size() && s_[pos_] == '-';
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            int ex = 0;
            size_t edigits = 0;
            // The bound keeps the exponent below 4000, so neither the int nor the loop below can
            // run away. Digits left over after the bound stay unread and make the surrounding
            // parse fail.
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && ex < 400) {
                ex = ex * 10 + (s_[pos_++] - '0');
                ++edigits;
            }
            if (edigits == 0) return false;
            for (int i = 0; i < ex; ++i) v = eneg ? v / 10 : v * 10;
        }
        *out = neg ? -v : v;
        return pos_ > start;
    }

    const std::string& s_;
    size_t pos_ = 0;
};

// A missing key and a value of another type both give an empty string, so callers need no checks
// but cannot tell these cases apart.
std::string json_text(const JsonValue& obj, const char* key) {
    const JsonValue* v = obj.get(key);
    return v && v->type == JsonValue::String ? v->string : std::string();
}

}  // namespace

// ------------------------------------------------------------ JSON helpers

const JsonValue* JsonValue::get(const std::string& key) const {
    // A linear search that returns the first match, or null when there is none. The pointer refers
    // into this value and is good only while its members stay unchanged.
    for (const auto& m : members) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

// On failure the output may hold the part read so far, so it should be used only after a true
// result.
bool parse_json(const std::string& text, JsonValue* out) {
    JsonParser p(text);
    return p.parse(out);
}

std::string json_quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string base64_encode(const std::string& bytes) {
    static const char table[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around to a huge number for inputs of
    // fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One or two bytes are left over. A single M (0x4D) gives the indexes 19 and 16 and then two
    // pads, TQ==; with two bytes the third character carries data and only one pad follows.
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Collects six bits per character and emits a byte whenever eight are there. For TQ== the values
// 19 and 16 make 1232 with 12 bits held; shifting right by 4 gives 77, the letter M, and the last
// four bits are dropped. Line breaks and other foreign characters make it fail.
bool base64_decode(const std::string& text, std::string* bytes) {
    bytes->clear();
    unsigned acc = 0;
    int bits = 0;
    size_t pad = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=') {
            ++pad;
            continue;
        } else return false;
        // Data after a pad is an error, so pads can stand only at the end.
        if (pad) return false;
        // Older bits fall off the top of the unsigned value on long input. That is harmless, since
        // only the bits not yet emitted are used.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *bytes += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return pad <= 2;
}

// ------------------------------------------------------------ FakeRequest

std::string FakeRequest::header(const std::string& name) const {
    // Header names compare without regard to case, and the first match wins. A missing header
    // gives an empty string, just like an empty one; has_header tells the two apart.
    std::string want = lower(name);
    for (const auto& h : headers) {
        if (lower(h.first) == want) return h.second;
    }
    return std::string();
}

bool FakeRequest::has_header(const std::string& name) const {
    std::string want = lower(name);
    for (const auto& h : headers) {
        if (lower(h.first) == want) return true;
    }
    return false;
}

// ------------------------------------------------------------ TempDir

TempDir::TempDir() {
    // An empty TMPDIR is treated like an unset one; otherwise the directory would be created
    // directly under the root.
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/fake_kdr.XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable copy with a terminating zero.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
    // FTW_DEPTH visits the contents before their directory, which can be removed only when empty.
    // FTW_PHYS keeps the walk from following symbolic links out of the tree. The 16 limits how
    // many directories are open at once.
    if (!path_.empty()) ::nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

// ------------------------------------------------------------ FakeKdr

FakeKdr::~FakeKdr() { stop(); }

bool FakeKdr::start(const Options& options) {
    if (running()) {
        std::fprintf(stderr, "fake_kdr: already running\n");
        return false;
    }
    // The flag about stdin belongs with the input pipe made below: this process holds the write
    // end, which the system closes even if the tests end abruptly.
    std::vector<std::string> args = {FAKE_KDR_PYTHON, FAKE_KDR_SCRIPT, "--exit-on-stdin-eof",
                                      "--port", std::to_string(options.port)};
    for (int p : options.extra_ports) {
        args.push_back("--extra-port");
        args.push_back(std::to_string(p));
    }
    // Either path alone is enough to pass the option, and both are always passed because it is
    // followed by two values.
    if (!options.tls_cert.empty() || !options.tls_key.empty()) {
        args.push_back("--tls");
        args.push_back(options.tls_cert);
        args.push_back(options.tls_key);
    }
    // Built before the fork, so that the child has nothing to allocate and goes straight from dup2
    // to execv.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int out_pipe[2];
    int in_pipe[2];
    // All pipe ends close on exec, while the copies dup2 makes as descriptors 0 and 1 stay open.
    // Without the flag the child would keep the write end of its own input and never see it end.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) return false;
    Fd out_r(out_pipe[0]), out_w(out_pipe[1]);
    if (::pipe2(in_pipe, O_CLOEXEC) != 0) return false;
    Fd in_r(in_pipe[0]), in_w(in_pipe[1]);

    pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fake_kdr: fork");
        return false;
    }
    if (pid == 0) {
        ::dup2(in_r.get(), 0);
        ::dup2(out_w.get(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    pid_ = pid;
    // The write end has to stay open for as long as the child should run, so it moves from the
    // local owner to the object, and stop closes it.
    stdin_fd_ = in_w.release();
    // These are the child's ends. If this process kept the output write end, a child that died
    // early would not show up as end of file, and the loop would wait for its full time.
    in_r.reset();
    out_w.reset();

    // Read "BUSY n" lines and the "PORT ..." line.
    std::string pending;
    // The steady clock is unaffected by changes to the system time, and the deadline is fixed once
    // so that repeated lines cannot extend it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    for (;;) {
        // Lines already buffered are handled before waiting again, because a single read can bring
        // several lines or only part of one.
        size_t nl = pending.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            std::istringstream in(line);
            std::string word;
            in >> word;
            if (word == "BUSY") {
                int p = 0;
                in >> p;
                busy_ports_.push_back(p);
                continue;
            }
            if (word == "PORT") {
                // A line such as PORT 5000 x 5001 EXTRA 5002,5003 gives port 5000, control port
                // 5001 and two extra ports. The word between the first two numbers is read but not
                // checked, and the EXTRA part may be missing.
                std::string w2, extra;
                in >> port_ >> w2 >> control_port_;
                if (in >> w2 >> extra && w2 == "EXTRA") {
                    std::istringstream list(extra);
                    std::string item;
                    while (std::getline(list, item, ',')) extra_ports_.push_back(std::atoi(item.c_str()));
                }
                // Both ports must be positive; otherwise the line is reported as unexpected and
                // the start fails.
                if (port_ > 0 && control_port_ > 0) return true;
            }
            std::fprintf(stderr, "fake_kdr: unexpected output: %s\n", line.c_str());
            break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            std::fprintf(stderr, "fake_kdr: no PORT line in time\n");
            break;
        }
        struct pollfd pfd = {out_r.get(), POLLIN, 0};
        int rc = ::poll(&pfd, 1, static_cast<int>(left));
        if (rc < 0 && errno == EINTR) continue;
        // A timeout goes back to the top, where the deadline check prints the message and ends the
        // loop.
        if (rc <= 0) continue;
        char buf[512];
        ssize_t n = ::read(out_r.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "fake_kdr: service ended before reporting its ports\n");
            break;
        }
        pending.append(buf, static_cast<size_t>(n));
    }
    // Every failure after the fork ends here, so the child is reaped and ports read so far are
    // forgotten before the caller sees false.
    stop();
    return false;
}

// Can be called at any time and more than once: each step checks its own field and then resets it.
// Clearing the process id matters most, as the system may give the number to another process after
// the wait.
void FakeKdr::stop() {
    if (stdin_fd_ >= 0) {
        ::close(stdin_fd_);
        stdin_fd_ = -1;
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // SIGKILL cannot be ignored, so this wait is short. It also collects the exit status,
        // without which the child would remain as a zombie.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    port_ = control_port_ = 0;
    extra_ports_.clear();
    busy_ports_.clear();
}

// Sends one HTTP request and returns true only for status 200. Because the request asks for the
// connection to be closed, the reply is read until end of file and its length header is not
// consulted. The reply pointer may be null when the payload is not wanted.
bool FakeKdr::control(const std::string& method, const std::string& path,
                      const std::string& body, std::string* reply) {
    if (!running()) return false;
    Fd sock(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (sock.get() < 0) return false;
    struct timeval tv = {kControlTimeoutS, 0};
    ::setsockopt(sock.get(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(sock.get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(control_port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock.get(), reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
        std::fprintf(stderr, "fake_kdr: control connection failed: %s\n", std::strerror(errno));
        return false;
    }
    std::string msg = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                      "Content-Type: application/json\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    if (!send_all(sock.get(), msg)) return false;
    std::string in;
    char buf[65536];
    for (;;) {
        ssize_t n = ::recv(sock.get(), buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        // A receive timeout ends up here as well, so a service that stops answering gives false
        // instead of blocking the test.
        if (n < 0) return false;
        if (n == 0) break;
        in.append(buf, static_cast<size_t>(n));
    }
    // The status digits start at offset 9, after a text such as HTTP/1.1 and a space, so twelve
    // characters are the least that can hold them.
    size_t split = in.find("\r\n\r\n");
    if (split == std::string::npos || in.compare(0, 5, "HTTP/") != 0 || in.size() < 12)
        return false;
    int status = std::atoi(in.c_str() + 9);
    std::string payload = in.substr(split + 4);
    if (status != 200) {
        std::fprintf(stderr, "fake_kdr: %s %s refused (%d): %s\n", method.c_str(), path.c_str(),
                     status, payload.c_str());
        return false;
    }
    if (reply) *reply = payload;
    return true;
}

bool FakeKdr::reset() { return control("POST", "/reset", "", nullptr); }

bool FakeKdr::script(const std::string& json) { return control("POST", "/script", json, nullptr); }

// An empty result can mean that nothing was recorded or that the record could not be read; only
// the message on stderr shows the difference.
std::vector<FakeRequest> FakeKdr::requests() {
    std::vector<FakeRequest> out;
    std::string text;
    JsonValue root;
    if (!control("GET", "/requests", "", &text)) return out;
    if (!parse_json(text, &root) || root.type != JsonValue::Array) {
        std::fprintf(stderr, "fake_kdr: unreadable record\n");
        return out;
    }
    for (const JsonValue& item : root.items) {
        FakeRequest r;
        r.method = latin1_bytes(json_text(item, "method"));
        r.path = latin1_bytes(json_text(item, "path"));
        r.query = latin1_bytes(json_text(item, "query"));
        if (const JsonValue* hs = item.get("headers")) {
            // An entry that is not a list of exactly two items is skipped. Order and repeated
            // names are kept, so the header lookup returns the first as sent.
            for (const JsonValue& h : hs->items) {
                if (h.type == JsonValue::Array && h.items.size() == 2)
                    r.headers.emplace_back(latin1_bytes(h.items[0].string),
                                           latin1_bytes(h.items[1].string));
            }
        }
        // The body travels as base64 because JSON strings cannot carry arbitrary bytes.
        base64_decode(json_text(item, "body_b64"), &r.body);
        if (const JsonValue* v = item.get("soap_version"))
            r.soap_version = v->type == JsonValue::Number ? static_cast<int>(v->number) : 0;
        r.op = json_text(item, "op");
        // A missing key leaves the field as FakeRequest initialised it.
        if (const JsonValue* v = item.get("via_proxy")) r.via_proxy = v->boolean;
        if (const JsonValue* v = item.get("tls")) r.tls = v->boolean;
        if (const JsonValue* v = item.get("peer_port")) r.peer_port = static_cast<int>(v->number);
        out.push_back(std::move(r));
    }
    return out;
}

// The paths are filled in before the script runs and are returned even on failure, so callers have
// to check ok before using them.
TestCa FakeKdr::make_test_ca(const std::string& dir) {
    TestCa ca;
    ca.ca_pem = dir + "/ca.pem";
    ca.ca_key = dir + "/ca.key";
    ca.server_pem = dir + "/server.pem";
    ca.server_key = dir + "/server.key";
    ca.wrongname_pem = dir + "/wrongname.pem";
    ca.wrongname_key = dir + "/wrongname.key";
    ca.other_ca_pem = dir + "/other_ca.pem";
    ca.other_server_pem = dir + "/other_server.pem";
    ca.other_server_key = dir + "/other_server.key";
    if (!run_and_wait({"/bin/sh", FAKE_KDR_MAKE_CA, dir})) {
        std::fprintf(stderr, "fake_kdr: making the test CA in %s failed\n", dir.c_str());
        return ca;
    }
    ca.ok = true;
    // A zero exit status is not taken as proof: each of these files must also exist, or ok goes
    // back to false.
    for (const std::string* p : {&ca.ca_pem, &ca.server_pem, &ca.server_key, &ca.wrongname_pem,
                                 &ca.wrongname_key, &ca.other_ca_pem, &ca.other_server_pem,
                                 &ca.other_server_key}) {
        if (!file_exists(*p)) ca.ok = false;
    }
    return ca;
}

}  // namespace fake_kdr
