// Side-by-side figures on loopback against one fast local server: the
// library's per-call cost next to a libcurl keep-alive POST of the same
// bytes, the TCP connections it opens, payload decoding next to zlib's own
// inflate, large SOAP and REST round trips next to libcurl plus base64 plus
// inflate, the part keys read out of a large part-status document, the BOM
// validation reply parse next to the property-tree reader alone, and the
// JSON replies of the BOM and CPN exports. Each time is the median of the
// rounds; peak memory is measured in a fresh process per case. Apart, lists
// with ids and references: the CPU time of the call.
//
//   bench_ratios [--rounds N] [--quick] [--status-keys-only] [--json] [--references]
//   (--status-keys-only: the part-key rows only; --json: the JSON rows only;
//   --references: the rows of lists with ids and references)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <curl/curl.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "bench_server.h"
#include "pfm.h"
#include "pfm_test.h"
#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_wsa_internal.h"

namespace {

using Clock = std::chrono::steady_clock;

// At least 1, because main clamps the option; median indexes into vectors that hold one value per
// round.
int g_rounds = 5;
bool g_quick = false;
bool g_json_only = false;

// ------------------------------------------------------------ documents

std::string make_document(size_t size)
{
    // The mcode repeats every 977 parts while the mpn is new each time, so the text compresses
    // well without being one repeated block. The margin of 200 exceeds one element plus the
    // closing tags, which keeps the result below size.
    std::string s = "<?xml version=\"1.0\"?><partsGeometry><parts>";
    for (int i = 0; s.size() + 200 < size; ++i)
        s += "<part mcode=\"M" + std::to_string(i % 977) + "\" mpn=\"P" + std::to_string(i) +
             "\" location=\"Site\"><package name=\"SO" + std::to_string(i % 64) +
             "\" pinCount=\"" + std::to_string(i % 200) + "\"/></part>";
    return s + "</parts></partsGeometry>";
}

// A part-status document of about size bytes: the one entry asked for, then
// blank space (it compresses about 1000:1, as a padded reply does).
std::string make_status_document(size_t size)
{
    std::string s = "<?xml version=\"1.0\"?><partsStatus><parts><part mcode=\"M1\" mpn=\"P1\" "
                    "location=\"Site\" locationId=\"1\" status=\"EXISTS\"/>";
    const std::string tail = "</parts></partsStatus>";
    // The test comes before the subtraction because the sizes are unsigned: a size below the fixed
    // text would wrap to a huge padding. Such a request gives the unpadded document, longer than
    // asked.
    if (s.size() + tail.size() < size)
        s.append(size - s.size() - tail.size(), ' ');
    return s + tail;
}

std::string gzip_of(const std::string &plain)
{
    std::string out(plain.size() + 1024, '\0');
    int len = 0;
    if (pfm__compress_write_gzbuffer(-1, plain.data(), static_cast<int>(plain.size()),
                                     static_cast<int>(out.size()), &out[0], &len) != 0)
        std::abort();
    out.resize(static_cast<size_t>(len));
    // The zero fill touched every page of the plain-sized buffer, so without this request the
    // spare capacity would stay resident as long as the string and weigh on the memory baselines.
    out.shrink_to_fit();
    return out;
}

std::string base64_of(const std::string &bytes)
{
    // Base64 gives 4 characters for each started group of 3 bytes, and EVP_EncodeBlock adds a
    // terminating NUL that its result does not count. For 10 bytes that is 4 * 4 + 1 = 17 bytes of
    // room and 16 characters kept.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(&out[0]),
                                  reinterpret_cast<const unsigned char *>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// zlib's own inflate of a gzip stream into a new buffer of the recorded size
// (a new one each time, as the library hands out).
size_t zlib_inflate(const std::string &gz)
{
    // A gzip stream ends with its plain length as four bytes, lowest first, modulo 2^32. The
    // stream must therefore be a single member of at least four bytes with nothing after it.
    const unsigned char *t = reinterpret_cast<const unsigned char *>(gz.data()) + gz.size() - 4;
    const size_t size = t[0] | (t[1] << 8) | (t[2] << 16) | (static_cast<size_t>(t[3]) << 24);
    // new char[] leaves the memory unwritten, so the reference does not pay for a zero fill before
    // inflate writes the data.
    std::unique_ptr<char[]> out(new char[size + 1]);
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect the gzip header and trailer instead of its
    // own format.
    inflateInit2(&z, 16 + MAX_WBITS);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.data()));
    z.avail_in = static_cast<uInt>(gz.size());
    z.next_out = reinterpret_cast<Bytef *>(out.get());
    z.avail_out = static_cast<uInt>(size + 1);
    // The whole input and enough output room are given at once, so one call has to reach the end
    // of the stream. A damaged stream or a wrong recorded length ends the program.
    if (inflate(&z, Z_FINISH) != Z_STREAM_END)
        std::abort();
    const size_t n = z.total_out;
    inflateEnd(&z);
    return n;
}

// ------------------------------------------------------------ the server

struct Payloads {
    // handle passes out the addresses of some of these strings instead of copies, so they are
    // filled before the requests that use them and replaced only between calls.
    std::string status_b64;  // checkStatus: the status document, gzip, base64
    size_t status_plain = 0;
    std::string geometry_gz, geometry_b64;
    size_t geometry_plain = 0;
    std::string ok = "ok";
} g_payloads;

// The reply to req with one return of return_text; or, given after, with
// return_text as the response element's content and after following it.
std::string soap_response(const bench::Request &req, const std::string &return_text,
                          const std::string *after = nullptr)
{
    const std::string &b = req.body;
    const bool soap12 = b.find("http://www.w3.org/2003/05/soap-envelope") != std::string::npos;
    size_t body = b.find(":Body");
    size_t open = b.find('<', b.find('>', body) + 1);
    size_t end = b.find_first_of(" />", open + 1);
    const std::string qname = b.substr(open + 1, end - open - 1);
    const size_t colon = qname.find(':');
    const std::string prefix = qname.substr(0, colon), op = qname.substr(colon + 1);
    std::string ns;
    const std::string decl = "xmlns:" + prefix + "=\"";
    if (size_t d = b.find(decl); d != std::string::npos)
        ns = b.substr(d + decl.size(), b.find('"', d + decl.size()) - d - decl.size());
    const std::string env = soap12 ? "http://www.w3.org/2003/05/soap-envelope"
                                   : "http://schemas.xmlsoap.org/soap/envelope/";
    std::string out;
    out.reserve(return_text.size() + 512);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S:Envelope xmlns:S=\"" + env +
           "\"><S:Body><r:" + op + "Response xmlns:r=\"" + ns + "\">";
    out += after ? return_text : "<r:return>" + return_text + "</r:return>";
    out += "</r:" + op + "Response>";
    if (after)
        out += *after;
    out += "</S:Body></S:Envelope>";
    return out;
}

// The colon in front and the bracket or space behind make the match cover the whole local name, so
// a longer name that merely contains one of these does not count. An empty result leads handle to
// its version reply.
std::string soap_op(const bench::Request &req)
{
    for (const char *op : {"getVersion", "checkStatus", "getPartsForPartsStatus"})
        if (req.body.find(std::string(":") + op + ">") != std::string::npos ||
            req.body.find(std::string(":") + op + " ") != std::string::npos)
            return op;
    return "";
}

// The returns of the manufacturers list and what follows its response, when set.
std::string g_manufacturers, g_manufacturers_after;

// Built once per payload size: the SOAP replies of the large round trip,
// with the return as text or as a CDATA section.
std::string g_geometry_soap_reply, g_geometry_soap_cdata_reply;
bool g_return_in_cdata = false;

// The JSON reply of the BOM validation and CPN lookup paths, when set.
std::string g_json_reply;

void handle(const bench::Request &req, bench::Response &resp)
{
    if (req.path.rfind("/kdrservices/rest/parts/get/bystatus", 0) == 0) {
        resp.content_type = "application/octet-stream";
        resp.body = &g_payloads.geometry_gz;
        return;
    }
    if (!g_json_reply.empty() && (req.path.rfind("/kdrservices/rest/parts/bomValidation", 0) == 0 ||
                                  req.path.rfind("/kdrservices/rest/parts/cpnValidation", 0) == 0)) {
        resp.content_type = "application/json";
        resp.body = &g_json_reply;
        return;
    }
    if (req.path.rfind("/kdrservices/rest/", 0) == 0) {
        resp.content_type = "text/plain";
        resp.body = &g_payloads.ok;
        return;
    }
    const bool soap12 =
        req.body.find("http://www.w3.org/2003/05/soap-envelope") != std::string::npos;
    resp.content_type = soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
    const std::string op = soap_op(req);
    if (!g_manufacturers.empty() &&
        req.body.find(":getAllManufacturersAsShortString") != std::string::npos) {
        resp.own_body = soap_response(req, g_manufacturers, &g_manufacturers_after);
    } else if (op == "getPartsForPartsStatus") {
        std::string &reply = g_return_in_cdata ? g_geometry_soap_cdata_reply : g_geometry_soap_reply;
        if (reply.empty())
            reply = soap_response(req, g_return_in_cdata
                                           ? "<![CDATA[" + g_payloads.geometry_b64 + "]]>"
                                           : g_payloads.geometry_b64);
        resp.body = &reply;
    } else if (op == "checkStatus") {
        resp.own_body = soap_response(req, g_payloads.status_b64);
    } else {
        resp.own_body = soap_response(req, "5.2.0-a-b-2.0");
    }
}

void set_geometry(size_t plain_size)
{
    const std::string doc = make_document(plain_size);
    g_payloads.geometry_plain = doc.size();
    g_payloads.geometry_gz = gzip_of(doc);
    g_payloads.geometry_b64 = base64_of(g_payloads.geometry_gz);
    g_geometry_soap_reply.clear();
    g_geometry_soap_cdata_reply.clear();
}

// ------------------------------------------------------------ the reference client

struct Curl {
    // One handle serves all posts of an object, which is what lets libcurl keep the connection
    // open between them. The object owns the handle, so it is passed by reference and not copied.
    CURL *h = curl_easy_init();
    std::string received;
    ~Curl() { curl_easy_cleanup(h); }
    // libcurl takes any count other than the one it offered as an error and stops the transfer, so
    // the full s * n is returned.
    static size_t write(char *p, size_t s, size_t n, void *self)
    {
        static_cast<Curl *>(self)->received.append(p, s * n);
        return s * n;
    }
    // POSTs the recorded request's body with its content headers.
    void post(int port, const bench::Request &r)
    {
        // Emptied at each post, so after several requests are replayed it holds the body of the
        // last reply alone; the round-trip reference depends on that.
        received.clear();
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + r.path;
        curl_slist *headers = nullptr;
        for (const char *name : {"Content-Type", "SOAPAction", "Authorization", "Name", "Version",
                                 "Build", "username", "transportVersion", "format"}) {
            const std::string v = r.header(name);
            if (!v.empty())
                headers = curl_slist_append(headers, (std::string(name) + ": " + v).c_str());
        }
        // The empty value removes the Expect header that libcurl may add to larger posts, which
        // could otherwise add a wait for the server's go-ahead to the reference time.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        // libcurl keeps the pointer without copying, so the request must live until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Curl::write);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
        if (curl_easy_perform(h) != CURLE_OK)
            std::abort();
        // The list is in use during the transfer and can go only after it. The handle still holds
        // the old pointer, but the next post sets a new list before it performs.
        curl_slist_free_all(headers);
    }
};

// ------------------------------------------------------------ measuring

double median(std::vector<double> v)
{
    // Works on its own copy, so the caller's order is kept. With an even count it gives the upper
    // of the two middle values: for four values, index 2. An empty vector has no element to
    // return.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The ratio is the median of the rounds' ratios and need not equal library / reference. Library
// times 10, 20, 30 against 10, 10, 30 have medians 20 and 10, but the ratios 1, 2, 1 give 1.
struct Pair {
    double library = 0, reference = 0, ratio = 0;  // medians; µs per run
};

// Each round times `calls` runs of the library and then of the reference,
// back to back; the medians of both and of the per-round ratios.
Pair paired(int calls, const std::function<void()> &library,
            const std::function<void()> &reference)
{
    library();  // warm
    // These untimed runs let both sides open connections and fill caches before the first round.
    reference();
    std::vector<double> lib, ref, ratio;
    for (int r = 0; r < g_rounds; ++r) {
        // The two sides alternate within a round, so a slow phase of the machine tends to hit both
        // and largely cancels out in the ratio.
        for (int side = 0; side < 2; ++side) {
            const auto start = Clock::now();
            for (int i = 0; i < calls; ++i)
                side == 0 ? library() : reference();
            const double us =
                std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
            (side == 0 ? lib : ref).push_back(us);
        }
        // Each side has just added one value, so the two last elements belong to the same round.
        ratio.push_back(lib.back() / ref.back());
    }
    return {median(lib), median(ref), median(ratio)};
}

// Starts a new peak (VmHWM) from the current resident size.
void reset_peak()
{
    // The temporary stream is closed at the end of the statement, so the reset has reached the
    // kernel before the caller reads its baseline.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The field is given with its colon, as in "VmRSS:", and atol skips the blanks that follow and
// stops at the unit: "VmRSS:   1234 kB" gives 1234. An absent field gives 0.
long status_kb(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// The cells are finished text, so rows with different units share one table; "-" marks a cell that
// does not apply.
struct Row {
    std::string measure, library, reference, ratio, target;
};
std::vector<Row> g_rows;

// The format must take exactly one double, which is why labels with two values are joined from two
// calls. Text beyond 63 characters is cut.
std::string fmt(const char *f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// Ends the process, so callers can go on without a further check. In an --rss child the figure
// lines are then missing, and run_child's defaults remain in the parent.
void fail(const char *what, int status)
{
    std::fprintf(stderr, "%s failed: %d\n", what, status);
    std::exit(1);
}

// ------------------------------------------------------------ library set-up

std::string g_dir;

// Needs g_dir and a listening server, since the port goes into the host setting. All variables are
// set before zel__wsa_init at the end, so the order of these steps matters.
void library_settings(int port)
{
    setenv("PFM_LOG_FILE", (g_dir + "/log").c_str(), 1);
    setenv("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    setenv("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.bench", 1);
    setenv("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.bench", 1);
    setenv("KDR_LEGACY_NS_HOST", "gateway.kdr.bench", 1);
    setenv("KDR_SERVICE_TIMEOUT", "120", 1);
    setenv("PFM_USER", "bench", 1);
    const std::string key = g_dir + "/identity.key";
    std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
    // A fixed pattern, 3, 34, 65 and so on modulo 256, gives each process the same key bytes
    // without a shared file.
    for (size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>((i * 31 + 3) & 0xff);
    std::ofstream(key, std::ios::binary) << blob;
    setenv("KDR_SERVICE_KEY_FILE", key.c_str(), 1);
    setenv("KDR_SERVICE_KEY_NAME", "BENCHKEYNAME001", 1);
    // Removes a value inherited from the caller's shell, which could otherwise change what is
    // measured.
    unsetenv("KDR_DIRECT_CONNECTION");
    if (zel__wsa_init((g_dir + "/report").c_str(), 0) != 0)
        fail("init", -1);
}

// The text is released here, so its release is part of the timed call and repeated calls do not
// pile up memory.
int soap_call()
{
    char *text = nullptr;
    const int status = zel__wsa_get_version(&text);
    PFM_FREE(text);
    return status;
}

int rest_call()
{
    KdrRequestRecord rec;
    // Fields that are not set below are zero or null instead of whatever the stack held.
    std::memset(&rec, 0, sizeof rec);
    rec.type = KDR_PACKAGES_BY_NAME;
    static char names[] = "SO8";
    rec.names = names;
    char *reply = nullptr;
    int length = 0;
    const int status = zel_wsa_rest_raw_request(&rec, &reply, &length);
    PFM_FREE(reply);
    return status;
}

// With report set the call takes the SOAP road, otherwise the REST one. The length comes from
// strlen, which fits because the document is text without zero bytes; a null reply counts as 0.
// Timed runs pass a null plain and so skip that scan of the whole reply.
int geometry_call(bool report, size_t *plain)
{
    static PartKey key = [] {
        PartKey k;
        std::memset(&k, 0, sizeof k);
        // The same M1 and P1 as the entry in the status documents, so the lookup finds its part.
        std::strcpy(k.mpn, "P1");
        std::strcpy(k.mcode, "M1");
        return k;
    }();
    PartStatusRequest rq;
    std::memset(&rq, 0, sizeof rq);
    rq.part_keys = &key;
    rq.part_key_num = 1;
    char *resp = nullptr;
    const int status = report ? zel__wsa_get_parts_geometry_for_report(&rq, &resp)
                              : zel__wsa_get_parts_geometry(&rq, &resp);
    if (plain)
        *plain = resp ? std::strlen(resp) : 0;
    PFM_FREE(resp);
    return status;
}

// ------------------------------------------------------------ peak memory in a fresh process

std::string g_self;

// Runs this program with `--rss case size` and reads "peak_kb" back.
double peak_over_size(const std::string &which, size_t size)
{
    // A new process starts with a heap that earlier cases have not enlarged, so its growth belongs
    // to the one operation. The name in which selects the branch in rss_child.
    const std::string cmd = g_self + " --rss " + which + " " + std::to_string(size) +
                            " --rounds 1";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    char line[256] = {0};
    double peak_kb = -1, payload = 1;
    // A line that does not begin with peak_kb leaves both values as they are, so the child may
    // print other lines too.
    while (std::fgets(line, sizeof line, p))
        std::sscanf(line, "peak_kb %lf payload %lf", &peak_kb, &payload);
    pclose(p);
    // The kernel reports units of 1024 bytes: 12000 kB over a payload of 10,000,000 bytes gives
    // 1.2288. The starting payload of 1 keeps the division defined when no line was read.
    return peak_kb * 1024.0 / payload;
}

// The size grows with lines times possible. MPN and CPN carry the line number, matching the
// records that the export case asks for, and a comma precedes every element but the first, so zero
// counts still give valid JSON.
std::string bom_reply(int lines, int possible)
{
    std::string s = "{\"parts\":[";
    for (int l = 0; l < lines; ++l) {
        if (l)
            s += ',';
        s += "{\"mpn\":\"MPN" + std::to_string(l) + "\",\"mcode\":\"MC" + std::to_string(l % 97) +
             "\",\"cpn\":\"CPN" + std::to_string(l) +
             "\",\"manufacturer\":\"Maker\",\"cadPackage\":\"SO14\",\"matchType\":2,"
             "\"possibleParts\":[";
        for (int p = 0; p < possible; ++p) {
            if (p)
                s += ',';
            s += "{\"mpn\":\"A" + std::to_string(p) +
                 "\",\"mcode\":\"AC\",\"pkg\":\"K1\",\"reason\":1,\"subReason\":0,\"status\":2,"
                 "\"location\":1,\"recommended\":false}";
        }
        s += "],\"manufacturerValidation\":{\"manufacturer\":\"Maker\",\"type\":\"ALIAS\","
             "\"matches\":[{\"key\":\"k\",\"value\":\"v\"}]}}";
    }
    return s + "]}";
}

// The `--rss` child: one operation after the set-up, peak growth printed.
int rss_child(const std::string &which, size_t size)
{
    if (which == "decode") {
        // The plain document is a temporary and is gone after this statement; the compressed input
        // stays and is part of the baseline.
        const std::string gz = gzip_of(make_document(size));
        reset_peak();
        // Read after the reset and before the operation, so the peak minus this value is what the
        // operation added. The other cases measure in the same order.
        const long before = status_kb("VmRSS:");
        char *out = nullptr;
        int len = 0;
        if (zel_wsa_decode_reply(gz.data(), static_cast<int>(gz.size()), &out, &len) != 0)
            fail("decode", -1);
        std::printf("peak_kb %ld payload %d\n", status_kb("VmHWM:") - before, len);
        return 0;
    }
    if (which == "bom") {
        // In this case and the next, size is a number of BOM lines and not of bytes.
        const int lines = static_cast<int>(size);
        const std::string json = bom_reply(lines, 100);
        // The vector writes its elements when it is built, so the caller's result array is already
        // resident and the growth shows what the parser itself adds.
        std::vector<PartValidationResult> rows(static_cast<size_t>(lines));
        BomValidationResult result{rows.data(), 0};
        reset_peak();
        const long before = status_kb("VmRSS:");
        const auto start = Clock::now();
        if (zel_rest_parse_bom_validation(json.c_str(), &result, lines) != 0)
            fail("bom parse", -1);
        // The time is taken before /proc is read, which keeps that reading out of it.
        const double secs = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("peak_kb %ld payload %zu\nseconds %f count %d\n",
                    status_kb("VmHWM:") - before, json.size(), secs, result.count);
        return 0;
    }
    if (which == "ptree") {
        // the property-tree reader alone on the same text, from a stream;
        // the tree is released in the time, as the library releases its own
        const std::string json = bom_reply(static_cast<int>(size), 100);
        reset_peak();
        const long before = status_kb("VmRSS:");
        const auto start = Clock::now();
        int parts = 0;
        {
            boost::property_tree::ptree tree;
            // The stream holds its own copy of the text, so that copy counts in the time and peak
            // of the reference.
            std::istringstream in(json);
            boost::property_tree::read_json(in, tree);
            // bom_figures compares this count with the lines asked for, which shows that the
            // reader got through the whole text.
            parts = static_cast<int>(tree.get_child("parts").size());
        }
        const double secs = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("peak_kb %ld payload %zu\nseconds %f count %d\n",
                    status_kb("VmHWM:") - before, json.size(), secs, parts);
        return 0;
    }
    if (which.rfind("export_", 0) == 0) {
        // one export against the local server answering with a JSON reply:
        // export_cpn_numbers / export_bom_numbers (size: bytes of an array
        // of small numbers, asked for 2) or export_bom (size: lines of the
        // service's shape, asked for as many)
        const bool numbers = which.find("_numbers") != std::string::npos;
        const bool cpn = which.find("_cpn") != std::string::npos;
        if (numbers) {
            // Reserved once so that appending does not reallocate and leave larger freed blocks
            // before the baseline.
            g_json_reply.reserve(size + 2);
            g_json_reply = "[1";
            // Each step adds two characters and keeps one free for the bracket. Size 8 gives
            // "[1,1,1]", which is 7 characters, because another pair would not fit.
            while (g_json_reply.size() + 3 <= size)
                g_json_reply += ",1";
            g_json_reply += "]";
        } else {
            g_json_reply = bom_reply(static_cast<int>(size), 100);
        }
        const int asked = numbers ? 2 : static_cast<int>(size);
        std::vector<PartRecord> parts(static_cast<size_t>(asked));
        std::memset(parts.data(), 0, parts.size() * sizeof(PartRecord));
        for (int i = 0; i < asked; ++i) {
            // The limit of 65 includes the terminating NUL. The names follow the numbering of
            // bom_reply, so each record has its line in the reply.
            std::snprintf(parts[static_cast<size_t>(i)].mpn, 65, "MPN%d", i);
            std::snprintf(parts[static_cast<size_t>(i)].cpn, 65, "CPN%d", i);
        }
        PartList list{parts.data(), asked, nullptr, nullptr, nullptr};
        std::vector<PartValidationResult> rows(static_cast<size_t>(asked));
        std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
        BomValidationResult bom{rows.data(), 0};
        CpnResult cpns{nullptr, 0, 0};
        static char c1[] = "CPN1", c2[] = "CPN2";
        char *names[] = {c1, c2};
        // QCoreApplication keeps references to argc and argv, so both are locals that outlive it.
        int argc = 1;
        char arg0[] = "bench";
        char *argv[] = {arg0, nullptr};
        QCoreApplication app(argc, argv);
        bench::Server server(handle);
        library_settings(server.port());
        // One call before the baseline puts the first connection and the library's start-up work
        // outside the figures.
        if (soap_call() != 0)
            fail("handshake", -1);
        reset_peak();
        const long before = status_kb("VmRSS:");
        const auto start = Clock::now();
        // A status other than zero is a result here and not a failure: refusing an oversized reply
        // also meets the target, so the status is printed for the parent to show.
        const int status =
            cpn ? zel__wsa_get_parts_by_cpn(names, 2, &cpns) : zel__wsa_bom_validation(&list, &bom);
        const double secs = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("peak_kb %ld payload %zu\nseconds %f count %d\nstatus %d\n",
                    status_kb("VmHWM:") - before, g_json_reply.size(), secs,
                    cpn ? cpns.count : bom.count, status);
        PFM_FREE(cpns.parts);
        zel__wsa_close();
        return 0;
    }
    // The document is released at the end of this block, before the baseline; its gzip form stays
    // in base64 for the server. The geometry shrinks to about 1000 bytes so that the status
    // document determines the peak.
    if (which == "status") {
        // the REST geometry road with a large status document and a small
        // geometry reply
        const std::string doc = make_status_document(size);
        g_payloads.status_plain = doc.size();
        const std::string gz = gzip_of(doc);
        g_payloads.status_b64 = base64_of(gz);
        std::printf("gzip_bytes %zu\n", gz.size());
        size = 1000;
    }
    // round trips: set the server up, then one call
    set_geometry(size);
    int argc = 1;
    char arg0[] = "bench";
    char *argv[] = {arg0, nullptr};
    QCoreApplication app(argc, argv);
    bench::Server server(handle);
    library_settings(server.port());
    if (soap_call() != 0)
        fail("handshake", -1);
    reset_peak();
    const long before = status_kb("VmRSS:");
    size_t plain = 0;
    const auto start = Clock::now();
    // "soap" selects the report call; "rest" and "status" both take the REST road and differ only
    // in the payloads set up before.
    const int status = geometry_call(which == "soap", &plain);
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    // The length check shows that the reply came through whole; a shortened one would make the
    // figures look better than they are.
    if (status != 0 || plain != g_payloads.geometry_plain)
        fail(which.c_str(), status);
    if (which == "status")
        std::printf("peak_kb %ld payload %zu\nseconds %f\n", status_kb("VmHWM:") - before,
                    g_payloads.status_plain, secs);
    else
        std::printf("peak_kb %ld payload %zu\n", status_kb("VmHWM:") - before, plain);
    zel__wsa_close();
    return 0;
}

// ------------------------------------------------------------ the figures

void per_call_figures(bench::Server &server)
{
    const int calls = g_quick ? 50 : 300;
    // the bytes the library sends, for the reference client
    server.set_recording(true);
    if (soap_call() != 0 || rest_call() != 0)
        fail("first calls", -1);
    server.set_recording(false);
    // soap and rest point into this vector, so it must stay unchanged until both comparisons are
    // done.
    std::vector<bench::Request> sent = server.take_recorded();
    const bench::Request *soap = nullptr, *rest = nullptr;
    // The first calls may send other requests as well, so the two wanted are picked by path and
    // operation. If several match, the last one is kept.
    for (const auto &r : sent) {
        if (r.path.rfind("/kdrservices/rest/", 0) == 0)
            rest = &r;
        else if (soap_op(r) == "getVersion")
            soap = &r;
    }
    if (!soap || !rest)
        fail("recording", -1);

    // Shared by both comparisons, so the second one can reuse the connection opened in the first.
    Curl curl;
    const Pair s = paired(
        calls,
        [] {
            if (soap_call() != 0)
                fail("SOAP call", -1);
        },
        [&] { curl.post(server.port(), *soap); });
    g_rows.push_back({"SOAP data call (getVersion row), per call", fmt("%.1f us", s.library),
                      fmt("%.1f us", s.reference), fmt("%.2fx", s.ratio), "<= 1.2x"});

    const Pair r = paired(
        calls,
        [] {
            if (rest_call() != 0)
                fail("REST call", -1);
        },
        [&] { curl.post(server.port(), *rest); });
    g_rows.push_back({"REST request (fill + send + decode), per call", fmt("%.1f us", r.library),
                      fmt("%.1f us", r.reference), fmt("%.2fx", r.ratio), "<= 4x"});

    // Counted after the timed pairs, when the library has had its chance to open what it keeps.
    // The reference client is idle here, so a rise in the count comes from the library's calls.
    const int before = server.connections();
    for (int i = 0; i < 100; ++i)
        if (rest_call() != 0)
            fail("REST call", -1);
    const int rest_conns = server.connections() - before;
    const int before_soap = server.connections();
    for (int i = 0; i < 100; ++i)
        if (soap_call() != 0)
            fail("SOAP call", -1);
    const int soap_conns = server.connections() - before_soap;
    g_rows.push_back({"new TCP connections for 100 more REST / 100 more SOAP calls",
                      std::to_string(rest_conns) + " / " + std::to_string(soap_conns), "-", "-",
                      "0-1 each"});
}

void decode_figures(size_t size)
{
    const std::string doc = make_document(size);
    const std::string gz = gzip_of(doc);
    long allocs = 0;
    // One decode per round is enough at these sizes. allocs is overwritten by each run and ends
    // with the value of the last one.
    const Pair d = paired(
        1,
        [&] {
            const long a = pfm_test_alloc_count();
            char *text = nullptr;
            int len = 0;
            if (zel_wsa_decode_reply(gz.data(), static_cast<int>(gz.size()), &text, &len) != 0 ||
                static_cast<size_t>(len) != doc.size())
                fail("decode", -1);
            PFM_FREE(text);
            allocs = pfm_test_alloc_count() - a;
        },
        [&] { zlib_inflate(gz); });
    zel_wsa_clear_raw_reply();
    const double mb = static_cast<double>(doc.size()) / 1e6;
    const double rss = peak_over_size("decode", size);
    // Times are in microseconds and mb in millions of bytes, so dividing by 1e6 first gives MB/s.
    // The percentage is the inverse of the time ratio: a ratio of 1.25 means 80 % of zlib's speed.
    g_rows.push_back({fmt("Decode of a %.0f MB gzip payload (throughput)", mb),
                      fmt("%.0f MB/s", mb / (d.library / 1e6)),
                      fmt("%.0f MB/s", mb / (d.reference / 1e6)),
                      fmt("%.0f %% of zlib", 100.0 / d.ratio), ">= 95 %"});
    g_rows.push_back({fmt("  platform allocations per decode, peak RSS growth (%.0f MB)", mb),
                      std::to_string(allocs) + ", " + fmt("%.2fx payload", rss), "-", "-",
                      "<= 1.5x"});
}

void round_trip_figures(bench::Server &server, size_t size)
{
    set_geometry(size);
    const double mb = static_cast<double>(g_payloads.geometry_plain) / 1e6;
    // the SOAP road with its return as text, then as a CDATA section, and
    // the REST road
    const struct {
        bool report, cdata;
    } roads[] = {{true, false}, {true, true}, {false, false}};
    for (const auto &road : roads) {
        const bool report = road.report;
        g_return_in_cdata = road.cdata;
        // the requests of one call, replayed by the reference client
        server.set_recording(true);
        size_t plain = 0;
        if (geometry_call(report, &plain) != 0 || plain != g_payloads.geometry_plain)
            fail("geometry", -1);
        server.set_recording(false);
        const std::vector<bench::Request> sent = server.take_recorded();
        Curl curl;
        const auto library = [&] {
            if (geometry_call(report, nullptr) != 0)
                fail("geometry", -1);
        };
        const Pair p = paired(1, library, [&] {
            for (const auto &r : sent)
                curl.post(server.port(), r);
            std::string gz;
            if (report) {
                // the base64 return of the last reply
                const std::string &x = curl.received;
                const size_t b = x.find("<r:return>") + 10 + (road.cdata ? 9 : 0),
                             e = x.find("</r:return>") - (road.cdata ? 3 : 0);
                std::string bytes((e - b) / 4 * 3 + 3, '\0');
                int n = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(&bytes[0]),
                                        reinterpret_cast<const unsigned char *>(x.data() + b),
                                        static_cast<int>(e - b));
                // the block decoder counts the padding as bytes
                const int pad = (x[e - 1] == '=') + (x[e - 2] == '=');
                bytes.resize(static_cast<size_t>(n - pad));
                gz.swap(bytes);
            } else {
                gz.swap(curl.received);
            }
            if (zlib_inflate(gz) != g_payloads.geometry_plain)
                fail("reference inflate", -1);
        });
        g_rows.push_back({fmt(!report      ? "REST round trip, %.0f MB geometry"
                              : road.cdata ? "SOAP round trip, %.0f MB geometry (base64 in a "
                                             "CDATA section)"
                                           : "SOAP round trip, %.0f MB geometry (base64 in the "
                                             "envelope)",
                              mb),
                          fmt("%.1f ms", p.library / 1e3), fmt("%.1f ms", p.reference / 1e3),
                          fmt("%.2fx", p.ratio), "<= 1.2x"});
        if (road.cdata)
            continue;
        const double rss = peak_over_size(report ? "soap" : "rest", size);
        g_rows.push_back({fmt(report ? "  SOAP peak RSS growth (%.0f MB)"
                                     : "  REST peak RSS growth (%.0f MB)",
                              mb),
                          fmt("%.2fx payload", rss), "-", "-", "<= 1.5x"});
    }
}

// zel__wsa_get_parts_geometry on a current server with a status document of
// size bytes (gzip about size / 1000): peak RSS growth against the inflated
// document, and the time of the call, in a fresh process.
void status_key_figures(size_t size)
{
    const std::string cmd = g_self + " --rss status " + std::to_string(size) + " --rounds 1";
    FILE *p = popen(cmd.c_str(), "r");
    char line[256];
    double peak = -1, payload = 1, secs = -1, gz = 0;
    // Each line is tried against all three patterns, and one whose leading word differs changes
    // nothing, so the order of the child's lines does not matter. If popen gives null, the loop is
    // skipped and the negative start values lead to fail.
    while (p && std::fgets(line, sizeof line, p)) {
        std::sscanf(line, "peak_kb %lf payload %lf", &peak, &payload);
        std::sscanf(line, "seconds %lf", &secs);
        std::sscanf(line, "gzip_bytes %lf", &gz);
    }
    if (p)
        pclose(p);
    if (peak < 0 || secs < 0)
        fail("status keys", -1);
    const double gz_mb = gz / 1e6;
    // The document is shown in units of 1048576 bytes, so 1 << 30 appears as 1024 MiB, while the
    // gzip size is in millions of bytes.
    g_rows.push_back({fmt("Part geometry by REST, %.0f MiB part-status document (", payload / 1048576.0) +
                          fmt("%.1f MB gzip), key read", gz_mb),
                      fmt("%.2f s", secs), "-", "-", "-"});
    g_rows.push_back({"  its peak RSS growth against the inflated document",
                      fmt("%.2fx document", peak * 1024.0 / payload) +
                          fmt(" (%.2f GB)", peak * 1024.0 / 1e9),
                      "-", "-", "< 1.6x"});
}

// The defaults stand for a child that printed nothing: count -1 cannot be a real result, and
// payload 1 keeps the callers' divisions defined.
struct ChildRun {
    double peak = 0, payload = 1, seconds = 0;
    int count = -1, status = 0;
};

// One fresh process running `--rss which size`.
ChildRun run_child(const std::string &which, size_t size)
{
    const std::string cmd = g_self + " --rss " + which + " " + std::to_string(size) +
                            " --rounds 1";
    ChildRun run;
    FILE *p = popen(cmd.c_str(), "r");
    char line[256];
    // Lines that fit no pattern are passed over. The seconds pattern also fills count, so a child
    // has to print both on one line.
    while (p && std::fgets(line, sizeof line, p)) {
        std::sscanf(line, "peak_kb %lf payload %lf", &run.peak, &run.payload);
        std::sscanf(line, "seconds %lf count %d", &run.seconds, &run.count);
        std::sscanf(line, "status %d", &run.status);
    }
    if (p)
        pclose(p);
    return run;
}

void bom_figures()
{
    const int lines = g_quick ? 1000 : 10000;
    std::vector<double> secs, ref_secs, ratios;
    double rss = 0, ref_rss = 0, reply_mb = 0;
    for (int r = 0; r < g_rounds; ++r) {
        // Library and reference run in turn, each in its own process, so neither inherits the
        // other's heap and each round gives one ratio.
        const ChildRun lib = run_child("bom", static_cast<size_t>(lines));
        const ChildRun ref = run_child("ptree", static_cast<size_t>(lines));
        // Both sides must have read every line; a parser that stopped early would otherwise win
        // the comparison.
        if (lib.count != lines || ref.count != lines)
            fail("bom", lib.count);
        secs.push_back(lib.seconds);
        ref_secs.push_back(ref.seconds);
        ratios.push_back(lib.seconds / ref.seconds);
        // Unlike the times, the memory figures are those of the last round and not medians.
        rss = lib.peak * 1024.0 / lib.payload;
        ref_rss = ref.peak * 1024.0 / ref.payload;
        reply_mb = lib.payload / 1e6;
    }
    // The result array belongs to the caller and is not in the growth, so its size is shown in the
    // label instead.
    const double rows_mb =
        static_cast<double>(sizeof(PartValidationResult)) * lines / 1e6;
    g_rows.push_back({"BOM validation reply parse, " + std::to_string(lines) +
                          " lines x 100 possible parts (" + fmt("%.0f MB reply, ", reply_mb) +
                          fmt("%.0f MB result array)", rows_mb),
                      fmt("%.2f s", median(secs)), fmt("%.2f s", median(ref_secs)),
                      fmt("%.2fx", median(ratios)), "<= 1x"});
    g_rows.push_back({"  its peak RSS growth against the JSON reply", fmt("%.2fx reply", rss),
                      fmt("%.2fx reply", ref_rss), fmt("%.2fx", rss / ref_rss), "<= 1x"});
}

// The JSON replies of the BOM and CPN exports, each once in a fresh process.
void json_export_figures()
{
    // The number cases are sized in bytes of JSON, the BOM case in lines. An array of "1," pairs
    // has one element per two bytes, the dense end for a parser that keeps a node per element.
    const size_t numbers = g_quick ? size_t(2) * 1000 * 1000 : size_t(20) * 1000 * 1000;
    const int lines = g_quick ? 1000 : 10000;
    struct Case {
        const char *which;
        size_t size;
        std::string what;
    } cases[] = {
        {"export_cpn_numbers", numbers,
         "`zel__wsa_get_parts_by_cpn` (2 CPNs), JSON array of small numbers"},
        {"export_bom_numbers", numbers,
         "`zel__wsa_bom_validation` (2 parts), JSON array of small numbers"},
        {"export_bom", static_cast<size_t>(lines),
         "`zel__wsa_bom_validation`, " + std::to_string(lines) +
             " lines x 100 possible parts"},
    };
    for (const Case &c : cases) {
        std::fprintf(stderr, "%s...\n", c.which);
        const ChildRun run = run_child(c.which, c.size);
        const double mb = run.payload / 1e6;
        const double peak_mb = run.peak * 1024.0 / 1e6;
        // 32 times the reply plus 64 MiB, expressed in millions of bytes: a 20 MB reply gives 640
        // + 67.1, about 707 MB.
        const double limit_mb = 32 * mb + 64 * 1.048576;
        // Status and row count are shown as they came, without a call to fail, so a refused reply
        // still gets its row.
        g_rows.push_back({c.what + fmt(" (%.0f MB reply): status, time", mb),
                          std::to_string(run.status) + ", " + fmt("%.2f s", run.seconds) +
                              ", " + std::to_string(run.count) + " rows",
                          "-", "-", "-"});
        g_rows.push_back({"  its peak RSS growth",
                          fmt("%.0f MB, ", peak_mb) + fmt("%.2fx reply", peak_mb / mb), "-",
                          fmt("%.2fx of the target", peak_mb / limit_mb),
                          fmt("< 32x + 64 MB (%.0f MB) or refused", limit_mb)});
    }
}

// ------------------------------------------------------------ ids and references

// The returns of a manufacturers list: `ids` returns that carry ids of
// id_length characters (nothing refers to them), then `plain` returns.
// With by_reference, the `ids` returns refer to their values, which follow
// the response under those ids (after).
std::string manufacturers_returns(int ids, size_t id_length, int plain, bool by_reference,
                                  std::string &after)
{
    std::string s;
    after.clear();
    for (int i = 0; i < ids + plain; ++i) {
        const std::string n = std::to_string(i);
        const std::string value = "Maker " + n + "|M" + n;
        std::string id = "i" + n;
        id.append(id_length > id.size() ? id_length - id.size() : 0, 'x');
        if (i >= ids)
            s += "<r:return>" + value + "</r:return>";
        else if (by_reference)
            s += "<r:return href=\"#" + id + "\"/>",
                after += "<multiRef id=\"" + id + "\">" + value + "</multiRef>";
        else
            s += "<r:return id=\"" + id + "\">" + value + "</r:return>";
    }
    return s;
}

double thread_cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// zel__wsa_get_all_manufacturers (SOAP 1.2) on such lists: its status, the
// returns read and the CPU time of the call. The worst lists below the
// bounds: the most elements under ids that the work bound lets through, and
// the longest list by reference that the count lets through, both with ids
// of 1000 characters (the runtime keeps 1023 at most).
void reference_figures()
{
    const struct Case {
        int ids;
        size_t id_length;
        int plain;
        bool by_reference;
        const char *target;
    } cases[] = {
        {19999, 1000, 80000, false, "refused at once"},
        {2000, 1000, 10000, false, "read"},
        {10001, 1000, 0, false, "read, about 1 s CPU"},
        {10000, 1000, 0, true, "read, about 1 s CPU"},
    };
    for (const Case &c : cases) {
        g_manufacturers =
            manufacturers_returns(c.ids, c.id_length, c.plain, c.by_reference, g_manufacturers_after);
        std::vector<double> cpu;
        int status = 0, count = 0;
        for (int r = 0; r < g_rounds; ++r) {
            char **items = nullptr;
            int n = 0;
            const double start = thread_cpu_seconds();
            status = zel__wsa_get_all_manufacturers(&items, &n);
            cpu.push_back(thread_cpu_seconds() - start);
            count = n;
            zel_wsa_free_string_array(&items, &n, n > 0 ? n : 0);
        }
        const std::string list =
            std::to_string(c.ids) + (c.by_reference ? " returns by reference to ids of "
                                                    : " returns under ids of ") +
            std::to_string(c.id_length) + " characters" +
            (c.plain > 0 ? " and " + std::to_string(c.plain) + " plain" : "");
        g_rows.push_back({"Manufacturers list (SOAP 1.2), " + list +
                              ": status, returns read, CPU of the call",
                          std::to_string(status) + ", " + std::to_string(count) + ", " +
                              fmt("%.3f s", median(cpu)),
                          "-", "-", c.target});
    }
    g_manufacturers.clear();
    g_manufacturers_after.clear();
}

// Prints a Markdown table to standard output in the order the rows were added. Progress messages
// go to standard error, so the output can be redirected without them.
void print_table(const std::string &command)
{
    std::printf("\n%s\n\n", command.c_str());
    std::printf("| measure | library | reference | ratio | target |\n|---|---|---|---|---|\n");
    for (const Row &r : g_rows)
        std::printf("| %s | %s | %s | %s | %s |\n", r.measure.c_str(), r.library.c_str(),
                    r.reference.c_str(), r.ratio.c_str(), r.target.c_str());
    std::printf("\nreference: libcurl keep-alive POST of the same bytes to the same server "
                "(plus base64 decode and zlib inflate where the library decodes); "
                "median of %d rounds on 127.0.0.1\n",
                g_rounds);
}

}  // namespace

int main(int argc, char **argv)
{
    g_self = argv[0];
    std::string command = "build/bench/bench_ratios";
    for (int i = 1; i < argc; ++i)
        command += std::string(" ") + argv[i];
    std::string rss_case;
    size_t rss_size = 0;
    bool status_keys_only = false;
    bool references_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            g_rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--quick") {
            g_quick = true;
        } else if (a == "--status-keys-only") {
            status_keys_only = true;
        } else if (a == "--references") {
            references_only = true;
        } else if (a == "--json") {
            g_json_only = true;
        } else if (a == "--rss" && i + 2 < argc) {
            rss_case = argv[++i];
            rss_size = std::strtoull(argv[++i], nullptr, 10);
        }
    }
    char dir[] = "/tmp/zel-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    g_dir = dir;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    setenv("PFM_LOG_FILE", (g_dir + "/log").c_str(), 1);
    g_payloads.status_b64 = base64_of(gzip_of(
        "<?xml version=\"1.0\"?><partsStatus><parts><part mcode=\"M1\" mpn=\"P1\" "
        "location=\"Site\" locationId=\"1\" status=\"EXISTS\"/></parts></partsStatus>"));
    if (!rss_case.empty())
        return rss_child(rss_case, rss_size);
    const size_t status_size = g_quick ? size_t(100) << 20 : size_t(1) << 30;
    if (status_keys_only) {
        std::fprintf(stderr, "status keys %zu...\n", status_size);
        status_key_figures(status_size);
        print_table(command);
        return 0;
    }
    if (g_json_only) {
        std::fprintf(stderr, "BOM...\n");
        bom_figures();
        json_export_figures();
        print_table(command);
        return 0;
    }
    QCoreApplication app(argc, argv);
    bench::Server server(handle);
    library_settings(server.port());
    if (references_only) {
        std::fprintf(stderr, "ids and references...\n");
        reference_figures();
        zel__wsa_close();
        print_table(command);
        return 0;
    }
    std::fprintf(stderr, "per-call figures...\n");
    per_call_figures(server);
    const std::vector<size_t> sizes =
        g_quick ? std::vector<size_t>{size_t(10) << 20}
                : std::vector<size_t>{size_t(10) * 1000 * 1000, size_t(100) * 1000 * 1000};
    for (size_t size : sizes) {
        std::fprintf(stderr, "decode %zu...\n", size);
        decode_figures(size);
    }
    for (size_t size : sizes) {
        std::fprintf(stderr, "round trips %zu...\n", size);
        round_trip_figures(server, size);
    }
    std::fprintf(stderr, "status keys %zu...\n", status_size);
    status_key_figures(status_size);
    std::fprintf(stderr, "BOM...\n");
    bom_figures();
    json_export_figures();
    zel__wsa_close();
    print_table(command);
    return 0;
}
