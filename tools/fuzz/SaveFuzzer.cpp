// The save file's reader. No mutation survives the cipher, so each input is tried as the file and as its plain text.
#include "core/save/AESCrypto.h"
#include "fuzz/Harness.h"

using namespace ember;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeeds(ObjectToJson);
  WriteFileAtomically("corpus/encrypted", AESCrypto(kTestPassPhrase).AESEncrypt128("null"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::Succeeds([&] { JsonToOject(AESCrypto(kTestPassPhrase).AESDecrypt128(input)); });
  std::optional<Player> player;
  fuzz::Succeeds([&] { player = JsonToOject(input); });
  if (player) fuzz::HoldToPromises(std::move(*player));
  return 0;
}
