// Log lines, the error signal, error texts and the message catalogue.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "pfm.h"
#include "pfm_test.h"

namespace {
// Builds log lines from printf-style calls and sends each one to a file or to stderr, and also
// counts error signals. The writers format their text first and then hand it to emit, which holds
// log_mutex while it touches the capture buffer and the output, so that lines from several threads
// do not mix. Capturing is an addition: a captured line is still written out.
std::mutex log_mutex;
bool capture = false;
std::string captured;
int sound_count = 0;

const char key_mark[] = "@$@#";

void emit(const char *level, const std::string &text)
{
    std::string line = std::string(level) + ": " + text;
    // A newline is added only where the text has none, so "x" and "x\n" give the same line.
    if (line.empty() || line.back() != '\n')
        line += '\n';
    std::lock_guard<std::mutex> lock(log_mutex);
    if (capture)
        captured += line;
    // The variable is read for every line, so a change takes effect at once. If the file cannot be
    // opened, the line falls through to stderr.
    const char *path = std::getenv("PFM_LOG_FILE");
    if (path && *path) {
        if (FILE *f = std::fopen(path, "a")) {
            std::fputs(line.c_str(), f);
            std::fclose(f);
            return;
        }
    }
    std::fputs(line.c_str(), stderr);
}

std::string vformat(const char *format, va_list ap)
{
    va_list ap2;
    va_copy(ap2, ap);
    // This pass only measures, but it uses up ap; the real formatting below therefore needs the
    // copy.
    int n = std::vsnprintf(nullptr, 0, format, ap);
    std::string out;
    if (n > 0) {
        // vsnprintf needs room for its closing zero, which the second resize cuts off again.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), format, ap2);
        out.resize(static_cast<size_t>(n));
    }
    va_end(ap2);
    return out;
}
}  // namespace

extern "C" {

const char *pfm__nls_nlst(const char *key)
{
    if (!key)
        return "";
    if (std::strncmp(key, key_mark, 4) != 0)
        return key;
    // "@$@#module@$@#group@$@#id@$@#text": the text follows the fourth mark
    const char *p = key;
    // Each turn finds a mark and steps over its 4 characters. For "@$@#a@$@#b@$@#7@$@#Hello" the
    // first turn matches at the start and the fourth leaves p at "Hello". A key with fewer than
    // four marks comes back whole.
    for (int i = 0; i < 4; ++i) {
        p = std::strstr(p, key_mark);
        if (!p)
            return key;
        p += 4;
    }
    return p;
}

void pfm__log_write(const char *level, const char *format, ...)
{
    if (!format)
        return;
    va_list ap;
    va_start(ap, format);
    // The catalogue prefix is removed before formatting, so only the text part acts as the format.
    std::string text = vformat(pfm__nls_nlst(format), ap);
    va_end(ap);
    emit(level ? level : "NONE", text);
}

void pfm__log_status_check(const char *file, int line)
{
    char buf[600];
    std::snprintf(buf, sizeof buf, "status passed on at %s %d", file ? file : "?", line);
    emit("STATUS", buf);
}

void pfm__log_write_override(const char *format, ...)
{
    if (!format)
        return;
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    emit("TRACE", text);
}

void pfm__err_sound(void)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    ++sound_count;
}

void pfm__err_mess(int code, char *buffer)
{
    if (!buffer)
        return;
    std::snprintf(buffer, 2000, "error %d", code);
}

const char *pfm__err_ext_get(int) { return nullptr; }

void pfm__err_ext_reset(void) {}

void pfm_test_capture_log(int on)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    capture = on != 0;
}

const char *pfm_test_log_text(void)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    // The pointer leads into captured itself, so a later captured line or a clear can make it
    // invalid.
    return captured.c_str();
}

void pfm_test_clear_log(void)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    captured.clear();
}

int pfm_test_err_sound_count(void) { return sound_count; }
}
