#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The save file's cipher: AES-128-CBC with PKCS7 padding, written as Base64. The pass phrase's first 16 characters are
/// both key and initialisation vector. That keeps casual eyes out and no more, but every existing save depends on it.
class AESCrypto {
 public:
  /// Throws an Error unless the pass phrase starts with 16 ASCII characters.
  explicit AESCrypto(std::string_view passPhrase);

  std::string AESEncrypt128(std::string_view plain) const;
  /// Throws an Error when the text is not Base64, is cut short, or shows that it was made with another key.
  std::string AESDecrypt128(std::string_view text) const;

 private:
  std::string key_;
};

}  // namespace ember
