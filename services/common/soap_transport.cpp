// Transport adjustments of the SOAP context, installed as a gSOAP plugin:
// no compression is negotiated (the Accept-Encoding header is dropped), each
// credential stays with its own party when HTTPS goes through a proxy (the
// CONNECT carries no service credentials, the request inside the tunnel no
// proxy credentials), and a
// kept-alive connection serves the next call only when the reply to the last
// message sent on it was read to its end and taken (a one-way send reads
// none; a reply that failed, timed out or was refused was not) and no input
// is pending: else the next call opens a fresh connection.
//
// It also refuses, before the runtime reads it, a reply whose Content-Length
// is not a plain decimal within the bounds of a reply; a reply ends at its
// declared length (the runtime never reads past it) or at its last chunk,
// and one that ends before that fails. It refuses an end tag that is not the
// one of the element being read, resolves SOAP 1.1 multi-references (href)
// in SOAP 1.2 envelopes as in SOAP 1.1, and it watches how a reply's Body is
// read, so that the adapters can refuse what the runtime would take as
// success (zel_soap_reply_status, zel_soap_return_held_text).
#include <poll.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "stdsoap2.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_adapters.h"

namespace {

const char kPluginId[] = "zel-transport";

const char *local_name(const char *name)
{
    const char *colon = std::strrchr(name, ':');
    return colon != nullptr ? colon + 1 : name;
}

// Reads the content of an element as the XML reader takes it, from the
// bytes that follow its start tag: character data and CDATA sections are
// its text, comments and processing instructions are not; a child element
// (but an MTOM xop:Include, which refers to an attachment) is noted, and the
// reading ends there or at the element's end tag.
class ContentScan {
public:
    // Begins after a start tag; ahead is the parser's lookahead character.
    void start(soap_wchar ahead)
    {
        *this = ContentScan();
        state_ = State::text;
        if (ahead == kLessThan || ahead == '<')
            state_ = State::markup;
        else if (ahead == kEndTag)
            state_ = State::done;
        else if (ahead > ' ')
            text_ = true;
    }
    void stop() { state_ = State::done; }
    bool active() const { return state_ != State::done; }
    bool text() const { return text_; }
    bool elements() const { return elements_; }

    void feed(const char *bytes, size_t count)
    {
        const char *p = bytes;
        const char *const end = bytes + count;
        while (p < end && state_ != State::done) {
            // The runs of bytes that take would pass over are skipped at
            // once: once text was seen, up to the next "<" (in a CDATA
            // section, the next "]"); in a comment or instruction, up to
            // the next ">", keeping the characters before it.
            if (state_ == State::text && text_)
                p = skip_to(p, end, '<', 0);
            else if (state_ == State::cdata && text_ && brackets_ == 0)
                p = skip_to(p, end, ']', 0);
            else if (state_ == State::comment)
                p = skip_to(p, end, '>', 2);
            else if (state_ == State::instruction)
                p = skip_to(p, end, '>', 1);
            if (p < end)
                take(static_cast<unsigned char>(*p++));
        }
    }

private:
    // the parser's codes of "<" and "</" as a lookahead
    static constexpr soap_wchar kLessThan = -2;
    static constexpr soap_wchar kEndTag = -3;
    enum class State { text, markup, bang, comment, instruction, cdata, child, done };

    // Whether the name read so far is where text may begin.
    bool name_begins(const char *text) const
    {
        return std::strncmp(text, name_, name_length_) == 0;
    }
    bool name_is(const char *text) const
    {
        return name_begins(text) && text[name_length_] == '\0';
    }
    void add_to_name(unsigned char c)
    {
        if (name_length_ < sizeof name_ - 1)
            name_[name_length_++] = static_cast<char>(c);
        name_[name_length_] = '\0';
    }

    // The next c in [p, end), or end. Of the bytes before it, last_ takes
    // the last kept ones as take would: two in a comment, one in an
    // instruction.
    const char *skip_to(const char *p, const char *end, char c, size_t kept)
    {
        const void *found = std::memchr(p, c, static_cast<size_t>(end - p));
        const char *stop = found != nullptr ? static_cast<const char *>(found) : end;
        for (const char *k = stop - std::min(kept, static_cast<size_t>(stop - p)); k < stop; ++k)
            last_ = kept == 1 ? static_cast<unsigned char>(*k)
                              : (last_ << 8 | static_cast<unsigned char>(*k)) & 0xFFFF;
        return stop;
    }

    void take(unsigned char c)
    {
        switch (state_) {
        case State::text:
            if (c == '<')
                state_ = State::markup;
            else if (c > ' ')
                text_ = true;
            break;
        case State::markup:
            if (c == '/')
                state_ = State::done;
            else if (c == '!')
                state_ = State::bang, name_length_ = 0;
            else if (c == '?')
                state_ = State::instruction, last_ = 0;
            else
                state_ = State::child, name_length_ = 0, add_to_name(c);
            break;
        case State::bang:  // "<!--" or "<![CDATA["; any other declaration is no content
            add_to_name(c);
            if (name_is("--"))
                state_ = State::comment, last_ = 0;
            else if (name_is("[CDATA["))
                state_ = State::cdata, brackets_ = 0;
            else if (!name_begins("--") && !name_begins("[CDATA["))
                elements_ = true, state_ = State::done;
            break;
        case State::comment:  // up to "-->"
            if (c == '>' && last_ == ('-' << 8 | '-'))
                state_ = State::text;
            last_ = (last_ << 8 | c) & 0xFFFF;
            break;
        case State::instruction:  // up to "?>"
            if (c == '>' && (last_ & 0xFF) == '?')
                state_ = State::text;
            last_ = c;
            break;
        case State::cdata:  // up to "]]>"
            if (c == ']') {
                ++brackets_;
            } else if (c == '>' && brackets_ >= 2) {
                if (brackets_ > 2)
                    text_ = true;  // "]" before the "]]>" is text
                state_ = State::text;
            } else {
                if (brackets_ > 0 || c > ' ')
                    text_ = true;
                brackets_ = 0;
            }
            break;
        case State::child:  // the child's name, up to a blank, "/" or ">"
            if (c > ' ' && c != '/' && c != '>') {
                add_to_name(c);
                break;
            }
            if (std::strcmp(local_name(name_), "Include") != 0)
                elements_ = true;
            state_ = State::done;
            break;
        case State::done:
            break;
        }
    }

    State state_ = State::done;
    bool text_ = false;
    bool elements_ = false;
    unsigned last_ = 0;    // the last characters of a comment or instruction
    int brackets_ = 0;     // the "]" just met in a CDATA section
    char name_[64] = "";   // a child's name, or what follows "<!"
    size_t name_length_ = 0;
};

// What the value of the response's first return holds: the content of the
// return element, or of the element that its href names.
struct ReturnText {
    enum class Target { none, own, referenced };
    bool return_met = false;   // the first return element has begun
    char reference[sizeof(soap::href)] = "";  // the id that its href names
    Target target = Target::none;  // what the element begun last is
    unsigned target_level = 0;
    ContentScan scan;          // of the target's content
    bool found = false;        // the return's value holds text
    bool elements = false;     // the return's value holds elements
};

// What the reading of one reply's Body showed.
struct BodyWatch {
    int children = 0;       // elements met directly inside the Body
    int verdict = SOAP_OK;  // the first fault found
    bool soap12 = false;    // a SOAP 1.2 reply read as 1.1 after its response
    bool fault = false;     // the Body's first element is of the envelope (a Fault)
    int references = 0;     // ids and references to them met
    ZelReplyRefusal refusal = ZelReplyRefusal::none;  // why the reading stopped
    ReturnText return_text;  // the value of its return
    // The children met of each open element, by its depth (the last slot
    // takes the deeper ones too), their sum, the deepest slot in use, and
    // the work charged to the elements that ended.
    unsigned long long elements[kZelMaxReplyDepth] = {};
    unsigned long long open_elements = 0;
    unsigned long long ended_work = 0;
    unsigned deepest = 0;

    void refuse(int status)
    {
        if (verdict == SOAP_OK)
            verdict = status;
    }

    // The runtime stores an array before the element holding it ends, visiting
    // every id and reference met so far once for each of its elements. For
    // an element that begins below `parent` open elements: the elements it
    // follows have ended, each charged its children times the ids and
    // references met before this one; the open ones are charged theirs
    // times those met now. The sum over the reply. The children of the
    // envelope and of the Body belong to no array.
    unsigned long long element_work(unsigned parent, unsigned long long met_before,
                                    unsigned long long met)
    {
        const unsigned last = kZelMaxReplyDepth - 1;
        const unsigned slot = std::min(parent, last);
        for (; deepest > slot; --deepest) {
            ended_work += elements[deepest] * met_before;
            open_elements -= elements[deepest];
            elements[deepest] = 0;
        }
        if (parent >= 3) {
            ++elements[slot];
            ++open_elements;
        }
        deepest = std::min(parent + 1, last);
        return ended_work + open_elements * met;
    }
};

// Follows the chunk framing of a chunked body over the bytes as they arrive,
// to tell whether its last chunk came.
class ChunkFraming {
public:
    void reset() { *this = ChunkFraming(); }
    bool done() const { return state_ == State::done; }
    bool failed() const { return state_ == State::failed; }
    // Takes the next bytes of the body; the bytes after the last chunk are
    // counted in past().
    void feed(const char *bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const char c = bytes[i];
            switch (state_) {
            case State::size:
                if (c >= '0' && c <= '9')
                    add_digit(c - '0');
                else if (c >= 'a' && c <= 'f')
                    add_digit(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F')
                    add_digit(c - 'A' + 10);
                else if (!any_digit_)
                    state_ = State::failed;  // a size line without a size
                else if (c == '\n')
                    end_size_line();
                else if (c != '\r')
                    state_ = State::extension;  // ";name=value" or blanks
                break;
            case State::extension:
                if (c == '\n')
                    end_size_line();
                break;
            case State::data: {
                const size_t take = std::min<unsigned long long>(remaining_, count - i);
                remaining_ -= take;
                i += take - 1;
                if (remaining_ == 0)
                    state_ = State::data_end;
                break;
            }
            case State::data_end:
                if (c == '\n') {
                    state_ = State::size;
                    any_digit_ = false;
                    digits_ = 0;
                }
                break;
            case State::trailer:  // a trailer line, or the blank line that ends the body
                if (c == '\n') {
                    state_ = line_empty_ ? State::done : State::trailer;
                    line_empty_ = true;
                } else if (c != '\r') {
                    line_empty_ = false;
                }
                break;
            case State::done:
                past_ += count - i;
                return;
            case State::failed:
                return;
            }
        }
    }
    unsigned long long past() const { return past_; }

private:
    enum class State { size, extension, data, data_end, trailer, done, failed };
    void end_size_line() { state_ = remaining_ > 0 ? State::data : State::trailer; }
    // Leading zeros are allowed in any number; 15 significant digits at most
    // (no chunk is that large).
    void add_digit(int digit)
    {
        any_digit_ = true;
        if (digits_ == 0 && digit == 0)
            return;
        if (++digits_ > 15) {
            state_ = State::failed;
            return;
        }
        remaining_ = remaining_ * 16 + static_cast<unsigned>(digit);
    }
    State state_ = State::size;
    unsigned long long remaining_ = 0;
    bool any_digit_ = false;
    int digits_ = 0;  // significant digits
    bool line_empty_ = true;
    unsigned long long past_ = 0;
};

struct TransportData {
    int (*post_header)(struct soap *, const char *, const char *);
    int (*poll)(struct soap *);
    int (*send)(struct soap *, const char *, size_t);
    size_t (*recv)(struct soap *, char *, size_t);
    int (*parse_header)(struct soap *, const char *, const char *);
    int (*element_begin)(struct soap *, const char *);
    int (*element_end)(struct soap *, const char *, const char *);
    int (*parse_http)(struct soap *);
    int (*final_recv)(struct soap *);
    int (*prepare_recv)(struct soap *, const char *, size_t);
    bool reply_unread = false;  // sent since the last reply read to its end
    bool body_counted = false;  // the reply's HTTP header has been read
    bool length_declared = false;  // the reply's header gave a Content-Length
    bool chunked = false;  // the reply's body is chunked
    bool input_ended = false;  // a read of the runtime met the end of input or timed out
    unsigned long long content_length = 0;  // the final response's Content-Length
    unsigned long long body_received = 0;  // bytes of the reply's body received
    ChunkFraming chunks;  // the chunk framing of a chunked reply, as it arrives
    BodyWatch body;
};

TransportData *data_of(struct soap *context)
{
    return static_cast<TransportData *>(soap_lookup_plugin(context, kPluginId));
}

bool in_tls(struct soap *context)
{
#ifdef WITH_OPENSSL
    return context->ssl != nullptr;
#else
    (void)context;
    return false;
#endif
}

int post_header(struct soap *context, const char *key, const char *value)
{
    if (key != nullptr) {
        if (strcasecmp(key, "Accept-Encoding") == 0)
            return SOAP_OK;
        if (context->proxy_host != nullptr) {
            bool connect = context->status == SOAP_CONNECT;
            if (connect && strcasecmp(key, "Authorization") == 0)
                return SOAP_OK;
            if (!connect && in_tls(context) && strcasecmp(key, "Proxy-Authorization") == 0)
                return SOAP_OK;
        }
    }
    return data_of(context)->post_header(context, key, value);
}

bool has_unread_input(struct soap *context)
{
    // bytes read past the last reply: the connection is out of step
    if (context->bufidx < context->buflen)
        return true;
#ifdef WITH_OPENSSL
    if (context->ssl != nullptr && SSL_pending(context->ssl) > 0)
        return true;
#endif
    struct pollfd descriptor = {context->socket, POLLIN, 0};
    return ::poll(&descriptor, 1, 0) > 0;  // data, or the peer has closed
}

int send(struct soap *context, const char *bytes, size_t count)
{
    TransportData *data = data_of(context);
    data->reply_unread = true;
    return data->send(context, bytes, count);
}

// Whether the body's length is the declared Content-Length.
bool counted_length(const TransportData *data)
{
    return data->body_counted && data->length_declared && !data->chunked;
}

// The body ends at its declared length: the runtime is never handed a byte
// past it (it meets the end of input there), and those bytes stay unread.
// Once a read met the end of input or timed out, the runtime (which reads
// again after that inside a header) is not waited for once more.
size_t recv(struct soap *context, char *buffer, size_t size)
{
    TransportData *data = data_of(context);
    if (data->input_ended)
        return 0;
    if (counted_length(data)) {
        if (data->body_received >= context->length)
            return 0;
        size = static_cast<size_t>(
            std::min<unsigned long long>(size, context->length - data->body_received));
    }
    size_t count = data->recv(context, buffer, size);
    if (count == 0)
        data->input_ended = true;
    data->body_received += count;
    if (data->body_counted && data->chunked)
        data->chunks.feed(buffer, count);
    return count;
}

// The HTTP header is read: what the buffer holds past it is the first of the
// body (as sent, before any decompression). Bytes in it past the declared
// length belong to no reply: they are dropped, and the connection with them.
int parse_http(struct soap *context)
{
    TransportData *data = data_of(context);
    data->length_declared = false;
    data->content_length = 0;
    data->chunks.reset();
    int status = data->parse_http(context);
    // The runtime reads past a 100 Continue only: every other interim
    // response (but 101, which ends HTTP on the connection) is read past
    // here, and the final response frames the reply.
    while (context->status > 101 && context->status < 200 && !data->input_ended &&
           (status == SOAP_OK || status == context->status)) {
        context->error = SOAP_OK;
        status = data->parse_http(context);
    }
    // The runtime takes the end of input (or a timeout) inside the header
    // as its end and reads on: the header came short, the reply fails.
    if (status == SOAP_OK && data->input_ended) {
        context->keep_alive = 0;
        status = context->error = SOAP_EOF;
    }
    data->body_counted = true;
    // the runtime leaves the chunked mode at the end of the body
    data->chunked = (context->imode & SOAP_IO) == SOAP_IO_CHUNK;
    data->body_received = context->buflen - context->bufidx;
    if (counted_length(data) && data->body_received > context->length) {
        context->buflen = context->bufidx + static_cast<size_t>(context->length);
        data->body_received = context->length;
        context->keep_alive = 0;
    }
    if (data->chunked)
        data->chunks.feed(context->buf + context->bufidx, context->buflen - context->bufidx);
    return status;
}

// Reads and drops the rest of the body up to its end, that is up to the
// declared Content-Length or up to the last chunk; false when the
// connection ends first. A read of the runtime that met the end of input or
// timed out ended the reply: it is not waited for once more.
bool drain_body(struct soap *context, TransportData *data)
{
    char scratch[16384];
    for (;;) {
        size_t size = sizeof scratch;
        if (data->chunked) {
            if (data->chunks.done())
                return true;
            if (data->chunks.failed())
                return false;
        } else {
            if (data->body_received >= context->length)
                return true;
            size = static_cast<size_t>(
                std::min<unsigned long long>(size, context->length - data->body_received));
        }
        if (data->input_ended)
            return false;
        size_t count = data->recv(context, scratch, size);
        if (count == 0)
            return false;
        data->body_received += count;
        if (data->chunked)
            data->chunks.feed(scratch, count);
    }
}

// The runtime has read all it wants of the reply: the body must reach the
// declared Content-Length, or its last chunk. The runtime stops at the end of
// the envelope (and of its attachments), so the rest of the body is read
// here and dropped; a connection that ends first cut the reply short.
int final_recv(struct soap *context)
{
    TransportData *data = data_of(context);
    if (data->body_counted && (data->chunked || context->length > 0)) {
        if (!drain_body(context, data)) {
            context->keep_alive = 0;
            return context->error = SOAP_EOF;
        }
        if (data->chunked && data->chunks.past() > 0)
            context->keep_alive = 0;  // bytes after the last chunk: out of step
    }
    const int status = data->final_recv != nullptr ? data->final_recv(context) : SOAP_OK;
    // the reply was read to its end: the connection may serve the next call
    if (status == SOAP_OK && data->body_counted)
        data->reply_unread = false;
    return status;
}

// A reply's length: digits only (blanks around them allowed), at most what
// one reply may hold. A negative or absurd value would make the runtime ask
// for that much memory.
bool plain_length(const char *value, unsigned long long &length)
{
    const char *p = value;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    length = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        length = length * 10 + static_cast<unsigned>(*p - '0');
        if (length > static_cast<unsigned long long>(INT_MAX))
            return false;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

// A header line of the reply. The runtime reads interim responses (100
// Continue) and the final one in one pass, each status line setting
// context->status: only the final response's header frames the body, so
// the framing headers of an interim one are not passed on. Two
// Content-Length headers that differ leave the length unknown: refused.
int parse_header(struct soap *context, const char *key, const char *value)
{
    TransportData *data = data_of(context);
    if (key != nullptr && value != nullptr) {
        const bool length = strcasecmp(key, "Content-Length") == 0;
        if (context->status >= 100 && context->status < 200) {
            if (length || strcasecmp(key, "Transfer-Encoding") == 0)
                return SOAP_OK;
        } else if (length) {
            unsigned long long declared = 0;
            if (!plain_length(value, declared) ||
                (data->length_declared && declared != data->content_length)) {
                context->keep_alive = 0;  // the rest of that reply is never read
                return context->error = SOAP_HTTP_ERROR;
            }
            data->length_declared = true;
            data->content_length = declared;
        }
    }
    return data->parse_header(context, key, value);
}

// The namespace-table entry that the prefix of a qualified name is bound
// to, or null when it is bound to none (or not at all).
const struct Namespace *table_entry(struct soap *context, const char *qname)
{
    const char *colon = std::strchr(qname, ':');
    size_t length = colon != nullptr ? static_cast<size_t>(colon - qname) : 0;
    struct soap_nlist *binding = soap_lookup_ns(context, qname, length);
    const struct Namespace *table =
        context->local_namespaces != nullptr ? context->local_namespaces : context->namespaces;
    if (binding == nullptr || binding->index < 0 || table == nullptr)
        return nullptr;
    return &table[binding->index];
}

bool is_envelope_entry(const struct Namespace *entry)
{
    return std::strcmp(entry->id, "SOAP-ENV") == 0 || std::strcmp(entry->id, "SOAP-ENC") == 0 ||
           std::strcmp(entry->id, "xsi") == 0;
}

// Whether the service's element reader can take an element met after the
// response: an xsi:type of the schema or of the service's namespaces, or a
// tag in one of the service's namespaces.
bool service_reads(struct soap *context, const char *tag)
{
    if (context->type[0] != '\0') {
        const struct Namespace *entry = table_entry(context, context->type);
        if (entry != nullptr && !is_envelope_entry(entry))
            return true;
    }
    const struct Namespace *entry = table_entry(context, tag);
    return entry != nullptr && !is_envelope_entry(entry) && std::strcmp(entry->id, "xsd") != 0;
}

// The value of the element's unqualified attribute name, or null.
const char *attribute(struct soap *context, const char *name)
{
    for (const struct soap_attribute *a = context->attributes; a != nullptr; a = a->next)
        if (a->visible && a->value != nullptr && std::strcmp(a->name, name) == 0)
            return a->value;
    return nullptr;
}

// Takes what the scan of the return's value found so far.
void note_scan(ReturnText &r)
{
    if (r.scan.elements())
        r.elements = true;
}

// As an element begins: whether it holds the value of the response's first
// return (the return itself, or the element that its href names), and if so
// the scan of its content from what the buffer holds.
void watch_return_text(struct soap *context, BodyWatch &body, const char *tag)
{
    ReturnText &r = body.return_text;
    if (tag == nullptr || body.fault)
        return;
    const char *id = context->id[0] == '#' ? context->id + 1 : context->id;
    if (context->level == 3 && body.children == 1 && !r.return_met &&
        std::strcmp(local_name(tag), "return") == 0) {
        r.return_met = true;
        if (context->href[0] == '#')
            soap_strcpy(r.reference, sizeof r.reference, context->href + 1);
        else
            r.target = ReturnText::Target::own;
    } else if (r.target == ReturnText::Target::none && r.reference[0] != '\0' &&
               std::strcmp(r.reference, id) == 0) {
        r.target = ReturnText::Target::referenced;
        r.reference[0] = '\0';  // the first element of that id
    } else {
        return;
    }
    if (r.target == ReturnText::Target::none)
        return;
    r.target_level = context->level;
    r.scan.start(context->ahead);
    if (context->body == 0)  // an empty-element tag
        r.scan.stop();
    r.scan.feed(context->buf + context->bufidx, context->buflen - context->bufidx);
    note_scan(r);
}

// The runtime's next input, after any decompression.
int prepare_recv(struct soap *context, const char *bytes, size_t count)
{
    TransportData *data = data_of(context);
    ReturnText &r = data->body.return_text;
    if (r.scan.active()) {
        r.scan.feed(bytes, count);
        note_scan(r);
    }
    return data->prepare_recv != nullptr ? data->prepare_recv(context, bytes, count) : SOAP_OK;
}

// Called as the runtime meets an element of the reply, with context->level
// the depth of its parent (the Body is at 1, its children at 2).
int element_begin(struct soap *context, const char *tag)
{
    TransportData *data = data_of(context);
    BodyWatch &body = data->body;
    // A multi-reference (href "#id") in a SOAP 1.2 envelope: the runtime
    // takes the attribute in SOAP 1.1 only; resolve it as there.
    const char *href = attribute(context, "href");
    const bool multi_reference = href != nullptr && href[0] == '#';
    // Ids and references are resolved when the message ends, in time that
    // grows with the square of their number, and with its cube where
    // references chain: an element that both carries an id and refers to
    // another (never sent by a SOAP serializer) is refused, and so is a
    // reply past the bounds: of their number, and of the work of storing
    // arrays while they are known (element_work).
    const bool id = context->id[0] != '\0';
    const bool reference = multi_reference || context->href[0] == '#';
    const int met_before = body.references;
    body.references += id + reference;
    const unsigned long long work = body.element_work(
        static_cast<unsigned>(context->level), static_cast<unsigned long long>(met_before),
        static_cast<unsigned long long>(body.references));
    if (id && reference)
        body.refusal = ZelReplyRefusal::chained_reference;
    else if (body.references > kZelMaxReplyReferences)
        body.refusal = ZelReplyRefusal::too_many_references;
    else if (work > kZelMaxReplyReferenceWork)
        body.refusal = ZelReplyRefusal::reference_work;
    if (body.refusal != ZelReplyRefusal::none) {
        body.refuse(SOAP_OCCURS);
        context->keep_alive = 0;  // the rest of the reply is never read
        return context->error = SOAP_OCCURS;
    }
    if (context->version == 2 && multi_reference && context->href[0] == '\0')
        soap_strcpy(context->href, sizeof context->href, href);
    // a SOAP 1.2 reference (the runtime does not resolve those)
    else if ((context->version == 2 || body.soap12) && context->href[0] == '#' &&
             !multi_reference)
        body.refuse(SOAP_HREF);
    if (context->level == 2 && tag != nullptr) {
        if (body.children == 0) {
            const struct Namespace *entry = table_entry(context, tag);
            body.fault = entry != nullptr && std::strcmp(entry->id, "SOAP-ENV") == 0;
            // the response element: an xsi:type must name its own type
            if (!body.fault && context->type[0] != '\0' &&
                std::strcmp(local_name(context->type), local_name(tag)) != 0)
                body.refuse(SOAP_TYPE);
        } else if (context->id[0] != '\0' &&
                   (!body.soap12 || soap_lookup_type(context, context->id) != 0)) {
            // a multi-reference value (in SOAP 1.2, one that a reference
            // of the reply names): the runtime resolves it
        } else if (!service_reads(context, tag)) {
            body.refuse(SOAP_TAG_MISMATCH);
        }
        ++body.children;
    }
    watch_return_text(context, body, tag);
    return data->element_begin != nullptr ? data->element_begin(context, tag) : SOAP_OK;
}

// Back to the reply's own SOAP version.
void restore_version(struct soap *context, BodyWatch &body)
{
    if (body.soap12) {
        context->version = 2;
        body.soap12 = false;
    }
}

// Called as the runtime has read an element's end tag, with context->level
// still counting that element.
int element_end(struct soap *context, const char *tag, const char *expected)
{
    TransportData *data = data_of(context);
    BodyWatch &body = data->body;
    // The end tag of another element: the reader gave up inside a value it
    // could not convert and lost its place. The runtime reads such a value
    // (a base64 text with a foreign character, say) as absent, with no error.
    if (tag != nullptr && expected != nullptr && soap_match_tag(context, tag, expected) != SOAP_OK) {
        body.refuse(SOAP_SYNTAX_ERROR);
        context->keep_alive = 0;  // the rest of the reply is never read
        return context->error = SOAP_SYNTAX_ERROR;
    }
    ReturnText &r = body.return_text;
    if (r.target != ReturnText::Target::none && context->level == r.target_level + 1) {
        // the end of the return's value
        r.found = r.scan.text();
        note_scan(r);
        r.scan.stop();
        r.target = ReturnText::Target::none;
    }
    if (context->level == 3) {
        // a Body child ended. The runtime offers the elements after the
        // response to the element reader (and so to element_begin) in SOAP
        // 1.1 only, and skips them unread in SOAP 1.2: read as 1.1 up to the
        // end of the Body. A Fault is read in its own version.
        if (context->version == 2 && !body.fault) {
            context->version = 1;
            body.soap12 = true;
        }
    } else if (context->level == 2) {
        restore_version(context, body);
    }
    return data->element_end != nullptr ? data->element_end(context, tag, expected) : SOAP_OK;
}

int poll_connection(struct soap *context)
{
    TransportData *data = data_of(context);
    if (data->reply_unread)
        return SOAP_EOF;
    if (data->poll != nullptr) {
        int status = data->poll(context);
        if (status != SOAP_OK)
            return status;
    }
    return has_unread_input(context) ? SOAP_EOF : SOAP_OK;
}

void delete_data(struct soap *, struct soap_plugin *plugin)
{
    delete static_cast<TransportData *>(plugin->data);
}

int copy_data(struct soap *, struct soap_plugin *target, struct soap_plugin *source)
{
    target->data = new (std::nothrow) TransportData(*static_cast<TransportData *>(source->data));
    return target->data != nullptr ? SOAP_OK : SOAP_EOM;
}

int create(struct soap *context, struct soap_plugin *plugin, void *)
{
    auto *data = new (std::nothrow) TransportData;
    if (data == nullptr)
        return SOAP_EOM;
    data->post_header = context->fposthdr;
    data->poll = context->fpoll;
    data->send = context->fsend;
    data->recv = context->frecv;
    data->parse_header = context->fparsehdr;
    data->element_begin = context->feltbegin;
    data->element_end = context->feltendin;
    data->parse_http = context->fparse;
    data->final_recv = context->fpreparefinalrecv;
    data->prepare_recv = context->fpreparerecv;
    plugin->id = kPluginId;
    plugin->data = data;
    plugin->fcopy = copy_data;
    plugin->fdelete = delete_data;
    context->fposthdr = post_header;
    context->fpoll = poll_connection;
    context->fsend = send;
    context->frecv = recv;
    context->fparsehdr = parse_header;
    context->feltbegin = element_begin;
    context->feltendin = element_end;
    context->fparse = parse_http;
    context->fpreparefinalrecv = final_recv;
    context->fpreparerecv = prepare_recv;
    return SOAP_OK;
}

}  // namespace

int zel_soap_transport_setup(struct soap *context)
{
    if (TransportData *data = data_of(context)) {
        restore_version(context, data->body);
        data->body = BodyWatch();  // a new call
        data->body_counted = false;
        data->length_declared = false;
        data->chunked = false;
        data->input_ended = false;
        return SOAP_OK;
    }
    return soap_register_plugin_arg(context, create, nullptr);
}

int zel_soap_reply_status(struct soap *context)
{
    TransportData *data = data_of(context);
    if (data == nullptr)
        return SOAP_OK;
    restore_version(context, data->body);
    if (data->body.verdict != SOAP_OK)
        return data->body.verdict;
    return data->body.children == 0 ? SOAP_NO_TAG : SOAP_OK;
}

void zel_soap_reply_refused(struct soap *context)
{
    if (TransportData *data = data_of(context))
        data->reply_unread = true;  // its connection serves no more calls
}

bool zel_soap_return_held_text(struct soap *context)
{
    TransportData *data = data_of(context);
    return data != nullptr && data->body.return_text.found;
}

ZelReplyRefusal zel_soap_reply_refusal(struct soap *context)
{
    TransportData *data = data_of(context);
    return data != nullptr ? data->body.refusal : ZelReplyRefusal::none;
}

bool zel_soap_return_held_elements(struct soap *context)
{
    TransportData *data = data_of(context);
    return data != nullptr && data->body.return_text.elements;
}
