/*
 * Turns a save's text into Base64 of its cipher text and back. Encrypting runs the cipher and then
 * encodes; decrypting checks and decodes the Base64 and then runs the same cipher routine the
 * other way. A step that fails ends in an Error, so no partial text is handed out.
 */
#include "core/save/AESCrypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kLongestText = 1 << 30;  // OpenSSL counts in int

// The values are the ones that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int Length(std::string_view text) {
  if (text.size() > kLongestText) throw Error("the save is too large for its cipher");
  return static_cast<int>(text.size());
}

std::string RunCipher(std::string_view input, std::string_view key, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so the output can outgrow the input by a whole block: 32 bytes
  // become 48.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure. When decrypting, the final call also checks the padding,
  // which is where a wrong key or a cut text usually shows.
  const bool done = cipher &&
                    EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(key),
                                      static_cast<int>(direction)) &&
                    EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), Length(input)) &&
                    EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
  if (!done) throw Error(direction == Direction::Encrypt ? "cannot encrypt the save" : "cannot decrypt the save");
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // The extra character is for the terminating zero that EVP_EncodeBlock writes but does not
  // count: 16 bytes take 24 characters and that one.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Length(bytes)));
  return text;
}

/// OpenSSL decodes '=' as zeros wherever it stands, so the padding is checked and cut off here.
std::string FromBase64(std::string text) {
  std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; });
  // Counts from the first '=' to the end. Without one, `find` gives npos, which `min` lowers to
  // the size, so the padding is 0.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  // The last test refuses a text such as "AB=C", whose count of 2 would otherwise pass.
  const bool isPadded = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.back() == '=');
  std::string bytes(text.size(), '\0');
  const int length = isPadded ? EVP_DecodeBlock(Room(bytes), Bytes(text), Length(text)) : -1;
  // Decoding 24 characters that end in "==" yields 18 bytes, of which 16 are kept. A failed decode
  // gives -1, which is below any padding.
  if (length < static_cast<int>(padding)) throw Error("the save is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

AESCrypto::AESCrypto(std::string_view passPhrase) : key_(passPhrase.substr(0, kBlockSize)) {
  // A phrase that is too short survives `substr` as a shorter key and is caught here. The bytes
  // are compared as unsigned because plain char may be signed.
  if (key_.size() < kBlockSize || std::ranges::any_of(key_, [](unsigned char byte) { return byte >= 0x80; })) {
    throw Error("the save's pass phrase must start with 16 ASCII characters");
  }
}

std::string AESCrypto::AESEncrypt128(std::string_view plain) const {
  return ToBase64(RunCipher(plain, key_, Direction::Encrypt));
}

std::string AESCrypto::AESDecrypt128(std::string_view text) const {
  return RunCipher(FromBase64(std::string(text)), key_, Direction::Decrypt);
}

}  // namespace ember
