/*
 * Supports the operation tests with a fake service per mode, the setup of the library against it,
 * and builders and readers for scripts and recorded requests. init_library comes first: it resets
 * the service of the mode, writes the settings and starts the library offline, after which
 * handshake can bring it to the connected state. The script builders return JSON text for the
 * fake's script call, and the readers pick requests out of its record and unpack their bodies.
 */
#include "ops_support.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include <zlib.h>

#include "soap_wire.h"

namespace ops {

namespace {
// Members are destroyed in reverse order, so the fake goes before the directory that holds its
// certificate files.
struct ModeService {
    std::unique_ptr<ScratchDir> ca_dir;
    fake_kdr::TestCa ca;
    fake_kdr::FakeKdr fake;
    bool started = false;
};

// Creates the service of a mode on first use and keeps it until the program ends, so tests of one
// mode share it. A failed start is kept too and not tried again.
ModeService &service(Mode mode)
{
    static std::map<Mode, std::unique_ptr<ModeService>> services;
    std::unique_ptr<ModeService> &s = services[mode];
    if (!s) {
        s = std::make_unique<ModeService>();
        fake_kdr::Options options;
        if (mode == Mode::direct) {
            s->ca_dir = std::make_unique<ScratchDir>();
            s->ca = fake_kdr::FakeKdr::make_test_ca(s->ca_dir->path());
            options.tls_cert = s->ca.server_pem;
            options.tls_key = s->ca.server_key;
        }
        // In direct mode the start is skipped when the certificates could not be made.
        s->started = (mode == Mode::normal || s->ca.ok) && s->fake.start(options);
    }
    return *s;
}
}  // namespace

fake_kdr::FakeKdr &fake_for(Mode mode) { return service(mode).fake; }

// The assertions return from this function alone, so a caller that must not continue after a
// failure has to check for it.
void init_library(Mode mode, const ScratchDir &install, const char *timeout)
{
    ModeService &s = service(mode);
    ASSERT_TRUE(s.started) << "the fake KDR service did not start";
    ASSERT_TRUE(s.fake.reset());
    clear_settings();
    install_test_key(install);
    set_env("PFM_INSTALL_PATH", install.path().c_str());
    set_env("KDR_SERVICE_TIMEOUT", timeout);
    if (mode == Mode::direct) {
        // The library's install directory receives the test CA before the library is initialised,
        // so the TLS certificate of the fake can be checked against it.
        std::filesystem::create_directories(install.file("all/certificate"));
        write_file(install.file("all/certificate/cacerts.pem"), read_file(s.ca.ca_pem));
        set_env("KDR_DIRECT_CONNECTION", "YES");
        set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(s.fake.port())).c_str());
    } else {
        set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(s.fake.port())).c_str());
    }
    soap_wire::use_namespace_settings();
    ASSERT_EQ(zel__wsa_init(install.file("comm").c_str(), 0), 0);
    ASSERT_EQ(zel__wsa_kdr_offline(), 0);
}

// Tells whether call id 3 has a legacy stub in the call table. The first row with that id decides,
// and a table without one gives false.
bool legacy_parts_client()
{
    for (const ZelCallRow &row : soap_call_table)
        if (row.call_id == 3)
            return row.legacy.stub != nullptr;
    return false;
}

// Brings the library online by answering getVersion with the given text. The closing reset comes
// after the connection is confirmed, so a test begins with its own scripts.
void handshake(Mode mode, const char *version)
{
    fake_kdr::FakeKdr &fake = fake_for(mode);
    ASSERT_TRUE(fake.script(version_script(version)));
    int connected = 0;
    char text[512];
    ASSERT_EQ(zel__wsa_connection_status(&connected, text, sizeof text), 0);
    ASSERT_EQ(connected, 1) << text;
    ASSERT_EQ(zel_flags.connected, 1) << text;
    ASSERT_TRUE(fake.reset());
}

// The operation name is quoted here, but response is inserted as it stands and must already be
// JSON, such as the result of bytes_reply or fault_reply.
std::string op_script(const std::string &op, const std::string &response, int times)
{
    return "{\"match\": {\"op\": " + fake_kdr::json_quote(op) +
           "}, \"times\": " + std::to_string(times) + ", \"response\": " + response + "}";
}

std::string path_script(const std::string &path, const std::string &response, int times)
{
    return "{\"match\": {\"path\": " + fake_kdr::json_quote(path) +
           "}, \"times\": " + std::to_string(times) + ", \"response\": " + response + "}";
}

std::string version_script(const std::string &text)
{
    return op_script("getVersion", "{\"soap_return\": [" + fake_kdr::json_quote(text) + "]}", -1);
}

std::string bytes_reply(const std::string &bytes, bool xop)
{
    return "{\"soap_return_b64\": \"" + fake_kdr::base64_encode(bytes) + "\"" +
           (xop ? ", \"xop\": true" : "") + "}";
}

std::string fault_reply(const std::string &fault_string)
{
    return "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(fault_string) + "}}";
}

std::vector<fake_kdr::FakeRequest> requests_of(fake_kdr::FakeKdr &fake, const std::string &op)
{
    std::vector<fake_kdr::FakeRequest> out;
    for (const fake_kdr::FakeRequest &r : fake.requests())
        if (r.op == op)
            out.push_back(r);
    return out;
}

// path is compared as a prefix, so requests with a longer path or a query behind it are returned
// as well.
std::vector<fake_kdr::FakeRequest> requests_at(fake_kdr::FakeKdr &fake, const std::string &path)
{
    std::vector<fake_kdr::FakeRequest> out;
    for (const fake_kdr::FakeRequest &r : fake.requests())
        if (r.path.rfind(path, 0) == 0)
            out.push_back(r);
    return out;
}

std::string gunzip(const std::string &bytes)
{
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return "";
    std::string out;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    char buffer[4096];
    int status = Z_OK;
    // Ends at the end of the stream or at the first error. Cut-off input stops it too, because
    // inflate then reports that it can make no progress, and the result is an empty string.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : "";
}

// Returns the content of the elements with this local name, whatever their prefix: "param1" finds
// "<a:param1>x</a:param1>" and gives "x". The XML must be well formed, as the closing tag is
// searched by its full name.
std::vector<std::string> elements(const std::string &xml, const std::string &name)
{
    // <prefix:name ...>content</prefix:name>, or an empty element
    std::vector<std::string> out;
    size_t pos = 0;
    while ((pos = xml.find('<', pos)) != std::string::npos) {
        size_t end_name = xml.find_first_of(" />", pos + 1);
        if (end_name == std::string::npos)
            break;
        std::string tag = xml.substr(pos + 1, end_name - pos - 1);
        std::string local = tag.substr(tag.find(':') == std::string::npos ? 0 : tag.find(':') + 1);
        if (local != name || tag[0] == '/') {
            ++pos;
            continue;
        }
        size_t close = xml.find('>', pos);
        if (xml[close - 1] == '/') {
            out.emplace_back();
            pos = close;
            continue;
        }
        size_t end = xml.find("</" + tag + ">", close);
        out.push_back(xml.substr(close + 1, end - close - 1));
        // The search goes on at the closing tag, so matches inside the content just taken are not
        // listed again.
        pos = end;
    }
    return out;
}

// Decodes the first param1. A missing element, text that is not base64 and an empty payload all
// give an empty string.
std::string payload_param(const fake_kdr::FakeRequest &request)
{
    std::vector<std::string> p = elements(request.body, "param1");
    std::string bytes;
    if (p.empty() || !fake_kdr::base64_decode(p[0], &bytes))
        return "";
    return bytes;
}

StatusRequest::StatusRequest(const std::vector<std::pair<std::string, std::string>> &mcode_mpn,
                             int option, int retry)
{
    keys.resize(mcode_mpn.size());
    for (size_t i = 0; i < mcode_mpn.size(); ++i) {
        std::memset(&keys[i], 0, sizeof keys[i]);
        std::strncpy(keys[i].mcode, mcode_mpn[i].first.c_str(), sizeof keys[i].mcode - 1);
        std::strncpy(keys[i].mpn, mcode_mpn[i].second.c_str(), sizeof keys[i].mpn - 1);
    }
    std::memset(&rqst, 0, sizeof rqst);
    rqst.temporary_option = option;
    rqst.retry = retry;
    // The request points into the storage of keys, so that vector must not be resized while the
    // request is in use. Without parts the pointer is null and the count 0.
    rqst.part_keys = keys.empty() ? nullptr : keys.data();
    rqst.part_key_num = static_cast<int>(keys.size());
}

// Gives the parts Site, Corporate and Kulva in turn, so the fourth is at Site again. The names are
// not escaped and must be free of markup characters.
std::string status_document(const std::vector<std::pair<std::string, std::string>> &mcode_mpn)
{
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      "<partsStatus><parts>";
    const char *locations[] = {"Site", "Corporate", "Kulva"};
    for (size_t i = 0; i < mcode_mpn.size(); ++i)
        doc += "<part mcode=\"" + mcode_mpn[i].first + "\" mpn=\"" + mcode_mpn[i].second +
               "\" location=\"" + locations[i % 3] + "\" status=\"EXISTS\"/>";
    return doc + "</parts></partsStatus>";
}

}  // namespace ops
