// Sending tests: one fake service per test binary, and small send helpers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake_kdr.h"
#include "zel_kdr_request.h"

// The process-wide fake service over plain HTTP (started on first use).
fake_kdr::FakeKdr &rest_fake();
std::string rest_url(const std::string &path, int port = 0);

// Scripts the reply for requests whose path starts with path, for the next
// `times` requests (-1: all).
void rest_script(const std::string &path, const std::string &response_json, int times = 1);

// A port on 127.0.0.1 where nothing listens.
int rest_closed_port();

// The request class that serves a type.
std::unique_ptr<KdrRequest> rest_request_for(int type, KdrRequestRecord *rec);

struct RestSent {
    int status = -1;
    std::string reply;
    int length = -1;
    char received = 9;
    bool reply_set = false;
};
// zel_rest_execute of the request; the reply buffer is copied and released.
RestSent rest_send(KdrRequest &request);
