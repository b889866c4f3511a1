// The object-graph reader, which takes the cloud copy and the older save file.
#include "core/save/RecordGraph.h"
#include "fuzz/Harness.h"

using namespace ember;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeeds(ObjectToByteArray);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Player player;
  if (!fuzz::Succeeds([&] { player = ByteArrayToObject({reinterpret_cast<const char*>(data), size}); })) return 0;
  if (ObjectToJson(ByteArrayToObject(ObjectToByteArray(player))) != ObjectToJson(player)) std::abort();
  fuzz::HoldToPromises(std::move(player));
  return 0;
}
