/*
 * Puts one in-process fake service behind the REST tests and turns the outcome of a send into a
 * value they can compare. rest_url without a port and rest_script both reach the service through
 * rest_fake, so whichever runs first starts it. A test scripts a reply, wraps a record in the
 * class that rest_request_for picks, and hands it to rest_send.
 */
#include "rest_fake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "pfm.h"
#include "zel_kdr_bodies.h"

fake_kdr::FakeKdr &rest_fake()
{
    static fake_kdr::FakeKdr fake;
    // A service that is not running is started again on a later call; a failed start ends the
    // whole test binary.
    if (!fake.running() && !fake.start()) {
        std::fprintf(stderr, "cannot start the fake KDR service\n");
        std::abort();
    }
    return fake;
}

std::string rest_url(const std::string &path, int port)
{
    // A nonzero port short-circuits the choice, so such a URL does not start the fake.
    return "http://127.0.0.1:" + std::to_string(port ? port : rest_fake().port()) + path;
}

void rest_script(const std::string &path, const std::string &response_json, int times)
{
    // path is quoted here, but response_json is spliced in as it is and must already be JSON.
    rest_fake().script("{\"match\":{\"path\":" + fake_kdr::json_quote(path) +
                       "},\"times\":" + std::to_string(times) +
                       ",\"response\":" + response_json + "}");
}

int rest_closed_port()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back. A failure returns 0.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

std::unique_ptr<KdrRequest> rest_request_for(int type, KdrRequestRecord *rec)
{
    switch (type) {
    case 22:
        return std::make_unique<BomValidationRequest>(rec, nullptr);
    case 23:
        return std::make_unique<GetPartsByCpnRequest>(rec, nullptr);
    case 24:
        return std::make_unique<OptionsRequest>(rec, nullptr);
    case 25:
        return std::make_unique<UploadAliasesRequest>(rec, nullptr);
    case 26:
        return std::make_unique<CreateTemporaryByPart>(rec, nullptr);
    case 27:
        return std::make_unique<CreateTemporaryByPackage>(rec, nullptr);
    case 16:
    case 28:
    case 29:
        return std::make_unique<ContentCreationRequest>(rec, nullptr);
    default:
        return std::make_unique<KdrRequest>(rec, nullptr);
    }
}

RestSent rest_send(KdrRequest &request)
{
    RestSent sent;
    char *text = nullptr;
    sent.status = zel_rest_execute(&request, &text, &sent.length, &sent.received);
    // The length keeps NUL bytes inside the reply, and reply_set tells an empty reply from none.
    if (text) {
        sent.reply_set = true;
        sent.reply.assign(text, static_cast<size_t>(sent.length));
        PFM_FREE(text);
    }
    return sent;
}
