// KdrRequest: one REST request over Qt networking, made from a
// KdrRequestRecord, sent as GET or POST, waited for in a local event loop with
// a timeout, its HTTP status mapped to a 2930xx status.
#ifndef ZEL_KDR_REQUEST_H
#define ZEL_KDR_REQUEST_H

#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "zel_kdr_record.h"
#include "zel_kdr_status.h"

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class ParserBase;

class KdrRequest : public QObject {
    Q_OBJECT

public:
    KdrRequest(KdrRequestRecord *record, ParserBase *parser);
    ~KdrRequest() override;
    KdrRequest(const KdrRequest &) = delete;
    KdrRequest &operator=(const KdrRequest &) = delete;

    // True when there is a body: the send is then a POST, else a GET.
    virtual bool hasBody() const;
    // URL and headers; 293003 without URL (or without format where sent),
    // 293001 for a header value holding CR or LF.
    virtual int prepareRequest(QNetworkRequest &request);
    // Appends the body of the request type to mBody.
    virtual void buildBody();

    void rebuildBody();
    int send(char **reply, int *reply_length, char *received);
    bool waitForReply(int timeout);
    int takeReply(char **reply, int *reply_length, char *received);
    int mapHttpStatus(int http_status);
    int parseReply(const char *reply, void *result);

    const QByteArray &body() const { return mBody; }
    // The body of a reply that failed (a successful one goes to the caller).
    const QByteArray &replyData() const { return mReplyData; }
    int type() const { return mType; }

private slots:
    void timeoutElapsed();

private:
    void dropReply();
    // A reply for the parser longer than the JSON bound ends the wait.
    void watchReplyLength();
    // Keeps the certificate errors of the reply for its failure line.
    void watchCertificate();
    // A 200 body in the gzip or deflate content coding, decoded in place;
    // another coding, damaged data or a body past its bound: 293001, logged.
    int decodeContent(QByteArray &data);

protected:
    // Field writers: "," unless first, the key in quotes, ":", the value.
    void writeField(const std::string &value, bool first, const char *key);
    void writeString(const char *text, bool first, const char *key);
    void writeBool(bool flag, bool first, const char *key);
    void writeInt(int value, bool first, const char *key);
    // Writes nothing (and returns false) for a value that is not finite.
    bool writeDouble(double value, bool first, const char *key);
    // json_text must already be escaped JSON string content; null writes null.
    void writeTextOrNull(const char *json_text, bool first, const char *key);
    void writeObjectField(const char *key, const char *inner_key, const char *text);
    // utf8 must be UTF-8 already (no code page conversion); null writes "".
    void writeUtf8String(const char *utf8, bool first, const char *key);
    // Key i of the record's part keys; false (logged) when there is none.
    // document_text: the texts are UTF-8 from a service document, not local.
    bool writePartKey(int i, bool document_text = false);
    // The location of key i, read from a service document (UTF-8).
    bool writeLocation(int i);
    void append(const char *text) { mBody.append(text); }

    int mType = -1;
    QByteArray mBody;
    KdrRequestRecord *mRecord = nullptr;

private:
    QNetworkAccessManager *mOwnManager = nullptr;  // only off the application's thread
    QPointer<QNetworkReply> mReply;
    std::unique_ptr<QIODevice> mOnceBody;  // read by mReply: outlives it
    std::unique_ptr<QEventLoop> mLoop;  // made by the send, once an application exists
    QTimer mTimer;
    QByteArray mReplyData;
    bool mTimedOut = false;
    bool mReplyTooLong = false;
    std::string mCertificateErrors;  // of the last send, "; " between them
    std::optional<std::string> mUserId, mPassword;
    int mTimeout = 0;
    std::optional<std::string> mName, mVersion, mVersionKdr, mFormat, mTransportVersion, mUrl,
        mTimeStamp, mUserName;
    ParserBase *mParser = nullptr;
};

// The process-wide manager (made on first use); null without an application
// or off the application's thread.
QNetworkAccessManager *zel_rest_manager();

// rebuildBody and send; a failure is logged and reported.
int zel_rest_execute(KdrRequest *request, char **reply, int *reply_length, char *received);
// Typed request: execute, then the parser on the reply.
int zel_rest_run(KdrRequest *request, void *result);
// Logs the platform's text for a send failure.
void zel_rest_report_error(int status);

#endif
