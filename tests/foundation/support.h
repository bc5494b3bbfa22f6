// Helpers of the foundation tests: environment, key material, files, logs.
#pragma once

#include <string>
#include <vector>

#include "fake_kdr.h"

// A fresh directory, removed with its contents at the end.
class ScratchDir {
public:
    const std::string &path() const { return dir_.path(); }
    std::string file(const std::string &name) const { return dir_.path() + "/" + name; }

private:
    fake_kdr::TempDir dir_;
};

// Sets (value non-null) or removes an environment variable.
void set_env(const char *name, const char *value);
// Clears every setting the library reads.
void clear_settings();

// Writes a 548-byte key file into dir and points the settings at it.
void install_test_key(const ScratchDir &dir, unsigned char seed = 7,
                      const char *name = "TESTKEYNAME0001");

// Makes a test CA and installs it as the installation's CA bundle under dir.
void install_test_ca(const ScratchDir &dir);

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &bytes);

// gzip of bytes through the platform layer.
std::string gzip(const std::string &bytes);

// Captured log text since the last clear.
std::string log_text();
void clear_log();
