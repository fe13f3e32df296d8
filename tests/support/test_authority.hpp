#pragma once

#include "support/temporary_folder.hpp"

/// A throw-away certificate authority, and the one server certificate that it has signed, as PEM files.
class TestAuthority {
public:
    /// `certifiedName` is a subject alternative name, such as "IP:127.0.0.1" or "DNS:example.test".
    explicit TestAuthority(const std::string& certifiedName);

    std::filesystem::path AuthorityFile() const { return _folder.Path() / "authority.pem"; }
    std::filesystem::path CertificateFile() const { return _folder.Path() / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return _folder.Path() / "key.pem"; }

private:
    TemporaryFolder _folder;
};
