// Fixture of the document-operation tests: the fake KDR service over HTTPS
// (direct mode) and over HTTP (normal mode), a server version per test, and
// readers of what was sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "support.h"

namespace ops {

enum class Mode { Direct, Normal };
constexpr const char *kOldServer = "5.0.0-a-b-2.0";
constexpr const char *kCurrentServer = "5.2.0-a-b-2.0";

// The contents of each <prefix:name> element of a SOAP body, in order; an
// empty element gives "".
std::vector<std::string> elements(const std::string &body, const std::string &name);
// How many <prefix:name> start tags a SOAP body holds (any content).
size_t count_elements(const std::string &body, const std::string &name);
// A SOAP reply whose return is the gzip of document.
std::string gzip_reply(const std::string &document);
// A REST reply body of gzip of document.
std::string gzip_body(const std::string &document);
// gunzip of base64 text (the fake records bodies as sent).
std::string gunzip64(const std::string &text);

class Ops : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Connects in the mode to a server of that version; later requests() are
    // those sent after the handshake.
    void start(Mode mode, const char *version);
    fake_kdr::FakeKdr &fake() { return mode_ == Mode::Direct ? *tls_ : *plain_; }
    // Scripts a response for a SOAP operation or a REST path prefix.
    void on_op(const std::string &op, const std::string &response, int times = -1);
    void on_path(const std::string &path, const std::string &response, int times = -1);
    // What was sent since start(), getVersion calls left out unless asked for.
    std::vector<fake_kdr::FakeRequest> sent(bool with_versions = false);
    int version_calls();
    // The last raw reply of the library.
    std::string raw();
    static std::string text_of(char *&buffer);  // copies and releases
    // A metadata export (fn, operation op) on the mode's road: param1 sent as
    // one empty element, a held output released, the document handed back and
    // its raw copy kept.
    void expect_metadata_road(Mode mode, const char *op, int (*fn)(char **));
    // Runs run once, then once more counting its platform allocations, then
    // once with each of those failing in turn: nothing leaks, nothing is handed
    // out on failure, and some run fails (gives another status than expected).
    void each_allocation_failing(const std::function<int(char **)> &run, int expected = 0);

    Mode mode_ = Mode::Direct;
    size_t mark_ = 0;
    ScratchDir install_;

private:
    static ScratchDir *dir_;
    static fake_kdr::TestCa *ca_;
    static fake_kdr::FakeKdr *tls_;
    static fake_kdr::FakeKdr *plain_;
    static bool started_;
};

}  // namespace ops
