// KdrRequest: headers, send, wait, status mapping, reply copy.
#include "zel_kdr_request.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

#include <zlib.h>

#include "zel_proc_parsers.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_internal.h"

namespace {

std::optional<std::string> copy_text(const char *text)
{
    if (!zel_valid(text))
        return std::nullopt;
    return std::string(text);
}

bool has_line_break(const std::string &value)
{
    return value.find_first_of("\r\n") != std::string::npos;
}

// Types that send "transportVersion" and "format".
bool sends_transport_version(int type)
{
    return type == KDR_PARTS_GEOMETRY || type == KDR_PACKAGES_BY_NAME ||
           type == KDR_REMOTE_PART_SEARCH || type == KDR_REMOTE_PART_SEARCH_FILTERS ||
           (type >= KDR_BOM_VALIDATION && type <= KDR_TEMPORARY_BY_PACKAGE);
}

bool sends_format(int type)
{
    return type == KDR_PARTS_GEOMETRY || type == KDR_PACKAGES_BY_NAME ||
           type == KDR_REMOTE_PART_SEARCH || type == KDR_REMOTE_PART_SEARCH_FILTERS;
}

// Types whose request changes the server's state: sent at most once.
bool sends_once(int type)
{
    return type == KDR_CONTENT_CREATION || type == KDR_UPLOAD_ALIASES ||
           type == KDR_TEMPORARY_BY_PART || type == KDR_TEMPORARY_BY_PACKAGE;
}

bool is_redirect(int http_status)
{
    return http_status == 301 || http_status == 302 || http_status == 303 ||
           http_status == 307 || http_status == 308;
}

// A body that can be read once. Qt sends a request again when its connection
// closes before the reply begins; with this body it cannot rewind and ends
// the reply with ContentReSendError instead.
class OnceBody : public QIODevice {
public:
    explicit OnceBody(const QByteArray &data) : mData(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override
    {
        return mData.size() - mPos + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = std::min(max, static_cast<qint64>(mData.size()) - mPos);
        if (n <= 0)
            return mPos < mData.size() ? 0 : -1;
        std::memcpy(data, mData.constData() + mPos, static_cast<size_t>(n));
        mPos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray mData;
    qint64 mPos = 0;
};

const char kUserNotAuthenticated[] = "User not authenticated";
const char kAliasStorageError[] =
    "com.kulva.kdr.domain.services.manufacturer.exceptions.ManufacturerAliasException: "
    "Storage Error";
const char kNoExtendedText[] = ".no.text.no.text.123";

// What Qt holds of a parsed reply's body before it is taken (bytes).
constexpr qint64 kReplyChunk = 1 << 20;

// A timeout of ms milliseconds in seconds, as text ("2", "0.1"); no locale.
std::string seconds_text(int ms)
{
    std::string text = std::to_string(ms / 1000);
    if (const int rest = ms % 1000) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", rest);
        text += fraction;
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

enum class Coding { identity, gzip, deflate, other };

// The content coding that a Content-Encoding value names.
Coding coding_of(const QByteArray &value)
{
    const QByteArray name = value.trimmed().toLower();
    if (name.isEmpty() || name == "identity")
        return Coding::identity;
    if (name == "gzip" || name == "x-gzip")
        return Coding::gzip;
    if (name == "deflate")
        return Coding::deflate;
    return Coding::other;
}

enum class Inflated { whole, damaged, too_long };

// Data in the gzip coding (one member or more) or the deflate coding (the
// zlib format), inflated into out; too_long as soon as out would pass bound.
Inflated inflate_coded(const QByteArray &data, bool gzip, std::size_t bound, QByteArray &out)
{
    z_stream zs{};
    if (inflateInit2(&zs, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
        return Inflated::damaged;
    struct End {
        z_stream &zs;
        ~End() { inflateEnd(&zs); }
    } end{zs};
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    unsigned char scratch[16384];
    for (;;) {
        zs.next_out = scratch;
        zs.avail_out = sizeof scratch;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof scratch - zs.avail_out;
        if (static_cast<std::size_t>(out.size()) + produced > bound)
            return Inflated::too_long;
        out.append(reinterpret_cast<const char *>(scratch), static_cast<qsizetype>(produced));
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0)
                return Inflated::whole;
            if (!gzip || inflateReset(&zs) != Z_OK)
                return Inflated::damaged;
        } else if (rc != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) {
            return Inflated::damaged;
        }
    }
}

// One manager for the process, so that kept-alive connections (and TLS
// sessions) carry over from one request to the next. It is made on first use
// in the application's thread, belongs to the application, and is deleted at
// the start of the application's end, while its event dispatcher still runs:
// Qt's network thread then closes its connections cleanly.
QPointer<QNetworkAccessManager> shared_manager;

void delete_shared_manager()
{
    delete shared_manager.data();
}

}  // namespace

QNetworkAccessManager *zel_rest_manager()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread())
        return nullptr;
    if (!shared_manager) {
        shared_manager = new QNetworkAccessManager(app);
        qAddPostRoutine(delete_shared_manager);
    }
    return shared_manager.data();
}

KdrRequest::KdrRequest(KdrRequestRecord *record, ParserBase *parser) : mParser(parser)
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &KdrRequest::timeoutElapsed);
    if (!zel_valid(record))
        return;
    mRecord = record;
    mType = record->type;
    mTimeout = record->timeout;
    mUserId = copy_text(record->user_id);
    mPassword = copy_text(record->password);
    mName = copy_text(record->name);
    mVersion = copy_text(record->version);
    mVersionKdr = copy_text(record->version_kdr);
    mFormat = copy_text(record->format);
    mTransportVersion = copy_text(record->transport_version);
    mUrl = copy_text(record->url);
    mTimeStamp = copy_text(record->time_stamp);
    mUserName = copy_text(record->userName);
}

KdrRequest::~KdrRequest()
{
    mTimer.stop();
    dropReply();
    // Only a manager of this request's own (another thread) is deleted here.
    delete mOwnManager;
}

void KdrRequest::dropReply()
{
    if (!mReply)
        return;
    // A request still under way (timed out) ends here and its connection
    // with it; a finished one leaves its connection to the next request.
    QNetworkReply *reply = mReply.data();
    mReply = nullptr;
    reply->disconnect(this);
    if (mLoop)
        reply->disconnect(mLoop.get());
    if (!reply->isFinished())
        reply->abort();
    delete reply;
}

bool KdrRequest::hasBody() const { return !mBody.isEmpty(); }

void KdrRequest::rebuildBody()
{
    mBody.clear();
    buildBody();
}

int KdrRequest::prepareRequest(QNetworkRequest &request)
{
    const QByteArray length = QByteArray::number(mBody.size());
    ZEL_CHECK(mUrl.has_value(), KDR_NO_URL);

    std::vector<std::pair<const char *, std::optional<std::string>>> headers;
    headers.emplace_back("Content-Type", std::string("application/json"));
    headers.emplace_back("Content-Length", length.toStdString());
    const std::string credentials = mUserId.value_or("") + ":" + mPassword.value_or("");
    headers.emplace_back(
        "Authorization",
        "Basic " + QByteArray::fromStdString(credentials).toBase64().toStdString());
    headers.emplace_back("Name", mName);
    headers.emplace_back("Version", mVersion);
    headers.emplace_back("Build", mTimeStamp);
    headers.emplace_back("username", mUserName);
    if (sends_transport_version(mType))
        headers.emplace_back("transportVersion", mTransportVersion);
    if (sends_format(mType)) {
        ZEL_CHECK(mFormat.has_value(), KDR_NO_URL);
        headers.emplace_back("format", mFormat);
    }
    for (const auto &header : headers)
        ZEL_CHECK(!header.second || !has_line_break(*header.second), KDR_BAD_ARG);

    request.setUrl(QUrl::fromEncoded(QByteArray::fromStdString(*mUrl)));
    for (const auto &header : headers)
        if (header.second)
            request.setRawHeader(header.first, QByteArray::fromStdString(*header.second));
    // Sent as written: HTTP/1.1, no compression negotiated, no redirects followed.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return 0;
}

int KdrRequest::send(char **reply, int *reply_length, char *received)
{
    QNetworkRequest request;
    mReplyData.clear();
    if (zel_valid(received))
        *received = 0;
    ZEL_PASS(prepareRequest(request));
    // Without an application object the local loop would never run.
    if (QCoreApplication::instance() == nullptr)
        pfm__log_write("ERROR",
                       "No Qt application object in the host process: REST request to %s "
                       "not sent (the host creates a QCoreApplication before it calls the "
                       "library)",
                       mUrl->c_str());
    ZEL_CHECK(QCoreApplication::instance() != nullptr, KDR_BAD_ARG);

    dropReply();
    QNetworkAccessManager *manager = zel_rest_manager();
    if (!manager) {
        // Off the application's thread: a manager of this request's own.
        if (!mOwnManager)
            mOwnManager = new QNetworkAccessManager();
        manager = mOwnManager;
    }
    if (!mLoop)
        mLoop = std::make_unique<QEventLoop>();
    // The shared manager keeps no cookies between requests.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                         QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                         QNetworkRequest::Manual);

    if (hasBody() && sends_once(mType)) {
        // Unbuffered, so that Qt reads the body from the device as it sends.
        mOnceBody = std::make_unique<OnceBody>(mBody);
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        mReply = manager->post(request, mOnceBody.get());
    } else {
        mReply = hasBody() ? manager->post(request, mBody) : manager->get(request);
    }
    ZEL_CHECK(mReply != nullptr, KDR_NO_HTTP_STATUS);
    const QMetaObject::Connection finished =
        connect(mReply.data(), &QNetworkReply::finished, mLoop.get(), &QEventLoop::quit);
    ZEL_CHECK(static_cast<bool>(finished), KDR_BAD_ARG);
    watchReplyLength();
    watchCertificate();
    if (!waitForReply(mTimeout)) {
        dropReply();
        pfm__log_write("ERROR", "REST request to %s timed out after %s s", mUrl->c_str(),
                       seconds_text(mTimeout).c_str());
        return KDR_TIMEOUT;
    }
    if (mReplyTooLong) {
        dropReply();
        pfm__log_write("ERROR", "REST reply from %s is longer than %zu bytes; refused",
                       mUrl->c_str(), kZelMaxJsonReplyBytes);
        return KDR_BAD_ARG;
    }

    // A redirect is answered as it came: its request went once (Qt may hold
    // a 307 or 308 for a send again, which a body read once cannot make).
    const QVariant status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && is_redirect(status.toInt())) {
        const QByteArray target = mReply->rawHeader("Location");
        if (target.isEmpty())
            pfm__log_write("ERROR",
                           "REST request to %s answered %d, a redirect without a target; not "
                           "followed",
                           mUrl->c_str(), status.toInt());
        else
            pfm__log_write("ERROR", "REST request to %s answered %d, a redirect to %s; not followed",
                           mUrl->c_str(), status.toInt(), target.constData());
        return mapHttpStatus(status.toInt());
    }
    if (mReply->error() == QNetworkReply::ContentReSendError) {
        pfm__log_write("ERROR",
                       "REST request to %s not sent again after its connection closed: %s",
                       mUrl->c_str(), mReply->errorString().toUtf8().constData());
        return KDR_NO_HTTP_STATUS;
    }
    if (!status.isValid()) {
        if (!mCertificateErrors.empty())
            pfm__log_write("ERROR", "REST request to %s failed: certificate verification failed: %s",
                           mUrl->c_str(), mCertificateErrors.c_str());
        else
            pfm__log_write("ERROR", "REST request to %s failed: %s", mUrl->c_str(),
                           mReply->errorString().toUtf8().constData());
        return KDR_NO_HTTP_STATUS;
    }
    // A reply cut short below HTTP (connection lost mid-body) is no answer.
    // Qt's proxy and content errors (from 101) come with a whole HTTP reply:
    // its status is mapped below.
    const QNetworkReply::NetworkError error = mReply->error();
    if (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError) {
        pfm__log_write("ERROR", "REST reply from %s ended early: %s", mUrl->c_str(),
                       mReply->errorString().toUtf8().constData());
        return KDR_NO_HTTP_STATUS;
    }
    const int http_status = status.toInt();
    if (http_status == 200) {
        ZEL_PASS(takeReply(reply, reply_length, received));
        return 0;
    }
    if (http_status == 500) {
        mReplyData += mReply->readAll();
        ZEL_CHECK(!mReplyData.isEmpty(), KDR_HTTP_500_EMPTY);
        if (mReplyData == kUserNotAuthenticated)
            return KDR_NOT_AUTHENTICATED;
        if (mReplyData == kAliasStorageError)
            return KDR_ALIAS_STORAGE;
    }
    return mapHttpStatus(http_status);
}

bool KdrRequest::waitForReply(int timeout)
{
    mTimedOut = false;
    if (timeout > 0)
        mTimer.start(timeout);
    if (mReply && !mReply->isFinished())
        mLoop->exec(QEventLoop::ExcludeUserInputEvents);
    mTimer.stop();
    return !mTimedOut;
}

void KdrRequest::timeoutElapsed()
{
    mTimedOut = true;
    if (mLoop)
        mLoop->quit();
}

void KdrRequest::watchReplyLength()
{
    mReplyTooLong = false;
    // Only a reply that goes to a parser is bounded; raw replies (documents)
    // are decoded by the caller.
    if (!mParser || !mReply)
        return;
    const auto check = [this](qint64 length) {
        if (length > static_cast<qint64>(kZelMaxJsonReplyBytes)) {
            mReplyTooLong = true;
            if (mLoop)
                mLoop->quit();
        }
    };
    // The length announced; then the body taken as it comes, Qt holding at
    // most one chunk of it, so that its length is known all along.
    connect(mReply.data(), &QNetworkReply::metaDataChanged, this, [this, check] {
        check(mReply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    mReply->setReadBufferSize(kReplyChunk);
    connect(mReply.data(), &QNetworkReply::readyRead, this, [this, check] {
        if (mReplyTooLong)
            return;
        mReplyData += mReply->readAll();
        check(mReplyData.size());
    });
}

void KdrRequest::watchCertificate()
{
    mCertificateErrors.clear();
#if QT_CONFIG(ssl)
    // Not ignored: Qt ends the reply without HTTP status after them.
    connect(mReply.data(), &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &error : errors) {
            if (!mCertificateErrors.empty())
                mCertificateErrors += "; ";
            mCertificateErrors += error.errorString().toStdString();
        }
    });
#endif
}

int KdrRequest::decodeContent(QByteArray &data)
{
    if (!mReply)
        return 0;
    const QByteArray value = mReply->rawHeader("Content-Encoding");
    const Coding coding = coding_of(value);
    if (coding == Coding::identity)
        return 0;
    const std::string name = value.trimmed().left(100).toStdString();
    if (coding == Coding::other) {
        pfm__log_write("ERROR",
                       "REST reply from %s has Content-Encoding \"%s\", which is not decoded; "
                       "refused",
                       mUrl->c_str(), name.c_str());
        return KDR_BAD_ARG;
    }
    // The decoded body keeps the bound of its reader, and fits a reply copy.
    const std::size_t bound = std::min<std::size_t>(
        mParser ? kZelMaxJsonReplyBytes : kZelMaxInflatedBytes, INT_MAX - 1);
    QByteArray decoded;
    const Inflated inflated = inflate_coded(data, coding == Coding::gzip, bound, decoded);
    if (inflated == Inflated::too_long) {
        pfm__log_write("ERROR",
                       "REST reply from %s in Content-Encoding %s decodes to more than %zu "
                       "bytes; refused",
                       mUrl->c_str(), name.c_str(), bound);
        return KDR_BAD_ARG;
    }
    if (inflated == Inflated::damaged) {
        pfm__log_write("ERROR",
                       "REST reply from %s in Content-Encoding %s cannot be decoded; refused",
                       mUrl->c_str(), name.c_str());
        return KDR_BAD_ARG;
    }
    data = std::move(decoded);
    return 0;
}

int KdrRequest::takeReply(char **reply, int *reply_length, char *received)
{
    // The caller's copy is the only one kept: the body is not held twice
    // while it is parsed.
    QByteArray data = std::move(mReplyData);
    mReplyData = QByteArray();
    if (mReply)
        data += mReply->readAll();
    ZEL_CHECK(zel_valid(reply), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(reply_length), KDR_BAD_ARG);
    *reply_length = 0;
    if (zel_valid(received))
        *received = 0;
    ZEL_CHECK(data.size() < INT_MAX, KDR_NO_MEMORY);
    // What an intermediary compressed is decoded: never handed on compressed.
    ZEL_PASS(decodeContent(data));
    char *buffer = static_cast<char *>(PFM_MALLOC(static_cast<size_t>(data.size()) + 1));
    ZEL_CHECK(buffer != nullptr, KDR_NO_MEMORY);
    std::memcpy(buffer, data.constData(), static_cast<size_t>(data.size()));
    buffer[data.size()] = '\0';
    *reply = buffer;
    *reply_length = static_cast<int>(data.size());
    if (zel_valid(received))
        *received = 1;
    return 0;
}

int KdrRequest::mapHttpStatus(int http_status)
{
    if (mReply)
        mReplyData += mReply->readAll();
    switch (http_status) {
    case 400:
        return KDR_HTTP_BAD_REQUEST;
    case 401:
        return KDR_HTTP_UNAUTHORIZED;
    case 404:
        return KDR_HTTP_NOT_FOUND;
    case 405:
        return KDR_HTTP_NOT_ALLOWED;
    case 500:
        return KDR_HTTP_500;
    default:
        return KDR_HTTP_OTHER;
    }
}

int KdrRequest::parseReply(const char *reply, void *result)
{
    if (!mParser)
        return 0;
    ZEL_PASS(mParser->parse(reply, result));
    return 0;
}

int zel_rest_execute(KdrRequest *request, char **reply, int *reply_length, char *received)
{
    ZEL_CHECK(zel_valid(request), KDR_BAD_ARG);
    request->rebuildBody();
    const int status = request->send(reply, reply_length, received);
    if (status != 0) {
        pfm__log_status_check(__FILE__, __LINE__);
        zel_rest_report_error(status);
    }
    return status;
}

int zel_rest_run(KdrRequest *request, void *result)
{
    ZEL_CHECK(zel_valid(request), KDR_BAD_ARG);
    char *text = nullptr;
    int length = 0;
    char received = 0;
    ZEL_PASS(zel_rest_execute(request, &text, &length, &received));
    int status = 0;
    if (received)
        status = request->parseReply(text, result);
    PFM_FREE(text);
    return status;
}

void zel_rest_report_error(int status)
{
    char buffer[2000] = {0};
    pfm__err_mess(status, buffer);
    buffer[sizeof buffer - 1] = '\0';
    const char *extended = pfm__err_ext_get(status);
    if (extended && std::strcmp(extended, kNoExtendedText) == 0) {
        pfm__err_ext_reset();
        return;
    }
    if (extended && *extended) {
        pfm__str_ncat(buffer, "\n", sizeof buffer - 1);
        pfm__str_ncat(buffer, extended, sizeof buffer - 1);
    }
    pfm__err_ext_reset();
    pfm__log_write("ERROR", "%s", buffer);
}
