/*
 * Tests SaveFile on a real directory: writing and reading, a failed write, damaged saves that are
 * set aside, and the older binary file. The fixture makes a directory for each test and removes it
 * afterwards. Further tests check the cipher by itself and let the openssl program decrypt a save,
 * so the format doesn't rest on the class agreeing with itself.
 */
#include "core/save/SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "core/save/SampleGames.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace ember {
namespace {

class SaveFileTest : public testing::Test, protected SampleGames {
 protected:
  SaveFileTest() { std::filesystem::create_directories(dataDir); }
  ~SaveFileTest() override { std::filesystem::remove_all(root); }

  // The process id keeps test processes that run side by side out of each other's files.
  const std::string root = testing::TempDir() + "emberhost-save-" + std::to_string(getpid());
  const std::string dataDir = root + "/files";
  const SaveFile file{dataDir, kTestPassPhrase};
};

TEST_F(SaveFileTest, TheSaveReadsBackAndOpensWithOpenSsl) {
  EXPECT_FALSE(file.Exists());
  file.Write(LateGame());
  const std::string json = ObjectToJson(LateGame());
  EXPECT_EQ(ObjectToJson(file.Read().value()), json);

  // These are the first 16 characters of the pass phrase in hexadecimal, used as both key and
  // initialization vector. The -a and -A options say that the file is Base64 on a single line.
  const std::string key = "30313233343536373839616263646566";
  const std::string command = "openssl enc -d -aes-128-cbc -a -A -K " + key + " -iv " + key + " -in '" + dataDir +
                              "/data.json' -out '" + root + "/plain'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(root + "/plain"), json);
}

TEST_F(SaveFileTest, AFullDiskIsReportedAndLeavesTheOldSave) {
  file.Write(NewGame());
  const std::string before = ReadWholeFile(file.Path());
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // 1000 bytes are too few for a late game, so the write breaks off partway.
  const rlimit tight{1000, unlimited.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THROW(file.Write(LateGame()), Error);
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(ReadWholeFile(file.Path()), before);
  // One entry means that the failed write left no partial file beside the save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir), {}), 1);
}

TEST_F(SaveFileTest, DamagedSavesAreErrorsAndAreEachKeptUnderTheirOwnName) {
  const std::string json = ObjectToJson(NewGame());
  const std::string sound = AESCrypto(kTestPassPhrase).AESEncrypt128(json);
  // Nothing at all, bare padding, unencrypted JSON, two cuts and a foreign key. 64 Base64
  // characters are 48 bytes, three whole cipher blocks, so that cut passes any check on length;
  // 101 isn't a multiple of 4.
  const std::vector<std::string> damaged = {
      "", "====", json, sound.substr(0, 64), sound.substr(0, 101), AESCrypto("anotherpassphrase").AESEncrypt128(json)};
  std::vector<std::string> kept;
  for (const std::string& content : damaged) {
    WriteFileAtomically(file.Path(), content);
    EXPECT_THROW(file.Read(), Error);
    kept.push_back(file.SetAside());
    EXPECT_FALSE(file.Exists());
  }
  // Compared only after the loop, so a name used twice would show as an overwritten file.
  for (std::size_t index = 0; index < kept.size(); ++index) EXPECT_EQ(ReadWholeFile(kept[index]), damaged[index]);
}

TEST_F(SaveFileTest, TheOlderFileLiesBesideTheDirectoryAndIsSetAsideInsideIt) {
  // The older name is the directory path with "data_1.dat" added without a slash, which puts it
  // next to the directory.
  WriteFileAtomically(root + "/filesdata_1.dat", ObjectToByteArray(LateGame()));
  EXPECT_EQ(ObjectToJson(file.ReadOlder()), ObjectToJson(LateGame()));
  EXPECT_THAT(file.SetOlderAside(), testing::StartsWith(dataDir + "/"));
  EXPECT_FALSE(file.OlderExists());
}

TEST(AESCryptoTest, PadsToWholeBlocksAndNeedsAWholeKey) {
  const AESCrypto cipher(kTestPassPhrase);
  // Padding always adds 1 to 16 bytes, so 16 become 32, and Base64 turns these into 44 characters;
  // 15 become 16, and so 24.
  for (const auto& [length, written] : {std::pair{0U, 24U}, {15U, 24U}, {16U, 44U}, {32U, 64U}}) {
    const std::string plain(length, 'x');
    EXPECT_EQ(cipher.AESEncrypt128(plain).size(), written);
    EXPECT_EQ(cipher.AESDecrypt128(cipher.AESEncrypt128(plain)), plain);
  }
  EXPECT_THROW(AESCrypto("fifteen letters"), Error);
}

}  // namespace
}  // namespace ember
