#include "desktop/sounds.h"

#include <windows.h>

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/tests/temp_folder.h"

namespace {

using desktop_testing::TempFolder;
using desktop_testing::WriteBytes;

// Every call that would reach winmm, written out with its arguments.
class RecordingWinmm final : public desktop::Winmm {
 public:
  BOOL PlayWave(const char* path, UINT flags) override {
    calls.push_back("sndPlaySoundA(" + std::string(path) + ", " + std::to_string(flags) + ")");
    return TRUE;
  }
  DWORD SendMciString(const char* command, char* reply, UINT reply_chars, HWND callback) override {
    calls.push_back("mciSendStringA(" + std::string(command) + ", " + (reply ? "buffer" : "0") + ", " +
                    std::to_string(reply_chars) + ", " + (callback ? "window" : "0") + ")");
    return 0;
  }
  std::vector<std::string> calls;
};

// A short silent 8-bit mono WAV file.
std::string SilentWave() {
  const auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::uint32_t samples = 800;
  return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
         le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, '\x80');
}

class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(wave, SilentWave());
    WriteBytes(hidden, SilentWave());
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
  }
  void PlayAll(const std::string& path) {
    PlayWaveFile(path);
    PlayMciFile(path);
    StopMciFile(path);
  }
  TempFolder folder;
  // Blanks, and a word MCI would take as its wait flag were the path not quoted.
  const std::string wave = folder.Path("door bell wait.wav");
  const std::string hidden = folder.Path("hidden.wav");
};

TEST_F(Sounds, FilesTheLookupDoesNotFindSendNothing) {
  RecordingWinmm winmm;
  desktop::ScopedWinmm use(winmm);
  for (const std::string& path : {std::string(), folder.Path("missing.wav"), hidden, folder.Path(""),
                                  folder.Path("*.mid"), folder.Path("door\" wait")})
    PlayAll(path);
  EXPECT_EQ(winmm.calls, std::vector<std::string>{});
}

TEST_F(Sounds, TheExactCallsForAFoundFile) {
  RecordingWinmm winmm;
  desktop::ScopedWinmm use(winmm);
  PlayWaveFile(wave);
  PlayMciFile(wave);
  StopMciFile(wave);
  StopMciFile(wave);  // sent again, also for a sound that no longer plays
  const std::vector<std::string> expected{
      "sndPlaySoundA(" + wave + ", 3)",  // SND_ASYNC | SND_NODEFAULT
      "mciSendStringA(play \"" + wave + "\", 0, 0, 0)",
      "mciSendStringA(stop \"" + wave + "\", 0, 0, 0)",
      "mciSendStringA(stop \"" + wave + "\", 0, 0, 0)",
  };
  EXPECT_EQ(winmm.calls, expected);
}

TEST_F(Sounds, AStopForAPathNeverPlayedIsSent) {
  RecordingWinmm winmm;
  desktop::ScopedWinmm use(winmm);
  StopMciFile(wave);
  EXPECT_EQ(winmm.calls, std::vector<std::string>{"mciSendStringA(stop \"" + wave + "\", 0, 0, 0)"});
}

// Wine here has no sound device: the real calls fail quietly, and must return all the same, the
// MCI one at once since its path is quoted and its " wait" is part of the file name.
TEST_F(Sounds, TheRealCallsReturn) {
  PlayWaveFile(wave);
  PlayMciFile(wave);
  StopMciFile(wave);
  sndPlaySoundA(nullptr, 0);  // stops the WAV, should one be playing
  SUCCEED();
}

}  // namespace
