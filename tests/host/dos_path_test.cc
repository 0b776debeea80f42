/*
 * Checks how ResolveDosPath turns DOS paths into host paths, using real folders because the result
 * depends on what is on disk. One drive map serves the whole test: a table of good and refused
 * paths comes first, then names holding control bytes, then the message for a drive with no
 * folder.
 */
#include "host/dos_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/scripted_host.h"

namespace vrd {
namespace {

TEST(DosPathTest, DrivesCaseAndEscapes) {
  ScriptedHost host;  // for its temporary folder
  std::filesystem::create_directories(host.driveC() + "/vrd/dat");
  host.WriteFile("C:\\VRD\\DAT\\x", "");  // makes sure the folder exists
  {
    // Created in lower case, so the upper-case DRUGS.DAT below resolves only if the lookup ignores
    // case and returns the spelling on disk.
    FILE* f = std::fopen((host.driveC() + "/vrd/dat/drugs.dat").c_str(), "w");
    std::fclose(f);
  }
  DriveMap drives;
  // Index 2 is C:. No folder is set for D:, which the refused D: paths below rely on.
  drives.folders['C' - 'A'] = host.driveC();
  drives.currentDirectory = host.cwd();
  struct Case {
    const char* dos;
    bool ok;
    std::string host;
  };
  // A name not on disk keeps its typed case, as NEW.DAT does, while its existing folders take
  // theirs from disk. A ".." may step back inside the drive but not above its root or the current
  // directory.
  const Case cases[] = {
      {"C:\\VRD\\DAT\\DRUGS.DAT", true, host.driveC() + "/vrd/dat/drugs.dat"},
      {"c:\\vrd\\dat\\NEW.DAT", true, host.driveC() + "/vrd/dat/NEW.DAT"},
      {"SETTINGS.DAT", true, host.cwd() + "/SETTINGS.DAT"},
      {"DAT\\X.DAT", true, host.cwd() + "/DAT/X.DAT"},
      {"C:\\VRD\\..\\VRD\\DAT\\drugs.dat", true, host.driveC() + "/vrd/dat/drugs.dat"},
      {"C:\\..\\etc\\passwd", false, ""},
      {"..\\SETTINGS.DAT", false, ""},
      {"D:\\VRD\\DAT\\DRUGS.DAT", false, ""},
  };
  for (const auto& c : cases) {
    std::string path;
    const Status s = ResolveDosPath(drives, c.dos, &path);
    EXPECT_EQ(s.ok(), c.ok) << c.dos << ": " << s.message();
    if (c.ok) {
      EXPECT_EQ(path, c.host) << c.dos;
    }
    if (!c.ok) {
      EXPECT_EQ(s.code(), Status::Code::kBadPath) << c.dos;
      EXPECT_NE(s.message().find(c.dos), std::string::npos) << "message names the DOS path: " << s.message();
    }
  }
  // A control byte is never made into a host path: a NUL would cut it short ("C/VR").
  for (const std::string& dos : {std::string("C:\\VR") + '\0' + "\\DAT\\DRUGS.DAT", std::string("C:\\VRD\\D\x01T\\X"),
                                 std::string("C:\\VRD\x7f\\X"), std::string("\x1b[2JX.DAT")}) {
    // Starts non-empty so that the check for "" proves a refusal clears the output.
    std::string tried = "unchanged";
    const Status s = ResolveDosPath(drives, dos, &tried);
    EXPECT_EQ(s.code(), Status::Code::kBadPath) << s.message();
    EXPECT_EQ(tried, "");
    EXPECT_EQ(s.message().find('\0'), std::string::npos);
    EXPECT_EQ(s.message().find('\x1b'), std::string::npos) << "the message shows the byte, never sends it";
  }
  std::string path;
  const Status unmapped = ResolveDosPath(drives, "D:\\VRD\\LAUNCHER", &path);
  EXPECT_NE(unmapped.message().find("VRD_DRIVE_D"), std::string::npos) << unmapped.message();
}

}  // namespace
}  // namespace vrd
