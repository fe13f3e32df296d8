/*
 * Generates two P-256 key pairs, certifies one as an authority by its own signature and the other
 * as a server signed by that authority, then writes the results as PEM files into the temporary
 * folder. The keys live in memory only during the constructor; afterwards the files are the only
 * copies.
 */
#include "support/test_authority.hpp"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr long SecondsValid = 24 * 60 * 60;

struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};

    void Certify(const char* name, int extensionId, const char* extensionValue, const Identity& issuer) const {
        X509* const subject = certificate.get();
        X509_set_version(subject, X509_VERSION_3);
        // The two certificates share an issuer, so their serial numbers must differ: 1 for the
        // self-signed one, 2 for the other.
        ASN1_INTEGER_set(X509_get_serialNumber(subject), &issuer == this ? 1 : 2);
        // Validity runs from a day ago to a day ahead, so a small difference between clocks does
        // not matter.
        X509_gmtime_adj(X509_getm_notBefore(subject), -SecondsValid);
        X509_gmtime_adj(X509_getm_notAfter(subject), SecondsValid);
        X509_set_pubkey(subject, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(subject), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // Copies the issuer's subject name, so an issuer must have been certified before it signs
        // for another. When it signs itself, the name was set just above.
        X509_set_issuer_name(subject, X509_get_subject_name(issuer.certificate.get()));
        X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extensionValue);
        X509_add_ext(subject, extension, -1);
        // `X509_add_ext` stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
        // Has to come last, as the signature covers the fields set above.
        X509_sign(subject, issuer.key.get(), EVP_sha256());
    }
};

auto Create(const std::filesystem::path& file) {
    // Callers use the result as a temporary, so the file is flushed and closed at the end of their
    // statement.
    return std::unique_ptr<BIO, decltype(&BIO_free)>{BIO_new_file(file.c_str(), "w"), &BIO_free};
}

} // namespace

TestAuthority::TestAuthority(const std::string& certifiedName) {
    const Identity authority;
    const Identity server;
    // The folder's unique name serves as the authority's name, which keeps authorities that exist
    // side by side apart.
    authority.Certify(_folder.Path().filename().c_str(), NID_basic_constraints, "critical,CA:TRUE", authority);
    server.Certify("Test server", NID_subject_alt_name, certifiedName.c_str(), authority);
    PEM_write_bio_X509(Create(AuthorityFile()).get(), authority.certificate.get());
    PEM_write_bio_X509(Create(CertificateFile()).get(), server.certificate.get());
    PEM_write_bio_PrivateKey(Create(KeyFile()).get(), server.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}
